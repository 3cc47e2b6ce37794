// A missing skin or animation fails silently in the game, so the baked files are checked against every name
// that the screens can ask for.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/cast.h"
#include "engine/assets/resources.h"
#include "engine/platform/files.h"

namespace {

using testing::Contains;
using Names = std::vector<std::string>;

// An animation's duration must divide this evenly, so that the dance is back at its start when the
// music is. A duration of 2.4 s fits four times, while one of 2.5 s would be cut off in its fourth
// round.
constexpr double kLoopSeconds = 9.6;

// The characters as eSoundName lists their loops, in order: the first has the id 1.
const Names& CastNames() {
    static const Names names = BeatCharacterNames();
    return names;
}

std::string Lower(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for the negative values that a
    // plain char can hold outside ASCII.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Ties a theme to its mix table, its lock table and the suffixes that turn a part's number into a
// skin name. Themes may share tables: Home reads Classic's mixes but the locks of Horror.
struct Theme {
    std::string name, table, locks;
    std::string headAndBody, eyes, others;  // Skin suffixes.

    // Judged by the suffix and not by the lock table, because four themes that are not spooky also
    // use dataLockHorror. The answer picks between a character's two loops and between its plain
    // and its _hor picture.
    bool IsSpooky() const { return others == "_hor"; }
    // Number 0 takes no suffix, so head0 is the same skin in every theme. In Brainrot, eye 3 is
    // eye3_nor2 but mouth 3 is mouth3_nor, since parts other than head, body and eye use the third
    // suffix.
    std::string Skin(const std::string& part, int number) const {
        const std::string& suffix = part == "head" || part == "body" ? headAndBody
                                    : part == "eye"                  ? eyes
                                                                     : others;
        return part + std::to_string(number) + (number == 0 ? "" : suffix);
    }
};

// This theme and the next must stay above kThemes, which copies them while the globals are
// initialised in the order of their definition.
const Theme kClassic{"Nomal", "dataMixNomal", "dataLock", "_nor", "_nor", "_nor"};
const Theme kSpooky{"Horror", "dataMixHorror", "dataLockHorror", "_hor", "_hor", "_hor"};
const Theme kThemes[] = {
    kClassic,
    kSpooky,
    {"Brainrot", "dataMixBrainrot", "dataLockHorror", "_nor2", "_nor2", "_nor"},
    {"Minecraft", "dataMixMinecraft", "dataLockHorror", "_nor4", "_nor2", "_nor"},
    {"Cat", "dataMixCat", "dataLockHorror", "_nor3", "_nor", "_nor"},
    {"Home", "dataMixNomal", "dataLockHorror", "", "", "_nor"},
};

// Gathers the names under which one step of the mixer appears: option is its name in the mix, lock
// and reward tables, holder and list lead to its pictures, part is both the skeleton and the stem
// of its skins, and mixField is its member in a trending mix.
struct Step {
    std::string option, holder, list;
    // The id of the item at place 0 in the lock and reward tables; the others count up from it, so
    // an item's id is firstId plus its place.
    int firstId;
    std::string part, mixField;
    // The skin number on the first card, which need not equal the id. The HeadPhone card at place
    // 3 has the id 1 + 3 = 4 but shows skin item5, as its skins start at 2.
    int firstSkin;
};

// The order must match datalist in the mix tables, because a row's index here is used as the index
// there. Song leaves its part, mixField and firstSkin empty or zero, as it dresses no part.
const Step kSteps[] = {
    {"Head", "dataHead", "imgHead", 0, "head", "idHead", 0},
    {"Eyea", "dataSkinEyea", "imgEyea", 0, "eye", "idEye", 0},
    {"Mouth", "dataSkinMeshMouth", "imgMouth", 1, "mouth", "idMouth", 1},
    {"Body", "dataSkinMeshBody", "imgBody", 0, "body", "idBody", 0},
    {"HeadPhone", "dataSkinHeadPhone", "imgHeadPhone", 1, "item", "idHeadPhone", 2},
    {"Song", "dataSong", "imgSong", 1},
};
// A view and not a copy, since Holder works out a step's place from its address in kSteps. The 5
// leaves out Song, which has no skins to look for.
const std::span<const Step> kPartSteps(kSteps, 5);
const Step& kSongStep = kSteps[5];

const Json& Baked(const std::string& name) {
    // Each file is parsed once and then kept for the whole run. The references handed out stay
    // valid as more files are added, because inserting into a std::map does not move its other
    // elements.
    static std::map<std::string, Json> files;
    if (!files.contains(name)) files[name] = Json::Parse(Files::Read(Resources::Path(name + ".json")));
    return files[name];
}

const Json& Table(const std::string& name) {
    return Baked("tables/" + name);
}

const std::string& Text(const Json& record, std::string_view member) {
    return record.At(member).AsString();
}

Names Keys(const Json& object) {
    Names keys;
    for (const auto& [key, value] : object.AsMembers()) keys.push_back(key);
    return keys;
}

Names Skins(const std::string& skeleton) {
    return Keys(Baked("skeletons/" + skeleton).At("skins"));
}

const Json& Animations(const std::string& skeleton) {
    return Baked("skeletons/" + skeleton).At("animations");
}

// The random fill relies on the steps being listed in order, so they are looked up by place.
const Json& Holder(const Theme& theme, const Step& step) {
    // The step must be an element of kSteps itself, reached by reference: the subtraction turns
    // its address into an index, and a copied Step would give a meaningless one.
    const Json& entry = Table(theme.table).At("datalist").AsArray().at(&step - kSteps);
    // An ASSERT_ macro cannot be used in a function that returns a value, so a step out of order
    // is recorded here and the lookup goes on.
    EXPECT_EQ(Text(entry, "option"), step.option);
    return entry.At(step.holder);
}

Names Pictures(const Theme& theme, const Step& step) {
    return Holder(theme, step).At(step.list).As<Names>();
}

std::map<int, Json> Dict(const std::string& table, std::string_view member) {
    std::map<int, Json> entries;
    for (const Json& entry : Table(table).At(member).At("list").AsArray()) {
        // A repeated key overwrites the earlier entry, so the size of the result counts distinct
        // ids and not rows.
        entries[entry.At("key").As<int>()] = entry.At("value");
    }
    return entries;
}

std::map<int, Json> Cast() {
    // The map is built anew at each call, so a reference into it lasts only as long as the caller
    // holds the result.
    return Dict("CharacterResourceData", "ListCharacterResourceInfo");
}

std::string LoopOf(int id, const Theme& theme) {
    // Returned by value, because the map from Cast() is gone once this statement ends.
    return Text(Cast().at(id), theme.IsSpooky() ? "audioBeatHorrorName" : "audioBeatName");
}

// A source as the repository holds it, for the files that the bake does not copy.
Json Source(const std::string& file) {
    // Not cached as Baked's files are: the caller must keep the result alive while it uses
    // pointers into it.
    return Json::Parse(Files::Read(std::string(BOPPLET_CONTENT) + "/" + file));
}

// Steps into a member, an item or, in a table's dictionary, an entry's value, or gives null where there is
// none.
const Json* Member(const Json* object, std::string_view name) {
    // A null object passes straight through, so lookups can be chained and a gap at any level
    // comes out as one null at the end instead of a crash midway.
    return object && object->IsObject() ? object->Find(name) : nullptr;
}

const Json* Item(const Json* list, std::size_t index) {
    return list && list->IsArray() && index < list->AsArray().size() ? &list->AsArray()[index] : nullptr;
}

const Json* Entry(const Json* dictionary, int key) {
    const Json* list = Member(dictionary, "list");
    // Item gives null past the end and also for a missing list, so this one condition covers both.
    // The first entry with the key wins, and one without a value counts as missing.
    for (std::size_t i = 0; Item(list, i); ++i) {
        const Json* entry = Item(list, i);
        if (const Json* id = Member(entry, "key"); id && id->IsInteger() && id->AsInteger() == key) {
            return Member(entry, "value");
        }
    }
    return nullptr;
}

// Fails naming the file and the key where a song is missing or misnamed.
struct SongFile {
    std::string file;

    // With no text only the presence of the value is checked; with one, the value must be a string
    // equal to it. The failures are not fatal, so a single run lists what a new song still lacks.
    void Expect(const std::string& key, const Json* value, const std::string& text = {}) const {
        if (!value) {
            ADD_FAILURE() << file << ": " << key << ": missing"
                          << (text.empty() ? "" : ", should be \"" + text + "\"");
        } else if (!text.empty() && !(value->IsString() && value->AsString() == text)) {
            ADD_FAILURE() << file << ": " << key << ": is " << value->Dump() << ", should be \"" << text
                          << "\"";
        }
    }
};

// Joins the two ways in which a table locks an item: dataLock holds a list of ids for a type, and
// dataLockReward holds one id for each reward. An id found in both counts once.
std::set<int> LockedIds(const Theme& theme, const Step& step) {
    std::set<int> ids;
    for (const Json& lock : Table(theme.locks).At("dataLock").AsArray()) {
        if (Text(lock, "type") != step.option) continue;
        for (const int id : lock.At("IDLock").As<std::vector<int>>()) ids.insert(id);
    }
    for (const Json& lock : Table(theme.locks).At("dataLockReward").AsArray()) {
        if (Text(lock, "type") == step.option) ids.insert(lock.At("id").As<int>());
    }
    return ids;
}

// A song is named in many files, and one that leaves it out hides it from a menu, a quiz or the stage without
// a word. So each character that eSoundName lists is looked for in every one of them, as content/README.md
// lists them.
TEST(Characters, EverySongIsInEveryFileThatItNeeds) {
    // Held for the whole test, because the lookups below return pointers into these two documents.
    const Json figures = Source("skeletons/figures.json"), emoji = Source("art/emoji.json");
    for (std::size_t place = 0; place < CastNames().size(); ++place) {
        const std::string& name = CastNames()[place];
        // Lists in the tables count from 0 and ids from 1, so the first character has the place 0
        // and the id 1. Both are needed below.
        const int id = static_cast<int>(place) + 1;
        // The expected names all derive from the one in eSoundName: for Abc they are the loops
        // AbcBeatNormal and AbcBeatHorror, the figure abc and the skeleton cast/abc.
        const std::string normal = name + "BeatNormal", spooky = name + "BeatHorror", figure = Lower(name);
        const std::string skeleton = "cast/" + figure;
        SCOPED_TRACE(name);

        const SongFile audio{"tables/AudioTable.json"};
        const Json* sounds = Member(&Table("AudioTable"), "soundTracksSerializers");
        for (const std::string& loop : {normal, spooky}) {
            const Json* row = nullptr;
            for (std::size_t i = 0; Item(sounds, i) && !row; ++i) {
                // Comparing as Json lets a key that is not a string simply fail to match.
                if (const Json* key = Member(Item(sounds, i), "key"); key && *key == Json::From(loop))
                    row = Item(sounds, i);
            }
            audio.Expect("/soundTracksSerializers, key " + loop, row);
        }

        const SongFile characters{"tables/CharacterResourceData.json"};
        const std::string at = fmt::format("/ListCharacterResourceInfo, key {}", id);
        const Json* character =
            Entry(Member(&Table("CharacterResourceData"), "ListCharacterResourceInfo"), id);
        characters.Expect(at, character);
        for (const auto& [member, text] : std::initializer_list<std::pair<const char*, std::string>>{
                 {"Name", name},
                 {"audioBeatName", normal},
                 {"audioBeatHorrorName", spooky},
                 {"DataAssetFollowBeat", skeleton},
                 {"IconSelectBeat", skeleton + "_icon"},
                 {"IconSelectBeatHorror", skeleton + "_hor_icon"}}) {
            // When the whole record is missing, that has been reported once already, and this
            // guard spares six more failures that would say the same.
            if (character) characters.Expect(at + "/" + member, Member(character, member), text);
        }

        for (const Theme& theme : kThemes) {
            if (theme.name == "Home") continue;  // It borrows Classic's table.
            const SongFile mix{"tables/" + theme.table + ".json"};
            const std::string step = fmt::format("/datalist/{}/{}", &kSongStep - kSteps, kSongStep.holder);
            // Goes through the null-tolerant lookups and not through Holder, so that a short or
            // damaged table is reported under its file and key. If song is null, both the picture
            // and the loop are reported as missing.
            const Json* song =
                Member(Item(Member(&Table(theme.table), "datalist"), &kSongStep - kSteps), kSongStep.holder);
            const std::string suffix = theme.IsSpooky() ? "_hor" : "";
            mix.Expect(fmt::format("{}/{}/{}", step, kSongStep.list, place),
                       Item(Member(song, kSongStep.list), place), skeleton + suffix);
            mix.Expect(fmt::format("{}/sound/{}", step, place), Item(Member(song, "sound"), place),
                       theme.IsSpooky() ? spooky : normal);
        }

        const SongFile voices{"tables/GuessVoiceQuestionData.json"};
        const Json* voice = Entry(Member(&Table("GuessVoiceQuestionData"), "ListGuessVoiceQuestionInfo"), id);
        voices.Expect(fmt::format("/ListGuessVoiceQuestionInfo, key {}", id), voice);
        if (voice) {
            voices.Expect(fmt::format("/ListGuessVoiceQuestionInfo, key {}/SoundName", id),
                          Member(voice, "SoundName"), normal);
            voices.Expect(fmt::format("/ListGuessVoiceQuestionInfo, key {}/AnswerSprite", id),
                          Member(voice, "AnswerSprite"), skeleton);
        }
        const SongFile pictures{"tables/GuessEmojiQuestionData.json"};
        const Json* picture =
            Entry(Member(&Table("GuessEmojiQuestionData"), "ListGuessEmojiQuestionInfo"), id);
        pictures.Expect(fmt::format("/ListGuessEmojiQuestionInfo, key {}", id), picture);
        if (picture) {
            for (const auto& [member, text] : std::initializer_list<std::pair<const char*, std::string>>{
                     {"AnswerSprite", skeleton},
                     {"QuestionPart1Sprite", "emoji/" + figure + "_1"},
                     {"QuestionPart2Sprite", "emoji/" + figure + "_2"}}) {
                pictures.Expect(fmt::format("/ListGuessEmojiQuestionInfo, key {}/{}", id, member),
                                Member(picture, member), text);
            }
        }

        // Indexed by the id and not by the place, because the entry at 0 belongs to no song. No
        // text is given, so whichever dance is named will do here.
        SongFile{"tables/dataAnim.json"}.Expect(fmt::format("/lsAnim/{}", id),
                                                Item(Member(&Table("dataAnim"), "lsAnim"), id));
        SongFile{"skeletons/figures.json"}.Expect("/cast/" + figure,
                                                  Member(Member(&figures, "cast"), figure));
        SongFile{"art/emoji.json"}.Expect("/" + figure, Member(&emoji, figure));
    }
    // And a character that eSoundName lacks has no loops to play.
    for (const auto& [id, character] : Cast()) {
        EXPECT_LE(id, std::ssize(CastNames()))
            << "tables/CharacterResourceData.json: /ListCharacterResourceInfo, key " << id
            << ": eSoundName has no loops for it";
    }
}

TEST(Characters, EveryMixItemHasItsSkinAndShowsItOnItsCard) {
    for (const Theme& theme : kThemes) {
        for (const Step& step : kPartSteps) {
            SCOPED_TRACE(theme.name + " " + step.option);
            const Names pictures = Pictures(theme, step);
            EXPECT_GE(pictures.size(), 9u);  // Which also covers all that the random fill draws.
            // Skins are numbered without gaps in the order of the cards, so the number simply
            // counts up with the pictures.
            int number = step.firstSkin;
            for (const std::string& picture : pictures) {
                EXPECT_THAT(Skins(step.part), Contains(theme.Skin(step.part, number)));
                // Home shares Classic's table and therefore its cards, but not its skins: its
                // third head shows cards/head2_nor while the figure wears head2.
                EXPECT_EQ(picture,
                          "cards/" + (theme.name == "Home" ? kClassic : theme).Skin(step.part, number));
                ++number;
            }
        }
    }
}

TEST(Characters, TheHomeCharacterAndTheFirstSavedMixHaveTheirSkins) {
    // Each number is tried on all five parts. This reaches item1_nor and item1_hor, which the
    // cards do not, as theirs start at 2.
    for (const Step& step : kPartSteps) {
        for (const int n : {1, 3, 4, 5, 6, 7})
            EXPECT_THAT(Skins(step.part), Contains(kClassic.Skin(step.part, n)));
        for (const int n : {1, 2, 3, 4, 5, 6})
            EXPECT_THAT(Skins(step.part), Contains(kSpooky.Skin(step.part, n)));
    }
}

TEST(Characters, EverySongShowsWhoPlaysItAndHasALoop) {
    Names sounds;
    for (const Json& sound : Table("AudioTable").At("soundTracksSerializers").AsArray()) {
        sounds.push_back(Text(sound, "key"));
    }
    for (const Theme& theme : kThemes) {
        const Names pictures = Pictures(theme, kSongStep);
        const auto loops = Holder(theme, kSongStep).At("sound").As<Names>();
        // These are fatal because the lookups by id below index both lists.
        ASSERT_EQ(pictures.size(), CastNames().size());
        ASSERT_EQ(loops.size(), CastNames().size());
        // A set drops duplicates, so equal sizes mean that no two songs share a picture.
        EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), pictures.size());
        for (const auto& [id, character] : Cast()) {
            EXPECT_EQ(pictures.at(id - 1),
                      Text(character, "DataAssetFollowBeat") + (theme.IsSpooky() ? "_hor" : ""));
            EXPECT_EQ(loops.at(id - 1), LoopOf(id, theme));
            EXPECT_THAT(sounds, Contains(loops.at(id - 1)));
        }
    }
}

TEST(Characters, AllFivePartsDanceToEverySongAsOneAndInTime) {
    const auto dances = Table("dataAnim").At("lsAnim").As<Names>();
    EXPECT_EQ(dances.size(), CastNames().size() + 1);  // The first is for no song.
    EXPECT_GE(std::set(dances.begin(), dances.end()).size(), 6u);

    // Each dance comes as two animations, one ending in _nor and one in _hor. A dance that several
    // songs share is merely checked again.
    Names animations{"idle"};
    for (const std::string& dance : dances)
        animations.insert(animations.end(), {dance + "_nor", dance + "_hor"});
    for (const std::string& name : animations) {
        const Json& lead = Animations("head").At(name);
        // std::remainder measures from the nearest multiple, so a tiny rounding error stays near 0
        // on either side, where std::fmod could give almost a full duration. For 2.5 s the nearest
        // multiple of it is 10, which gives -0.4 and fails.
        EXPECT_NEAR(std::remainder(kLoopSeconds, lead.At("duration").AsDouble()), 0, 1e-6) << name;
        for (const Step& step : kPartSteps) {
            const Json& own = Animations(step.part).At(name);
            // Compared exactly and without a tolerance, as parts of even slightly different
            // lengths would drift apart while looping.
            EXPECT_TRUE(own.At("duration") == lead.At("duration")) << name << " of " << step.part;
            for (const auto& [bone, tracks] : own.At("bones").AsMembers()) {
                // The head leads. A bone that it also has must move identically in this part, or
                // the parts would come away from each other; a bone that it lacks may move as it
                // likes.
                const Json* shared = lead.At("bones").Find(bone);
                EXPECT_TRUE(!shared || *shared == tracks) << name << " of " << step.part << " at " << bone;
            }
        }
    }
}

TEST(Characters, EveryTrackOfADanceLoopsWithoutASeam) {
    for (const auto& [name, animation] : Animations("body").AsMembers()) {
        for (const auto& [bone, tracks] : animation.At("bones").AsMembers()) {
            for (const auto& [property, keys] : tracks.AsMembers()) {
                SCOPED_TRACE(fmt::format("{} {}.{}", name, bone, property));
                // A copy, as its time is about to be replaced. With the duration in place of 0,
                // the first key must equal the last in full: for 2.4 s, a track that opens with
                // [0, 5] must close with [2.4, 5].
                Json::Array first = keys.AsArray().front().AsArray();
                EXPECT_EQ(first[0].AsDouble(), 0);
                first[0] = animation.At("duration");
                EXPECT_TRUE(first == keys.AsArray().back().AsArray());
            }
        }
    }
}

TEST(Characters, TheDefaultFigureHasItsSkinAndAnimations) {
    const std::string skeleton = Text(Table("CharacterResourceData"), "DefaultDataAsset");
    EXPECT_THAT(Skins(skeleton), Contains("default"));
    // A superset check, so the skeleton may have further animations without failing.
    EXPECT_THAT(Keys(Animations(skeleton)), testing::IsSupersetOf({"idle", "animation", "animation2"}));
}

TEST(Characters, BothQuizzesAskForTheWholeCast) {
    const auto voices = Dict("GuessVoiceQuestionData", "ListGuessVoiceQuestionInfo");
    const auto emoji = Dict("GuessEmojiQuestionData", "ListGuessEmojiQuestionInfo");
    // Dict keeps one entry for each id, so these sizes together with the lookups below leave no
    // room for a question about an id outside the cast.
    EXPECT_EQ(voices.size(), CastNames().size());
    EXPECT_EQ(emoji.size(), CastNames().size());
    for (int id = 1; id <= std::ssize(CastNames()); ++id) {
        // Copied into a string, because the map that Cast() returns does not outlive the line.
        const std::string skeleton = Text(Cast().at(id), "DataAssetFollowBeat");
        SCOPED_TRACE(skeleton);
        EXPECT_THAT(Skins(skeleton), Contains("S0"));
        EXPECT_THAT(Keys(Animations(skeleton)), testing::IsSupersetOf({"animation", "idle"}));

        EXPECT_EQ(Text(voices.at(id), "SoundName"), LoopOf(id, kClassic));
        EXPECT_EQ(Text(voices.at(id), "AnswerSprite"), skeleton);
        EXPECT_EQ(Text(emoji.at(id), "AnswerSprite"), skeleton);
        // The part from the slash on is kept, so cast/abc becomes emoji/abc.
        const std::string clue = "emoji" + skeleton.substr(skeleton.find('/'));
        EXPECT_EQ(Text(emoji.at(id), "QuestionPart1Sprite"), clue + "_1");
        EXPECT_EQ(Text(emoji.at(id), "QuestionPart2Sprite"), clue + "_2");
    }
}

TEST(Characters, EveryThemeFeaturesABand) {
    // A band wants a beat, a bass, chords and a tune, whichever of their roles the loops' scores name.
    const auto partOf = [](const std::string& loop) -> std::string {
        // Percussion counts as drums and sparkle as melody, so a theme cannot reach four roles by
        // naming two kinds of the same one.
        const std::string role(cast::ReadLoop(loop).role.name);
        return role == "percussion" ? "drums" : role == "sparkle" ? "melody" : role;
    };
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        std::set<int> songs;
        std::set<std::string> roles;
        for (const Json& record : Table("dataMixTrending").AsArray()) {
            if (Text(record, "stateSelect") != theme.name) continue;
            for (const Json& entry : record.At("datamixtrending").AsArray()) {
                const Json& mix = entry.At("listInfoMixTrending");
                // A mix carries a theme of its own, which may differ from the one that features
                // it. Its skins and its loop are judged by that look and not by the outer theme.
                const Theme* look = std::ranges::find(kThemes, Text(mix, "stateSelect"), &Theme::name);
                ASSERT_NE(look, std::end(kThemes));
                for (const Step& step : kPartSteps) {
                    // The mix stores the skin number itself, neither a place nor a lock id, so
                    // firstSkin and firstId play no part here.
                    EXPECT_THAT(Skins(step.part),
                                Contains(look->Skin(step.part, mix.At(step.mixField).As<int>())));
                }
                const int song = mix.At("idSong").As<int>();
                EXPECT_EQ(Text(mix, "songname"), LoopOf(song, *look));
                songs.insert(song);
                roles.insert(partOf(Text(mix, "songname")));
            }
        }
        // Sets again, so a song that appears in several mixes counts once towards the eight.
        EXPECT_GE(songs.size(), 8u);
        EXPECT_EQ(roles.size(), 4u);
    }
}

TEST(Characters, LocksLeaveTheFirstFourAndAboutTwoThirdsOpen) {
    for (const Theme& theme : kThemes) {
        // Doubles, so that the division below keeps its fraction. They add up over all six steps,
        // so one step may be stricter than another as long as the theme as a whole is not.
        double open = 0, all = 0;
        for (const Step& step : kSteps) {
            const std::set<int> locked = LockedIds(theme, step);
            for (int place = 0; place < std::ssize(Pictures(theme, step)); ++place) {
                const bool isOpen = !locked.contains(step.firstId + place);
                EXPECT_TRUE(isOpen || place >= 4) << theme.name << " " << step.option << " " << place;
                open += isOpen;
                ++all;
            }
        }
        // Of 60 items, between 37 and 43 must be open.
        EXPECT_NEAR(open / all, 2.0 / 3, 0.06) << theme.name;
    }
}

TEST(Characters, EachDailyRewardOpensAnItemLockedForThatDay) {
    const Json::Array& rewards = Table("dataReward").At("data").AsArray();
    EXPECT_EQ(rewards.size(), 7u);
    // With as many day locks as rewards, and a lock of its own found below for each day, no lock
    // can be left waiting for a day that never comes.
    std::size_t dayLocks = 0;
    for (const Theme& theme : {kClassic, kSpooky})
        dayLocks += Table(theme.locks).At("dataLockReward").AsArray().size();
    EXPECT_EQ(dayLocks, rewards.size());

    int day = 0;
    for (const Json& reward : rewards) {
        const std::string label = fmt::format("Day {}", ++day);
        SCOPED_TRACE(label);
        const Theme& family = Text(reward, "stateUnlock") == "Horror" ? kSpooky : kClassic;
        // The lock must agree on the day, the id and the type at once; a match on two of them
        // would open another item or open it on another day.
        EXPECT_TRUE(
            std::ranges::any_of(Table(family.locks).At("dataLockReward").AsArray(), [&](const Json& lock) {
                return Text(lock, "day") == label && lock.At("id") == reward.At("ID") &&
                       lock.At("type") == reward.At("type");
            }));

        // The search runs over kSteps itself, so the pointer found can be passed on to Pictures,
        // which needs the element's own address.
        const Step* step = std::ranges::find(kSteps, Text(reward, "type"), &Step::option);
        ASSERT_NE(step, std::end(kSteps));
        // Turns the id back into a place: a Mouth reward with the id 6 is at place 5, as that
        // step's ids start at 1.
        const int place = reward.At("ID").As<int>() - step->firstId;
        EXPECT_EQ(Pictures(family, *step).at(place), Text(reward, "imgItem"));
        // One lock table serves several themes, and the reward must be worth something in each.
        for (const Theme& theme : kThemes) {
            if (theme.locks != family.locks) continue;
            EXPECT_LT(place, std::ssize(Pictures(theme, *step))) << theme.name;
        }
    }
}

}  // namespace
