#include "bake/music/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <sstream>

#include <fmt/format.h>

#include "bake/error.h"
#include "bake/music/voice.h"

namespace bake::music {
namespace {

using Form = Role::Form;
using Words = std::span<const std::string>;

constexpr int kBeatsPerBar = 4;
constexpr double kStageTempo = 100;
constexpr double kStageSwing = 56;
constexpr int kStageBars = 4;
constexpr int kSoft = 72, kPlain = 98, kAccent = 118;

// The notes that each bar of a stage loop may use, over Am, F, C and G. No two of a bar's five are a
// semitone or a tritone apart, so loops cannot clash, whichever of them meet.
constexpr std::string_view kStageNotes[kStageBars] = {"ACDEG", "FGACD", "CDEGA", "GABDE"};
constexpr std::string_view kOctave = "C.D.EF.G.A.B";

// The whole game is heard at about one level, that of the tune, which is a phone's: -18 LUFS. A stage loop is
// also a quiz's clue, so the roles' loops differ by a decibel or so, enough to keep the band's balance.
// Feedback sits a little under the tune, since an answer's two jingles sound together; taps are short, and
// the measure counts the silence after them, so they are made a little louder to be heard as loud.
// Seven stage loops can play at once: their weights and low ceilings shape their punch, and the stage turns
// them down as they join (game/beat/stage_gain.h) so that no seven pass the true-peak ceiling. Taps and jingles
// fall anywhere on the tune, so the peaks of all three are kept low, leaving room for one another.
constexpr Role kRoles[] = {
    {"drums", Form::StageLoop, -18, -26.5, 0.19},
    {"percussion", Form::StageLoop, -19, -30, 0.14},
    {"bass", Form::StageLoop, -17.5, -26, 0.14, true},
    {"chords", Form::StageLoop, -18, -27.5, 0.14, true},
    {"melody", Form::StageLoop, -17, -25, 0.15, true},
    {"sparkle", Form::StageLoop, -18.5, -28, 0.14, true},
    {"tune", Form::Loop, -18, -22, 0.5, false, -5},
    {"ticker", Form::Loop, -19, -27, 0.3},
    {"jingle", Form::OneShot, -19, -20, 0.45, false, -7},
    {"tap", Form::OneShot, -18.5, -25, 0.3, false, -7},
};

struct Setting {
    std::string_view name;
    double Track::*member;
    double least, most;
};

constexpr Setting kSettings[] = {
    {"level", &Track::level, -40, 20},
    {"pan", &Track::pan, -100, 100},
    {"transpose", &Track::transpose, -48, 48},
    {"cents", &Track::cents, -100, 100},
    {"gate", &Track::gate, 5, 400},
    {"early", &Track::early, 0, 35},
    {"strum", &Track::strum, 0, 100},
    {"vibrato", &Track::vibrato, 0, 200},
    {"attack", &Track::attack, 1, 10000},
    {"release", &Track::release, 1, 10000},
    {"drive", &Track::drive, 0, 30},
    {"wah", &Track::wah, 200, 8000},
    {"highpass", &Track::highpass, 20, 16000},
    {"lowpass", &Track::lowpass, 20, 16000},
    {"echo", &Track::echo, 0, 70},
    {"reverb", &Track::reverb, 0, 100},
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

// A comment starts with a word that starts with '#', so that F#4 is none.
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
    return words;
}

template <class T>
std::optional<T> ToNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "C4" is middle C; a bare number is a key of the instrument, as drum kits need.
std::optional<int> ToKey(std::string_view text) {
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return ToNumber<int>(text);
    const int shift = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const auto octave = ToNumber<unsigned char>(text.substr(shift == 0 ? 1 : 2));
    if (!octave) return std::nullopt;
    return 12 * (*octave + 1) + static_cast<int>(kOctave.find(text[0])) + shift;
}

bool TakePrefix(std::string& word, char mark) {
    if (!word.starts_with(mark)) return false;
    word.erase(0, 1);
    return true;
}

bool TakeSuffix(std::string& word, char mark) {
    if (!word.ends_with(mark)) return false;
    word.pop_back();
    return true;
}

class Parser {
public:
    explicit Parser(const std::string& file) { score_.file = file; }

    Score Parse(const std::string& text) {
        for (const std::string& line : Split(text, '\n')) {
            ++line_;
            if (const auto words = WordsOf(line); !words.empty()) ReadLine(words);
        }
        Finish();
        return score_;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const {
        throw Error(score_.file, std::max(line_, 1), message);
    }

    double Number(const std::string& name, const std::string& word, double least, double most) const {
        const auto value = ToNumber<double>(word);
        if (!value || !(*value >= least && *value <= most))
            Fail(fmt::format("{} takes a number from {} to {}, not '{}'", name, least, most, word));
        return *value;
    }

    void ReadLine(Words words) {
        const std::string& first = words[0];
        if (first == "role" || first == "tempo" || first == "swing") return ReadHeader(words);
        if (score_.role.name.empty()) Fail("a score begins with its role");
        if (first == "let") return ReadName(words);
        if (first == "track") return ReadTrack(words);
        if (score_.tracks.empty()) Fail("notes need a track above them");
        for (auto bar = words.begin(); bar != words.end();) {
            const auto end = std::find(bar, words.end(), "|");
            if (end != bar) ReadBar({bar, end});
            bar = end == words.end() ? end : end + 1;
        }
    }

    void ReadHeader(Words words) {
        const std::string& name = words[0];
        if (words.size() != 2) Fail(name + " takes one value");
        if (!score_.tracks.empty()) Fail(name + " belongs above the first track");
        if (score_.role.form == Form::StageLoop) Fail("a stage loop's tempo and swing are fixed by its role");
        if (name == "tempo") {
            tempo_ = Number(name, words[1], 30, 1200);
        } else if (name == "swing") {
            swing_ = Number(name, words[1], 50, 75);
        } else {
            const auto role = std::ranges::find(kRoles, words[1], &Role::name);
            if (role == std::end(kRoles)) Fail(fmt::format("unknown role '{}'", words[1]));
            score_.role = *role;
            if (role->form == Form::StageLoop) {
                tempo_ = kStageTempo;
                swing_ = kStageSwing;
            }
        }
    }

    void ReadName(Words words) {
        if (words.size() != 4 || words[2] != "=") Fail("expected: let NAME = PITCHES");
        if (ToKey(words[1])) Fail(fmt::format("'{}' already is a pitch", words[1]));
        names_[words[1]] = Keys(words[3]);
    }

    void ReadTrack(Words words) {
        const auto instrument = Split(words.size() > 1 ? words[1] : "", ':');
        if (instrument.size() != 2 || words.size() % 2 != 0)
            Fail("expected: track BANK:PROGRAM, then settings, each with a value");
        Track track{.line = line_,
                    .bank = static_cast<int>(Number("the bank", instrument[0], 0, 128)),
                    .program = static_cast<int>(Number("the program", instrument[1], 0, 127))};
        for (size_t i = 2; i < words.size(); i += 2) {
            const auto setting = std::ranges::find(kSettings, words[i], &Setting::name);
            if (setting == std::end(kSettings)) Fail(fmt::format("unknown setting '{}'", words[i]));
            track.*setting->member = Number(words[i], words[i + 1], setting->least, setting->most);
        }
        if (score_.role.followsChords && std::fmod(track.transpose, 12) != 0)
            Fail("a track that follows the chords is transposed by whole octaves only");
        score_.tracks.push_back(track);
        bars_.push_back(0);
        sounding_ = false;
    }

    // A bar's steps share it evenly. Refusing odd counts catches a step too many or too few.
    void ReadBar(Words steps) {
        if (96 % steps.size() != 0) Fail(fmt::format("a bar cannot have {} steps", steps.size()));
        const int bar = bars_.back()++;
        const double count = static_cast<double>(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            ReadStep(steps[i], Seconds(bar + i / count), Seconds(bar + (i + 1) / count));
            if (sounding_ && score_.role.followsChords) CheckChord(steps[i], bar % kStageBars);
        }
    }

    void CheckChord(const std::string& word, int bar) const {
        const Note& note = score_.tracks.back().notes.back();
        const int slid = note.slides.empty() ? 0 : note.slides.back().semitones;
        for (int key : note.keys) {
            if (kStageNotes[bar].find(kOctave[(key + slid + 132) % 12]) == std::string_view::npos)
                Fail(fmt::format("'{}' would clash: bar {} takes only {}", word, bar + 1, kStageNotes[bar]));
        }
    }

    void ReadStep(std::string word, double start, double end) {
        std::vector<Note>& notes = score_.tracks.back().notes;
        if (word == ".") {
            sounding_ = false;
            return;
        }
        const bool slide = TakePrefix(word, '~');
        if (slide || word == "-") {
            if (!sounding_) Fail("there is no note to hold or to slide from");
            Note& note = notes.back();
            if (slide) note.slides.push_back({start - note.start, Keys(word)[0] - note.keys[0]});
            note.length = end - note.start;
            return;
        }
        Note note{.start = start, .length = end - start};
        note.scoop = TakePrefix(word, '/');
        note.fall = TakeSuffix(word, '\\');
        note.velocity = TakeSuffix(word, '!') ? kAccent : TakeSuffix(word, '?') ? kSoft : kPlain;
        const size_t colon = word.find(':');
        if (colon != std::string::npos) {
            note.syllable = word.substr(colon + 1);
            if (!CanSing(note.syllable)) Fail(fmt::format("cannot sing '{}'", note.syllable));
        }
        note.keys = Keys(word.substr(0, colon));
        notes.push_back(note);
        sounding_ = true;
    }

    std::vector<int> Keys(const std::string& word) const {
        std::vector<int> keys;
        for (const std::string& part : Split(word + '+', '+')) {
            if (const auto name = names_.find(part); name != names_.end()) {
                keys.insert(keys.end(), name->second.begin(), name->second.end());
                continue;
            }
            const auto key = ToKey(part);
            if (!key || *key < 0 || *key > 127) Fail(fmt::format("unknown pitch '{}'", part));
            keys.push_back(*key);
        }
        return keys;
    }

    // Swing lengthens the first sixteenth of every eighth at the cost of the second.
    double Seconds(double bars) const {
        double eighths = 0;
        const double within = std::modf(bars * kBeatsPerBar * 2, &eighths);
        const double lean = (swing_ / 50 - 1) * std::min(within, 1 - within);
        return (eighths + within + lean) * 30 / tempo_;
    }

    void Finish() {
        if (bars_.empty() || bars_[0] == 0) Fail("a score needs a first track with notes");
        const int bars = score_.role.form == Form::StageLoop ? kStageBars : std::ranges::max(bars_);
        score_.beat = 60 / tempo_;
        score_.length = Seconds(bars);
        for (size_t i = 0; i < bars_.size(); ++i) {
            Track& track = score_.tracks[i];
            line_ = track.line;
            if (bars_[i] == 0) {
                track.notes = score_.tracks[i - 1].notes;
                continue;
            }
            if (score_.role.followsChords && bars_[i] != bars)
                Fail(fmt::format("this track needs a bar for each of the {} chords", bars));
            if (bars % bars_[i] != 0)
                Fail(fmt::format("this track has {} bars, which do not go into {}", bars_[i], bars));
            const std::vector<Note> written = track.notes;
            for (int bar = bars_[i]; bar < bars; bar += bars_[i]) {
                for (Note note : written) {
                    note.start += Seconds(bar);
                    track.notes.push_back(note);
                }
            }
        }
    }

    Score score_;
    std::vector<int> bars_;  // of each track
    std::map<std::string, std::vector<int>> names_;
    double tempo_ = kStageTempo;
    double swing_ = 50;
    int line_ = 0;
    bool sounding_ = false;
};

}  // namespace

Score ParseScore(const std::string& text, const std::string& file) {
    return Parser(file).Parse(text);
}

}  // namespace bake::music
