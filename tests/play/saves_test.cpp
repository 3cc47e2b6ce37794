#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>

#include "engine/platform/files.h"
#include "engine/routine/random.h"
#include "play/play_test.h"
#include "player/save_utility.h"
#include "support/not_a_file.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// What a player has made that a damage could cost them.
struct Progress {
    // Their own mixes, beside the one that every player starts with.
    int cards = 0;
    // The days of the week's gift that are claimed.
    int ticks = 0;
    // How the stage looks with their mix on a podium, by a hash of its picture.
    std::size_t stage = 0;
    // The day of the week's gifts, as saved. A gift offered again at Home stands in the way of the tap that
    // counts the ticks.
    int day = 0;
    bool operator==(const Progress&) const = default;
    friend void PrintTo(const Progress& progress, std::ostream* out) {
        *out << progress.cards << " cards, " << progress.ticks << " ticks, stage " << progress.stage
             << ", day " << progress.day;
    }
};

using Variables = PlayTest::Variables;

// A start on which the player sends the app away and back.
constexpr const char* kDamagedStart = "until HomeMenu\nwait 1\nfocus off\nfocus on\nwait 1\n";
// One on which they make a mix at random, and no frame may have waited for a second.
constexpr const char* kMixingStart =
    "tap btnMixNomal\ntap btnOpenMode\nuntil btnNext\nwait 1\ntap btnRanDom\nuntil btnOneMore\nwait "
    "1\nstats\n";

// One damage that befalls the data folder, for some starts in a row.
struct Damage {
    std::string what;
    // Done to the data folder before each damaged start; gives what the game's environment gains for it.
    std::function<Variables(const std::string& data)> apply;
    int starts = 1;
    // What the log of each damaged start says, so that the damage is known to have struck.
    std::string logged = "";
    // What the player does on each damaged start: what it makes is kept as on a sound folder.
    std::string script = kDamagedStart;
    // Once the damaged start is at Home, a second game starts on the folder, to do the same.
    bool secondGame = false;
    // The damaged start is killed on its way, and need not log anything.
    bool killed = false;
    // The damaged start cannot tell whose the folder is, so it writes nothing there, not even a report.
    bool untouched = false;
};

// The file of a save in the data folder, named as the game names it under the folder's identifier.
std::string SaveOf(const std::string& data, const std::string& key) {
    const std::string id = Files::Read(data + "/device-id");
    using Vantrel::SaveData::SaveFile;
    return data + "/" + SaveFile::ByteString(SaveFile::ToByte(key, id)) + ".dat";
}

// The disk fails under every file of the data folder whose name ends so: the game is started with a library
// that fails the reads.
Variables FailingReads(const char* error, const char* ending = ".dat") {
    Variables variables = Preloading(FAILING_READS);
    variables.insert(variables.end(), {{"FAILING_READS", error}, {"FAILING_READS_ENDING", ending}});
    return variables;
}

// Something else in the place of every save, each save kept aside as an earlier damage would have left it.
std::function<Variables(const std::string&)> InEverySavesPlace(void (*put)(const std::string& path)) {
    return [put](const std::string& data) {
        for (const std::string& save : Files::List(data, ".dat")) {
            fs::remove_all(save + std::string(Files::kSetAside));
            fs::copy_file(save, save + std::string(Files::kSetAside));
            put(save);
        }
        return Variables{};
    };
}

// Each save is gone, and only what an earlier damage set aside holds it.
Variables KeepsakesOnly(const std::string& data) {
    for (const std::string& save : Files::List(data, ".dat"))
        fs::rename(save, save + std::string(Files::kSetAside));
    return {};
}

// What no copy of the identifier ever held: bytes at random, with nothing set aside from either.
Variables RandomBytesInBothCopies(const std::string& data) {
    RandomGenerator random(5);
    for (const std::string copy : {"/device-id", "/device-id.copy"}) {
        std::string bytes;
        for (int i = 0; i < 32; ++i) bytes += static_cast<char>(random.Range(0, 256));
        Files::Write(data + copy, bytes);
        fs::remove_all(data + copy + std::string(Files::kSetAside));
    }
    return {};
}

// A folder in the place of the mixes' save, which was set aside before, on a file system that cannot swap two
// files: the game is killed as it is about to make its change `step` to the save or its keepsake.
std::function<Variables(const std::string&)> AFolderForTheMixesKilledAt(int step) {
    return [step](const std::string& data) {
        const std::string mixes = SaveOf(data, "ListTypeMixModel");
        fs::remove_all(mixes + std::string(Files::kSetAside));
        fs::rename(mixes, mixes + std::string(Files::kSetAside));
        kNotFiles[0].put(mixes);
        return Variables{{"LD_PRELOAD", FailingReads("")[0].second},
                         {"FAILING_EXCHANGE", "EINVAL"},
                         {"FAILING_KILL_AT", std::to_string(step)},
                         {"FAILING_KILL_NAME", fs::path(mixes).filename()}};
    };
}

// Something in the place of each save's draft, and of the draft of the identifier's copy, which is damaged so
// that it is written at the start.
std::function<Variables(const std::string&)> InEveryDraftsPlace(void (*put)(const std::string& path)) {
    return [put](const std::string& data) {
        Files::Write(data + "/device-id.copy", "");
        for (const std::string& save : Files::List(data, ".dat")) put(save + ".tmp");
        put(data + "/device-id.copy.tmp");
        return Variables{};
    };
}

// The other copy holds another identifier of the right form.
std::function<Variables(const std::string&)> AnotherIdentifierIn(std::string copy) {
    return [copy](const std::string& data) {
        Files::Write(data + copy, "0123456789abcdef0123456789abcdef");
        return Variables{};
    };
}

// Both copies, at the first start with a trailing newline, and at the second empty.
Variables BothCopiesDamaged(const std::string& data) {
    const std::string id = data + "/device-id";
    const std::string text = fs::exists(id + std::string(Files::kSetAside)) ? "" : Files::Read(id) + "\n";
    for (const std::string& copy : {id, id + ".copy"}) Files::Write(copy, text);
    return {};
}

// Two damages at once.
std::function<Variables(const std::string&)> Both(std::function<Variables(const std::string&)> one,
                                                  std::function<Variables(const std::string&)> other) {
    return [one, other](const std::string& data) {
        Variables variables = one(data);
        for (auto& variable : other(data)) variables.push_back(std::move(variable));
        return variables;
    };
}

std::vector<Damage> Damages() {
    std::vector<Damage> damages{
        {.what = "reads failing with EIO",
         .apply = [](const std::string&) { return FailingReads("EIO"); },
         .logged = "Input/output error"},
        {.what = "reads failing with EIO twice",
         .apply = [](const std::string&) { return FailingReads("EIO"); },
         .starts = 2,
         .logged = "Input/output error"},
        // Run as root, the tests would read past any mode bits: the library refuses the opens in their stead.
        {.what = "saves that cannot be read",
         .apply = [](const std::string&) { return FailingReads("EACCES"); },
         .starts = 2,
         .logged = "Permission denied"},
        {.what = "preferences failing with EIO",
         .apply = [](const std::string&) { return FailingReads("EIO", "/preferences.json"); },
         .starts = 2,
         .logged = "The preferences cannot be read"},
    };
    for (const NotAFile& notAFile : kNotFiles)
        damages.push_back({.what = notAFile.what,
                           .apply = InEverySavesPlace(notAFile.put),
                           .logged = "what was set aside before is sound, and is back"});
    for (const char* copy : {"/device-id", "/device-id.copy"})
        damages.push_back({.what = std::string("another identifier in ") + (copy + 1),
                           .apply = AnotherIdentifierIn(copy),
                           .logged = "differs from its copy"});
    damages.push_back({.what = "both copies damaged at two starts in a row",
                       .apply = BothCopiesDamaged,
                       .starts = 2,
                       .logged = "is taken from what was damaged"});
    // What cannot be read at a start is read again at the next, and nothing is made, set aside or rewritten
    // meanwhile.
    damages.push_back(
        {.what = "both copies of the identifier failing to read",
         .apply = [](const std::string&) { return FailingReads("EIO", "/device-id:/device-id.copy"); },
         .logged = "cannot be settled",
         .untouched = true});
    damages.push_back({.what = "two identifiers in the copies, and the saves failing to read",
                       .apply = Both(AnotherIdentifierIn("/device-id"),
                                     [](const std::string&) { return FailingReads("EIO"); }),
                       .logged = "cannot be settled",
                       .untouched = true});
    damages.push_back(
        {.what = "both copies damaged, and the saves failing to read",
         .apply = Both(BothCopiesDamaged, [](const std::string&) { return FailingReads("EIO"); }),
         .logged = "cannot be settled",
         .untouched = true});
    damages.push_back(
        {.what = "keepsakes only, failing to read",
         .apply = Both(KeepsakesOnly, [](const std::string&) { return FailingReads("EIO", ".damaged"); }),
         .logged = "it stays as it is until the next start"});
    damages.push_back({.what = "random bytes in both copies, with no keepsake",
                       .apply = RandomBytesInBothCopies,
                       .logged = "taken from the names of the saves"});
    for (int step = 1; step <= 8; ++step)
        damages.push_back(
            {.what = "a folder in the mixes' place, no swap, killed at change " + std::to_string(step),
             .apply = AFolderForTheMixesKilledAt(step),
             .killed = true});
    damages.push_back({.what = "a folder in the mixes' place, and no swap",
                       .apply = AFolderForTheMixesKilledAt(0),
                       .logged = "what was set aside before is sound, and is back"});
    damages.push_back({.what = "random bytes in the preferences",
                       .apply =
                           [](const std::string& data) {
                               Files::Write(data + "/preferences.json", "\x8f\x01{\xfe");
                               return Variables{};
                           },
                       .logged = "The preferences cannot be read"});
    damages.push_back({.what = "the preferences and their keepsake failing to read",
                       .apply =
                           [](const std::string&) {
                               return FailingReads("EIO", "/preferences.json:/preferences.json.damaged");
                           },
                       .logged = "The preferences cannot be read"});
    for (const NotAFile& notAFile : {kNotFiles[0], kNotFiles[1]})
        damages.push_back({.what = notAFile.what + std::string(" in each draft's place"),
                           .apply = InEveryDraftsPlace(notAFile.put),
                           .logged = "identifier is unreadable",
                           .script = kMixingStart});
    damages.push_back({.what = "a second game on the folder at once, making a mix too",
                       .apply = [](const std::string&) { return Variables{}; },
                       .script = kMixingStart,
                       .secondGame = true});
    return damages;
}

// Each file directly in the folder, by its content.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const std::string& path : Files::List(folder, "")) contents[path] = Files::Read(path);
    return contents;
}

// The menu of mixes, and then the player's on a podium.
constexpr const char* kStage =
    "until GameBeatMenu\nwait 1\ntree\n"
    "drag SelectBeatItemUIController#1 CharacterBeatUIController#5\nuntil soundBtn\nwait 1\nshot stage.png";
}  // namespace

class SavesPlayTest : public PlayTest {
protected:
    // Two normal starts: the stage, with its menu of mixes and the player's on a podium, and the week's
    // gifts.
    Progress Seen() {
        fs::remove(PathOf("stage.png"));
        const std::string stage = Play(kStage, {"--scene", "GamePlayBeat"}).output;
        const std::string home = Play("until HomeMenu\ntap btnDailyReward\nwait 0.5\ntree").output;
        const std::string id = Files::Read(DataFolder() + "/device-id");
        const std::string day =
            Vantrel::SaveData::SaveFile::ToByte(Files::Read(SaveOf(DataFolder(), "DayDailyReward")), id);
        return {Count(stage, " card\n") - 1, Count(home, "objTick"),
                std::hash<std::string>()(Files::ReadIfExists(PathOf("stage.png")).value_or("")),
                Json::Parse(day).At("value").As<int>()};
    }

    // The damaged start as Play runs it, with a second game beside it on its folder: that one changes
    // nothing there, and ends with a line that says why, as for a data folder that cannot be used.
    Outcome PlayWithASecondGame(const std::string& script) {
        const auto first = PlayBeside();
        first->Say("until HomeMenu\ntree\n");
        first->WaitToSee("HomeMenu");
        const auto before = Contents(DataFolder());
        const Outcome second = TryPlay(script);
        EXPECT_EQ(second.status, 2) << second.log;
        EXPECT_THAT(second.log, HasSubstr("already open on the data folder " + DataFolder()));
        EXPECT_EQ(Count(second.log, "\n"), 1) << second.log;
        EXPECT_TRUE(Contents(DataFolder()) == before) << "the second game has changed the folder";
        first->Say(script);
        const Outcome outcome = first->End();
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        EXPECT_THAT("\n" + outcome.log, Not(HasSubstr("\nexception: ")));
        return outcome;
    }
};

// A mix on the stage and a gift claimed, and then the data folder is damaged: at the next normal start
// nothing is lost, nor at the one after, once the game has put right what the damage left.
TEST_F(SavesPlayTest, NoDamageCostsTheMixOrTheGift) {
    PlayFile("first_mix");
    Play("until HomeMenu\ntap btnDailyReward\ntap btnClaim");
    const Progress made = Seen();
    ASSERT_EQ(made.cards, 1);
    ASSERT_EQ(made.ticks, 2);
    // Each damage befalls that same folder.
    const std::string kept = PathOf("kept");
    fs::copy(DataFolder(), kept, fs::copy_options::recursive);
    const auto restore = [&] {
        fs::remove_all(DataFolder());
        fs::copy(kept, DataFolder(), fs::copy_options::recursive);
    };
    for (const Damage& damage : Damages()) {
        restore();
        // What the player makes on the damaged starts, as a sound folder keeps it.
        Progress expected = made;
        if (damage.script != kDamagedStart) {
            for (int start = 0; start < damage.starts; ++start) Play(damage.script);
            expected = Seen();
            restore();
        }
        for (int start = 0; start < damage.starts; ++start) {
            variables = damage.apply(DataFolder());
            const auto before = Contents(DataFolder());
            const Outcome outcome = damage.secondGame ? PlayWithASecondGame(damage.script)
                                    : damage.killed   ? TryPlay(damage.script)
                                                      : Play(damage.script);
            variables.clear();
            if (damage.untouched) {
                EXPECT_TRUE(Contents(DataFolder()) == before) << damage.what << ": written to";
            }
            if (damage.killed) {
                EXPECT_EQ(outcome.status, 128 + SIGKILL) << damage.what;
                continue;
            }
            EXPECT_THAT(outcome.log, testing::HasSubstr(damage.logged)) << damage.what;
            if (const auto worst = outcome.output.find(" worst_ms="); worst != std::string::npos) {
                EXPECT_LT(std::stod(outcome.output.substr(worst + 10)), 1000) << damage.what;
            }
        }
        EXPECT_EQ(Seen(), expected) << damage.what << ", at the next start";
        EXPECT_EQ(Seen(), expected) << damage.what << ", at the one after";
    }
}
