/*
 * Checks that the generator rewrites the marked regions of a header and leaves the rest alone.
 * Most tests run the real program on a scratch copy and judge it by exit code and file content,
 * while the one with a different schema calls Generator directly. The checked-in header is the
 * reference for both.
 */
#include "remote_config/generator.h"

#include <sys/wait.h>


#include "engine/platform/files.h"
#include "remote_config/file_changer.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace {

using namespace Vantrel::FirebaseService;
using testing::HasSubstr;

class GeneratorTest : public EngineTest {
protected:
    // Runs the command on a file with that text and gives its exit code.
    int Run(const std::string& text) {
        Files::Write(path, text);
        return Run();
    }
    // Works on whatever is at the path now, which lets tests run it on a missing file or on one
    // they have just rewritten.
    int Run() {
        const std::string command =
            fmt::format("'{}' '{}/tools/remote_config/schema.json' '{}' >/dev/null 2>&1", GENERATOR_PATH,
                        SOURCE_FOLDER, path);
        // std::system returns a wait status, not the exit code: on Linux an exit code of 1 arrives
        // as 256. A program the shell cannot find gives 127, so it does not pass for a reported
        // failure.
        return WEXITSTATUS(std::system(command.c_str()));
    }

    const std::string checkedIn = Files::Read(SOURCE_FOLDER "/src/remote/firebase_remote.h");
    const std::string path = options.dataFolder + "/source.h";
};

TEST_F(GeneratorTest, TheCheckedInSourceIsItsOutput) {
    ASSERT_EQ(Run(checkedIn), 0);
    EXPECT_EQ(Files::Read(path), checkedIn) << "build the target remote-config";
}

TEST_F(GeneratorTest, ANewSchemaRewritesEveryRegionAndNothingElse) {
    const Generator other{{{"IAPId", "store_ids", false, {{VariableType::BOOL_ARRAY, "Owned"}}},
                           {"AudioAdsConfig", "", true, {}}}};
    Files::Write(path, checkedIn);
    other.ReadandWriteFile(path);
    const std::string text = Files::Read(path);
    EXPECT_THAT(text, HasSubstr("struct IAPId {\n    std::vector<bool> Owned;\n    REFLECT(Owned)\n};"));
    EXPECT_THAT(text, HasSubstr(R"(defaults["store_ids"] = TextOf(iAPidDF);)"));
    EXPECT_THAT(text, HasSubstr(R"((service, "store_ids", &FirebaseRemote::iAPid))"));
    EXPECT_THAT(text, HasSubstr("GetAudioAdsConfig() const { return audioadsConfig ?"));
    // The text "piInfor" leaves out the first letter to catch both ApiInfor and apiInfor, as that
    // record is not in the new schema.
    EXPECT_THAT(text, Not(testing::AnyOf(HasSubstr("struct AudioAdsConfig"), HasSubstr("piInfor"))));

    // Running the real schema over the rewritten file must restore it byte for byte, which also
    // shows that the markers survived.
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Files::Read(path), checkedIn);
}

TEST_F(GeneratorTest, AFailureIsAnErrorAndLeavesTheFileAsItWas) {
    EXPECT_EQ(Run(), 1) << "no such file";

    for (const std::string marker : {"//getremotedatastart", "//initdefaultend"}) {
        std::string broken = checkedIn;
        // If a marker is no longer in the header, find gives npos and erase throws, so the test
        // cannot pass without removing anything.
        broken.erase(broken.find(marker), marker.size());
        EXPECT_EQ(Run(broken), 1) << marker;
        EXPECT_EQ(Files::Read(path), broken);
    }

    // A full disk makes the write fail.
    Files::Write(path, checkedIn);
    {
        const FullDisk full;
        EXPECT_EQ(Run(), 1);
    }
    EXPECT_EQ(Files::Read(path), checkedIn);
}

TEST_F(GeneratorTest, LinesAreCountedWhateverEndsThem) {
    // Covers a CRLF ending, a bare LF and a last line with no ending, which still counts.
    Files::Write(path, "one\r\ntwo\nthree");
    EXPECT_EQ(FileChanger::CountLinesInFile(path), 3);
}

}  // namespace
