/*
 * Plays the game on a data folder that takes no writes, or in which something else stands where a
 * file belongs, and checks that the trouble is logged and play goes on. Setup makes an earlier
 * start, writes a services file and remembers the folder's contents. The tests for a full and a
 * read-only folder then play the same round and compare the log and the folder with that. The
 * parameterized test puts its obstacles in place before the game starts again.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/assets/resources.h"
#include "player/game_data.h"
#include "player/save_game_data.h"
#include "player/save_utility.h"
#include "soak/soak_test.h"
#include "support/full_disk.h"
#include "support/not_a_file.h"

using std::filesystem::perms;
using testing::HasSubstr;

namespace {

// The data folder has seen an earlier start, and from now on takes nothing more.
class DataFolderTest : public SoakTest {
protected:
    void SetUp() override {
        Restart();
        SpawnWith<GameData>().SetCoin(12);
        engine.reset();
        Json services;
        // Begins with the bundled record, so that only the debug flag differs from the defaults.
        Json& api = services["remoteConfig"]["ApiInfor"] =
            Resources::Load<Json>("RemoteDefaults").At("ApiInfor");
        api["IsEnableDebug"] = true;
        Files::Write(ServicesFile(), services.Dump());
        // Comes last, so that the services file and all that the first start left behind belong to
        // the expected contents.
        before_ = Contents();
    }

    // Finishing a mix gives the game something to save. The 12 coins show that the earlier save
    // was read, and the engine ends here so that its shutdown also meets the folder's trouble.
    void MakeAMixAndRoam() {
        StartOnServicesFile();
        Drive("tap btnMixNomal\ntap btnOpenMode");
        for (int step = 0; step < 6; ++step) Drive("tap btnSelect#1\ntap btnNext");
        Drive("tap btnMixBeat\nuntil SelectBeatItemUIController#1");
        Roam(200);
        GoHome();
        EXPECT_EQ(GameData::Instance()->Coin(), 12);
        engine.reset();
    }

    // The reason must stand in the same log line as the thing that failed, once for each of the
    // four.
    void ExpectComplaintsAndNoHarm(const char* reason) const {
        for (const char* what : {"ListTypeMixModel", "The preferences", "A report", "remote values"})
            EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr(what), HasSubstr(reason))));
        EXPECT_EQ(Contents(), before_);
    }

private:
    // An empty report file is no harm.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> contents;
        for (const std::string& path : Files::List(options.dataFolder, "")) {
            if (!path.ends_with(".jsonl")) contents[path] = Files::Read(path);
        }
        return contents;
    }

    std::map<std::string, std::string> before_;
};

TEST_F(DataFolderTest, AFullOneIsLoggedAndTheGamePlaysOn) {
    {
        const FullDisk full;
        EXPECT_NO_THROW(MakeAMixAndRoam());
    }
    // This is the system's text for EFBIG, the error of a write beyond a file size limit; a disk
    // without space would say "No space left on device".
    ExpectComplaintsAndNoHarm("File too large");
}

TEST_F(DataFolderTest, AReadOnlyOneIsLoggedAndTheGamePlaysOn) {
    // Permissions bind root only once it has given up its capabilities.
    __user_cap_header_struct self{.version = _LINUX_CAPABILITY_VERSION_3};
    // Version 3 splits each capability set over two 32-bit words, hence an array. All zeros clear
    // the effective, permitted and inheritable sets.
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    // A pid of zero means the calling thread. It cannot take the capabilities back, so whatever
    // runs on it later does without them too.
    ASSERT_EQ(syscall(SYS_capset, &self, none), 0);
    std::filesystem::permissions(options.dataFolder, perms::owner_read | perms::owner_exec);
    EXPECT_NO_THROW(MakeAMixAndRoam());
    std::filesystem::permissions(options.dataFolder, perms::owner_all);
    ExpectComplaintsAndNoHarm("Permission denied");
}

// The gift is granted on the screen at once, and saved once there is room again: at the latest when the app
// is sent away.
TEST_F(DataFolderTest, AGiftClaimedOnAFullDiskIsSavedOnceThereIsRoom) {
    StartOnServicesFile();
    Drive("until HomeMenu\nwait 0.2\ntap btnDailyReward\nuntil btnClaim");
    const std::vector<int> before = GameData::Instance()->ListClaimReward();
    {
        const FullDisk full;
        Drive("tap btnClaim\nwait 1");
    }
    const std::vector<int> claimed = GameData::Instance()->ListClaimReward();
    EXPECT_GT(claimed.size(), before.size());
    Drive("focus off\nfocus on");
    // Reads the save from disk again; without this the comparison would only see the list still in
    // memory.
    Vantrel::SaveData::SaveGameData::LoadAllData();
    EXPECT_EQ(GameData::Instance()->ListClaimReward(), claimed);
}

// Each of the four files in place of which something else stands, a different one in each run.
class NotAFileTest : public DataFolderTest, public testing::WithParamInterface<int> {};

TEST_P(NotAFileTest, IsLoggedAndReplaced) {
    using namespace Vantrel::SaveData;
    const std::pair<std::string, const char*> ours[] = {
        {SaveFile::PathOf(eData::ListTypeMixModel), "ListTypeMixModel : "},
        {options.dataFolder + "/device-id", "identifier is unreadable"},
        {options.dataFolder + "/preferences.json", "preferences cannot be read"},
        {options.dataFolder + "/remote-config.json", "remote values are unreadable"},
    };
    // Shifts the obstacles by the parameter, so that over the four runs each file meets each kind
    // once. With parameter 3, file 2 gets kind (2 + 3) % 4 = 1.
    for (int file = 0; file < 4; ++file) kNotFiles[(file + GetParam()) % 4].put(ours[file].first);
    StartOnServicesFile();
    Drive("until HomeMenu");
    Roam(200);
    EXPECT_TRUE(GoHome());
    engine.reset();
    for (int file = 0; file < 4; ++file) {
        const auto& [path, complaint] = ours[file];
        const char* what = kNotFiles[(file + GetParam()) % 4].what;
        EXPECT_EQ(Logged(complaint), 1) << what;
        // symlink_status does not follow links, so a link left in place fails here even if it
        // leads to a regular file.
        EXPECT_TRUE(is_regular_file(std::filesystem::symlink_status(path))) << what << " at " << path;
    }
}

INSTANTIATE_TEST_SUITE_P(DataFolderTest, NotAFileTest, testing::Range(0, 4));

}  // namespace
