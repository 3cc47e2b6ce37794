// A missing skin or animation fails silently in the game, so the baked files are checked against every name
// that the screens can ask for.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"

namespace {

using testing::Contains;
using Names = std::vector<std::string>;

constexpr int kCastSize = 20;
constexpr double kLoopSeconds = 9.6;

struct Theme {
    std::string name, table, locks;
    std::string headAndBody, eyes, others;  // Skin suffixes.

    bool IsSpooky() const { return others == "_hor"; }
    std::string Skin(const std::string& part, int number) const {
        const std::string& suffix = part == "head" || part == "body" ? headAndBody
                                    : part == "eye"                  ? eyes
                                                                     : others;
        return part + std::to_string(number) + (number == 0 ? "" : suffix);
    }
};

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

struct Step {
    std::string option, holder, list;
    int firstId;
    std::string part, mixField;
    int firstSkin;
};

const Step kSteps[] = {
    {"Head", "dataHead", "imgHead", 0, "head", "idHead", 0},
    {"Eyea", "dataSkinEyea", "imgEyea", 0, "eye", "idEye", 0},
    {"Mouth", "dataSkinMeshMouth", "imgMouth", 1, "mouth", "idMouth", 1},
    {"Body", "dataSkinMeshBody", "imgBody", 0, "body", "idBody", 0},
    {"HeadPhone", "dataSkinHeadPhone", "imgHeadPhone", 1, "item", "idHeadPhone", 2},
    {"Song", "dataSong", "imgSong", 1},
};
const std::span<const Step> kPartSteps(kSteps, 5);
const Step& kSongStep = kSteps[5];

const Json& Baked(const std::string& name) {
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
    const Json& entry = Table(theme.table).At("datalist").AsArray().at(&step - kSteps);
    EXPECT_EQ(Text(entry, "option"), step.option);
    return entry.At(step.holder);
}

Names Pictures(const Theme& theme, const Step& step) {
    return Holder(theme, step).At(step.list).As<Names>();
}

std::map<int, Json> Dict(const std::string& table, std::string_view member) {
    std::map<int, Json> entries;
    for (const Json& entry : Table(table).At(member).At("list").AsArray()) {
        entries[entry.At("key").As<int>()] = entry.At("value");
    }
    return entries;
}

std::map<int, Json> Cast() {
    return Dict("CharacterResourceData", "ListCharacterResourceInfo");
}

std::string LoopOf(int id, const Theme& theme) {
    return Text(Cast().at(id), theme.IsSpooky() ? "audioBeatHorrorName" : "audioBeatName");
}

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

TEST(Characters, EveryMixItemHasItsSkinAndShowsItOnItsCard) {
    for (const Theme& theme : kThemes) {
        for (const Step& step : kPartSteps) {
            SCOPED_TRACE(theme.name + " " + step.option);
            const Names pictures = Pictures(theme, step);
            EXPECT_GE(pictures.size(), 9u);  // Which also covers all that the random fill draws.
            int number = step.firstSkin;
            for (const std::string& picture : pictures) {
                EXPECT_THAT(Skins(step.part), Contains(theme.Skin(step.part, number)));
                EXPECT_EQ(picture,
                          "cards/" + (theme.name == "Home" ? kClassic : theme).Skin(step.part, number));
                ++number;
            }
        }
    }
}

TEST(Characters, TheHomeCharacterAndTheFirstSavedMixHaveTheirSkins) {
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
        ASSERT_EQ(pictures.size(), kCastSize);
        ASSERT_EQ(loops.size(), kCastSize);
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
    EXPECT_EQ(dances.size(), kCastSize + 1);
    EXPECT_GE(std::set(dances.begin(), dances.end()).size(), 6u);

    Names animations{"idle"};
    for (const std::string& dance : dances)
        animations.insert(animations.end(), {dance + "_nor", dance + "_hor"});
    for (const std::string& name : animations) {
        const Json& lead = Animations("head").At(name);
        EXPECT_NEAR(std::remainder(kLoopSeconds, lead.At("duration").AsDouble()), 0, 1e-6) << name;
        for (const Step& step : kPartSteps) {
            const Json& own = Animations(step.part).At(name);
            EXPECT_TRUE(own.At("duration") == lead.At("duration")) << name << " of " << step.part;
            for (const auto& [bone, tracks] : own.At("bones").AsMembers()) {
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
    EXPECT_THAT(Keys(Animations(skeleton)), testing::IsSupersetOf({"idle", "animation", "animation2"}));
}

TEST(Characters, BothQuizzesAskForTheWholeCast) {
    const auto voices = Dict("GuessVoiceQuestionData", "ListGuessVoiceQuestionInfo");
    const auto emoji = Dict("GuessEmojiQuestionData", "ListGuessEmojiQuestionInfo");
    EXPECT_EQ(voices.size(), kCastSize);
    EXPECT_EQ(emoji.size(), kCastSize);
    for (int id = 1; id <= kCastSize; ++id) {
        const std::string skeleton = Text(Cast().at(id), "DataAssetFollowBeat");
        SCOPED_TRACE(skeleton);
        EXPECT_THAT(Skins(skeleton), Contains("S0"));
        EXPECT_THAT(Keys(Animations(skeleton)), testing::IsSupersetOf({"animation", "idle"}));

        EXPECT_EQ(Text(voices.at(id), "SoundName"), LoopOf(id, kClassic));
        EXPECT_EQ(Text(voices.at(id), "AnswerSprite"), skeleton);
        EXPECT_EQ(Text(emoji.at(id), "AnswerSprite"), skeleton);
        const std::string clue = "emoji" + skeleton.substr(skeleton.find('/'));
        EXPECT_EQ(Text(emoji.at(id), "QuestionPart1Sprite"), clue + "_1");
        EXPECT_EQ(Text(emoji.at(id), "QuestionPart2Sprite"), clue + "_2");
    }
}

TEST(Characters, EveryThemeFeaturesABand) {
    const auto roleOf = [](int song) {
        return song <= 5 ? "drums" : song <= 8 ? "bass" : song <= 12 ? "chords" : "tune";
    };
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        std::set<int> songs;
        std::set<std::string> roles;
        for (const Json& record : Table("dataMixTrending").AsArray()) {
            if (Text(record, "stateSelect") != theme.name) continue;
            for (const Json& entry : record.At("datamixtrending").AsArray()) {
                const Json& mix = entry.At("listInfoMixTrending");
                const Theme* look = std::ranges::find(kThemes, Text(mix, "stateSelect"), &Theme::name);
                ASSERT_NE(look, std::end(kThemes));
                for (const Step& step : kPartSteps) {
                    EXPECT_THAT(Skins(step.part),
                                Contains(look->Skin(step.part, mix.At(step.mixField).As<int>())));
                }
                const int song = mix.At("idSong").As<int>();
                EXPECT_EQ(Text(mix, "songname"), LoopOf(song, *look));
                songs.insert(song);
                roles.insert(roleOf(song));
            }
        }
        EXPECT_GE(songs.size(), 8u);
        EXPECT_EQ(roles.size(), 4u);
    }
}

TEST(Characters, LocksLeaveTheFirstFourAndAboutTwoThirdsOpen) {
    for (const Theme& theme : kThemes) {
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
        EXPECT_NEAR(open / all, 2.0 / 3, 0.06) << theme.name;
    }
}

TEST(Characters, EachDailyRewardOpensAnItemLockedForThatDay) {
    const Json::Array& rewards = Table("dataReward").At("data").AsArray();
    EXPECT_EQ(rewards.size(), 7u);
    std::size_t dayLocks = 0;
    for (const Theme& theme : {kClassic, kSpooky})
        dayLocks += Table(theme.locks).At("dataLockReward").AsArray().size();
    EXPECT_EQ(dayLocks, rewards.size());

    int day = 0;
    for (const Json& reward : rewards) {
        const std::string label = fmt::format("Day {}", ++day);
        SCOPED_TRACE(label);
        const Theme& family = Text(reward, "stateUnlock") == "Horror" ? kSpooky : kClassic;
        EXPECT_TRUE(
            std::ranges::any_of(Table(family.locks).At("dataLockReward").AsArray(), [&](const Json& lock) {
                return Text(lock, "day") == label && lock.At("id") == reward.At("ID") &&
                       lock.At("type") == reward.At("type");
            }));

        const Step* step = std::ranges::find(kSteps, Text(reward, "type"), &Step::option);
        ASSERT_NE(step, std::end(kSteps));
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
