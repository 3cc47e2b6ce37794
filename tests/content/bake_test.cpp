/*
 * Runs the bake program as a separate process on small source trees and judges it by its exit
 * status, its log and the files it writes. Each test gets a temporary folder with sources under
 * "in" and results under "out", and a single valid picture is there from the start. Tests of
 * faults change one source at a time and put it right again, so that a message can be traced to
 * its cause. Others bake twice over the same output to see what is kept, redone or removed.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Svg(const std::string& attributes, const std::string& shapes) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">\n" + shapes + "\n</svg>\n";
}

const std::string kSize = R"(width="100" height="60")";
const std::string kDot = Svg(kSize, R"(<rect x="20" y="10" width="30" height="10"/>)");

// Runs the real program on a few sources in a folder of its own.
class BakeTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so it needs a string that it may
        // change.
        std::string pattern = fs::temp_directory_path() / "bopplet-bake-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        Write("in/art/ui/dot.svg", kDot);
    }

    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& file, const std::string& text) const {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    std::string Read(const std::string& file) const {
        std::ostringstream text;
        text << std::ifstream(root / file).rdbuf();
        return text.str();
    }

    bool Bake() const {
        std::ostringstream command;
        // The program is looked for beside the running test binary. Streaming a path puts it in
        // quotes, which keeps a folder name with spaces whole in the shell. The log is overwritten
        // by each run, so it tells about the latest one only.
        command << fs::read_symlink("/proc/self/exe").replace_filename("bopplet-bake") << ' ' << root / "in"
                << ' ' << root / "out"
                << " >" << root / "log"
                << " 2>&1";
        return std::system(command.str().c_str()) == 0;
    }

    nlohmann::json Index() const { return nlohmann::json::parse(Read("out/sprites.json")); }

    fs::path root;
};

TEST_F(BakeTest, TrimsToTheGridUnlessSliced) {
    // The border marks this picture as sliced, so it is not trimmed to its small circle. Its whole
    // area is kept and rounded up to multiples of 8: 100 by 60 becomes 104 by 64.
    Write("in/art/ui/frame.svg",
          Svg(kSize + R"( data-border="8 16 24 32")", R"(<circle cx="50" cy="30" r="4"/>)"));
    ASSERT_TRUE(Bake()) << Read("log");

    // The dot covers 20 to 50 across and 10 to 20 down. Moved outwards to multiples of 8 that is
    // 16 to 56 and 8 to 24, hence the trim [16, 8, 40, 16].
    EXPECT_EQ(Index(), nlohmann::json::parse(R"({
        "ui/dot": {"size": [100, 60], "trim": [16, 8, 40, 16]},
        "ui/frame": {"size": [100, 60], "trim": [0, 0, 104, 64], "border": [8, 16, 24, 32]}})"));
    // A PNG's width and height end at bytes 19 and 23.
    const std::string smallest = Read("out/sprites/ui/dot@3.png");
    // At size @3 the 40 by 16 area has been halved three times, to 5 by 2. The grid of 8 makes
    // this come out even.
    EXPECT_EQ(smallest.at(19), 5);
    EXPECT_EQ(smallest.at(23), 2);
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    for (const std::string name : {"edited", "lost", "removed"}) Write("in/art/" + name + ".svg", kDot);
    ASSERT_TRUE(Bake()) << Read("log");

    // The text stands in for a finished picture: if the sprite were baked again, it would be
    // overwritten.
    Write("out/sprites/ui/dot@0.png", "left alone");
    // Writes the same content anew. The file's time may change but its text does not, and that
    // must not cause another bake.
    Write("in/art/ui/dot.svg", kDot);
    Write("in/art/edited.svg", Svg(kSize, R"(<rect width="8" height="8"/>)"));
    // The source of this sprite is unchanged, so its missing output alone has to bring about a new
    // bake.
    fs::remove(root / "out/sprites/lost@2.png");
    fs::remove(root / "in/art/removed.svg");
    ASSERT_TRUE(Bake()) << Read("log");

    EXPECT_EQ(Read("out/sprites/ui/dot@0.png"), "left alone");
    // A sprite that was skipped must still have its full entry in the index.
    EXPECT_EQ(Index()["ui/dot"]["trim"].dump(), "[16,8,40,16]");
    EXPECT_EQ(Index()["edited"]["trim"].dump(), "[0,0,8,8]");
    EXPECT_TRUE(fs::exists(root / "out/sprites/lost@2.png"));
    EXPECT_FALSE(fs::exists(root / "out/sprites/removed@0.png"));
    EXPECT_FALSE(Index().contains("removed"));
}

TEST_F(BakeTest, NamesTheFaultInABrokenSource) {
    // The message names the place as closely as the format allows: a line in a picture or in
    // broken JSON, a path such as /list/1 in a table. The border of 60 and 60 is refused because
    // together they exceed both the width of 100 and the height of 60.
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"art/bad.svg", Svg(kSize, "<rect <"), "bad.svg:2: <rect> is not finished"},
        {"art/bad.svg", Svg(R"(width="100%" height="60")", ""), "width"},
        {"art/bad.svg", Svg(kSize + R"( data-border="60 0 60 0")", ""), "data-border"},
        {"art/emoji.json", R"({"wubb": ["A"]})", "wubb: the font has no picture"},
        {"settings/bad.json", "{\n\"a\": 1,\n}", "bad.json:3"},
        {"tables/bad.json", R"({"list": ["ui/dot", "ui/dash"]})", R"(/list/1: no sprite named "ui/dash")"},
        {"tables/bad.json", R"({"imgHead": ["typo/dot"]})", "/imgHead/0: no sprite"},
        {"tables/bad.json", R"({"DefaultDataAsset": "ghost"})", "/DefaultDataAsset: no skeleton"},
        {"tables/bad.json", R"({"track": {"resourcePaths": ["Hush"]}})", "/resourcePaths/0: no clip"},
    };
    for (const auto& [file, text, message] : cases) {
        SCOPED_TRACE(text);
        Write("in/" + file, text);
        EXPECT_FALSE(Bake());
        EXPECT_THAT(Read("log"), testing::AllOf(HasSubstr(file), HasSubstr(message)));
        // Removes the fault before the next case; the successful bake at the end depends on it
        // too.
        fs::remove(root / "in" / file);
    }
    // An unknown name in this list is accepted, unlike the one under "track" above.
    Write("in/tables/pool.json", R"({"ItemPooling": {"resourcePaths": ["ui/Sparkles"]}})");
    EXPECT_TRUE(Bake()) << Read("log");
}

// The renderer passes over these in silence, or names a tag left open at the end of the document.
TEST_F(BakeTest, NamesEveryMistakeInAPictureWithItsLine) {
    const struct {
        std::string shape, message;
    } cases[] = {
        {R"(<use href="#ghost"/>)", R"(<use> of "#ghost": nothing in the file has this id)"},
        {R"(<use href="dot.svg#dot"/>)",
         R"(<use> of "dot.svg#dot": a picture may not refer to another file)"},
        {R"(<rect fill="blu" width="8" height="8"/>)", R"(fill: "blu" is not a colour)"},
        {R"(<rect style="opacity: 1; stroke: #12345" width="8" height="8"/>)", R"(stroke: "#12345" is not)"},
        {R"~(<linearGradient id="fade"><stop stop-color="rgb(1, 2)"/></linearGradient>)~",
         "stop-color: \"rgb(1, 2)\""},
        {R"(<circle r="4" fill="url(#glow) red"/>)", R"(fill of "#glow": nothing in the file has this id)"},
        {R"(<path d="M0 0 L10 x"/>)", R"(path data: 'L' wants 2 numbers, not "x")"},
        {R"(<path d="M0 0 A5 5 0 2 1 3 3"/>)", "path data: an arc's flags are 0 or 1"},
        {R"(<path d="Q1 2 3 4"/>)", "path data: it must begin with M or m"},
        {"<g>", "<g> is never closed"},
    };
    std::string shapes;
    // Each mistake takes exactly one line, which lets the loop below work out its line number by
    // counting.
    for (const auto& [shape, message] : cases) shapes += shape + "\n";
    // Far enough from the end of the document that its line stands out.
    for (int i = 0; i < 10; ++i)
        shapes += R"~(<rect fill="url(#fade)" width="8" height="8"/>)~"
                  "\n";
    Write("in/art/ui/bad.svg", Svg(kSize, shapes));
    // A second faulty file shows that the bake goes on after the first and reports both in one
    // run.
    Write("in/art/parts/head/bad.svg", Svg(kSize, R"(<g id="face"><use href="#skull"/></g>)"));

    EXPECT_FALSE(Bake());
    const std::string log = Read("log");
    int line = 1;
    for (const auto& [shape, message] : cases) {
        EXPECT_THAT(log, HasSubstr("art/ui/bad.svg:" + std::to_string(++line) + ": " + message)) << shape;
    }
    EXPECT_THAT(log, HasSubstr(R"(art/parts/head/bad.svg:2: <use> of "#skull")"));
    // One log line for each of the ten mistakes and one for the second file, eleven in all. An
    // extra message, for instance about the filler shapes that use the "fade" gradient, would fail
    // here.
    EXPECT_EQ(std::ranges::count(log, '\n'), std::size(cases) + 1) << log;

    // What authors write and the renderer takes.
    fs::remove(root / "in/art/parts/head/bad.svg");
    const std::string xlink = R"( xmlns:xlink="http://www.w3.org/1999/xlink")";
    // The path leaves out separators where the grammar allows it: "1.5.5-1e-3,2E2" reads as 1.5,
    // 0.5, -0.001 and 200, and "011 1" in the arc as the flags 0 and 1 followed by the point 1, 1.
    // The <g> inside the comment must not count as an open tag.
    Write("in/art/ui/bad.svg", Svg(kSize + xlink, R"~(<!-- <g> -->
        <defs><radialGradient id='glow'><stop offset="0" stop-color="rgba(255, 0, 0, 0.5)"/></radialGradient></defs>
        <path id="arc" d="m1.5.5-1e-3,2E2 a5 5 0 011 1zM0 0h1v1H0Z" fill="url(#glow) none" stroke="currentColor"/>
        <use xlink:href="#arc" style="fill: Tomato; stroke:hsl(120deg 50% 50%)" color="#fff8"/>)~"));
    EXPECT_TRUE(Bake()) << Read("log");
}

TEST_F(BakeTest, SplitsAPartIntoLayersAndNamesDanglingReferences) {
    const std::map<std::string, std::string> sources = {
        {"art/parts/eye/eye1_nor.svg", Svg(kSize, R"(<g id="open"><rect width="8" height="8"/></g>
                                                     <g id="shut"><rect x="16" width="8" height="8"/></g>)")},
        {"skeletons/rig.json", R"({"bones": [{"name": "root", "at": [0, 0]}], "centres": {"eye": [0, 0]},
            "slots": [{"name": "eyes", "kind": "eye", "bone": "root", "layers": ["open", "shut"]}]})"},
        {"skeletons/moves.json", R"({"idle": {"beats": 4, "tracks": {
            "eyes.show": {"every": 2, "keys": [[0, "open"], [1, "shut"]]}}}})"},
        {"skeletons/figures.json", R"({"mix": {"kinds": ["eye"], "dances": []}, "cast": {},
            "default": {"parts": ["eye/eye1_nor"], "animations": {}}})"},
    };
    for (const auto& [file, text] : sources) Write("in/" + file, text);
    ASSERT_TRUE(Bake()) << Read("log");
    // The group "shut" becomes a sprite of its own, trimmed to its own square at 16 and not to the
    // whole picture.
    EXPECT_EQ(Index()["parts/eye/eye1_nor/shut"]["trim"].dump(), "[16,0,8,8]");
    // The two keys repeat every 2 beats over a move of 4. A beat lasts 0.6 seconds, so they fall
    // at 0, 0.6, 1.2 and 1.8, and the first key is added again at 2.4 to close the loop.
    EXPECT_EQ(
        nlohmann::json::parse(Read("out/skeletons/eye.json"))["animations"]["idle"]["slots"]["eyes"].dump(),
        R"({"attachment":[[0.0,"open"],[0.6,"shut"],[1.2,"open"],[1.8,"shut"],[2.4,"open"]]})");

    const struct {
        std::string file, from, to, message;
    } cases[] = {
        {"art/parts/eye/eye1_nor.svg", "shut", "closed", "shut: there is no group"},
        {"skeletons/rig.json", R"("bone": "root")", R"("bone": "nose")", "/slots/0/bone: no bone"},
        {"skeletons/moves.json", "shut", "wink", "/idle/tracks/eyes.show/keys/1"},
        {"skeletons/moves.json", "eyes.show", "tail.rotate", "/idle/tracks/tail.rotate"},
        {"skeletons/moves.json", "2", "3", "does not divide"},
        {"skeletons/moves.json", "4,", R"(4, "with": ["idle"],)", "is made with itself"},
        {"skeletons/figures.json", "[]", R"(["jig"])", R"(/mix/dances/0: no move named "jig_nor")"},
        {"skeletons/figures.json", "eye1", "eye2", "/default/parts/0: no part"},
    };
    for (const auto& [file, from, to, message] : cases) {
        const std::string& sound = sources.at(file);
        // Replaces the first match in a copy, so the text to look for must occur in the source and
        // its first occurrence must be the one meant: the first "2" in moves.json is the value of
        // "every", and 3 does not divide 4 beats.
        Write("in/" + file, std::string(sound).replace(sound.find(from), from.size(), to));
        EXPECT_FALSE(Bake()) << message;
        EXPECT_THAT(Read("log"), testing::AllOf(HasSubstr(file), HasSubstr(message)));
        // Puts the sound text back, so that the next case has a single fault.
        Write("in/" + file, sound);
    }
}

// The output folder already holds a file that the bake did not make. The run must fail and leave
// that file untouched, since a normal run deletes outputs whose source is gone.
TEST_F(BakeTest, RefusesAFolderOfOtherFiles) {
    Write("out/diary.txt", "precious");
    EXPECT_FALSE(Bake());
    EXPECT_EQ(Read("out/diary.txt"), "precious");
}

}  // namespace
