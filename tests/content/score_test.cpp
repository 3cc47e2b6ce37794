/*
 * Feeds small scores written as text to ParseScore and checks the timed notes or the error that
 * come back. One test reads a jingle that uses much of the notation at once, one checks what a
 * stage loop adds to its text, and one goes through faulty scores. The scores stand inline, so no
 * score files are needed.
 */
#include "bake/music/score.h"

#include <gmock/gmock.h>

#include "bake/error.h"

namespace bake::music {
namespace {

using testing::ElementsAre;

TEST(Score, ReadsStepsAsTimedNotes) {
    const Score score = ParseScore(R"(
        role jingle  # a bar lasts two seconds
        tempo 120
        let chord = C4+F#4
        track 8:24 level -3
        chord+Bb4! - . /60:du? | - ~D4 . A4\
    )",
                                   "song");
    // Two bars of four steps at half a second each, which gives the exact times compared below.
    EXPECT_DOUBLE_EQ(score.length, 4);
    const Track& track = score.tracks.at(0);
    EXPECT_EQ(std::tuple(track.bank, track.program, track.level), std::tuple(8, 24, -3));
    ASSERT_EQ(track.notes.size(), 3u);

    const Note &chord = track.notes[0], &sung = track.notes[1], &last = track.notes[2];
    EXPECT_THAT(chord.keys, ElementsAre(60, 66, 70));
    EXPECT_EQ(std::tuple(chord.start, chord.length), std::tuple(0, 1));
    // The sung note starts on the fourth step, at 1.5 s, and is held over the bar line by the dash
    // and the slide. The slide comes 1 s into it and rises 2 semitones, from 60 to D4.
    EXPECT_EQ(std::tuple(sung.start, sung.length, sung.syllable), std::tuple(1.5, 1.5, "du"));
    EXPECT_THAT(sung.slides, ElementsAre(testing::FieldsAre(1, 2)));
    EXPECT_TRUE(sung.scoop && last.fall);
    EXPECT_GT(chord.velocity, last.velocity);
    EXPECT_LT(sung.velocity, last.velocity);
}

TEST(Score, StageLoopsSwingRepeatShortTracksAndDoubleEmptyOnes) {
    const Score score =
        ParseScore("role drums\ntrack 128:0\n36 36 . . . . . . . . . . . . . .\ntrack 128:8", "");
    // One bar of sixteen steps lasts 2.4 s and repeats four times, so its two strikes become
    // eight.
    EXPECT_DOUBLE_EQ(score.length, 9.6);
    ASSERT_EQ(score.tracks.size(), 2u);
    for (const Track& track : score.tracks) {
        ASSERT_EQ(track.notes.size(), 8u);
        EXPECT_NEAR(track.notes[6].start, 7.2, 1e-9);
        // Swing puts the second sixteenth at 56% of the 0.3 s pair, so at 0.168 s and not 0.15 s.
        EXPECT_NEAR(track.notes[7].start, 7.2 + 0.3 * 0.56, 1e-9);
    }
}

TEST(Score, ErrorsNameTheFileAndTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "song:1: a score needs"},
        {"track 0:0", "song:1: a score begins with its role"},
        {"\n# comment\nrole solo", "song:3: unknown role 'solo'"},
        {"role bass\ntempo 140", "song:2: a stage loop's tempo"},
        {"role tap\nC4", "song:2: notes need a track"},
        {"role tap\ntrack 0:0 loud 3", "song:2: unknown setting 'loud'"},
        {"role tap\ntrack 0:0 pan nan", "song:2: pan takes a number"},
        {"role tap\ntrack 0:0\nC4 H4", "song:3: unknown pitch 'H4'"},
        {"role tap\ntrack 0:0\nC4 ~", "song:3: unknown pitch ''"},
        {"role tap\ntrack 0:0\nC4 . . . .", "song:3: a bar cannot have 5 steps"},
        {"role tap\ntrack 0:0\nC4 .\n- .", "song:4: there is no note to hold"},
        {"role tap\ntrack 0:0\nC4:xu", "song:3: cannot sing 'xu'"},
        {"role drums\ntrack 0:0\n36 | 36 | 36\n", "song:2: this track has 3 bars"},
        {"role bass\ntrack 0:0\nA2 | F2\n", "song:2: this track needs a bar for each"},
        {"role bass\ntrack 0:0 transpose 7", "song:2: a track that follows the chords"},
        {"role melody\ntrack 0:0\nE4\n-", "song:4: '-' would clash: bar 2"},
        {"role melody\ntrack 0:0\nA4 ~B4", "song:3: '~B4' would clash: bar 1"},
    };
    for (const auto& [text, message] : cases) {
        // Only the start of the message is compared, but the type must be Error.
        EXPECT_THAT([&] { ParseScore(text, "song"); },
                    testing::ThrowsMessage<Error>(testing::StartsWith(message)));
    }
}

}  // namespace
}  // namespace bake::music
