/*
 * Covers the general helpers: collections, number and time texts, encodings, geometry, device and
 * network queries, spreadsheet download and reflection. Most are pure functions checked against
 * fixed results. The device and network ones remember answers, so their tests restart the engine
 * to see that nothing stale is carried over. The outside world is replaced by a local server and a
 * local Java host.
 */
#include "core/utility.h"

#include <map>
#include <set>

#include "core/abbrevation_utility.h"
#include "core/dictionary_extensions.h"
#include "core/encoding.h"
#include "core/inter_f.h"
#include "core/reflection_wrapper.h"
#include "core/utility_device.h"
#include "core/utility_scene.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "services/local/java/local_java_host.h"
#include "services/services.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

using testing::ElementsAre;

namespace {

using UtilityTest = EngineTest;

TEST_F(UtilityTest, ShuffleMovesEveryElementWhileShuffleListReachesEveryOrder) {
    std::set<std::vector<int>> cycles, orders;
    for (int round = 0; round < 200; ++round) {
        std::vector a{0, 1, 2}, b = a;
        // No element may keep its place, and of the six orders of three elements only the two
        // rotations meet that. ShuffleList has no such limit.
        Utility::Shuffle(a);
        Utility::ShuffleList(b);
        cycles.insert(a);
        orders.insert(b);
    }
    EXPECT_THAT(cycles, ElementsAre(ElementsAre(1, 2, 0), ElementsAre(2, 0, 1)));
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilityTest, Collections) {
    // An empty collection gives the default value instead of throwing.
    EXPECT_EQ(Utility::GetRandom(std::vector<int>()), 0);
    std::set<int> drawn;
    for (int round = 0; round < 50; ++round) drawn.insert(Utility::GetRandom(std::set{4, 5, 6}));
    EXPECT_THAT(drawn, ElementsAre(4, 5, 6));

    std::map<std::string, int> map{{"a", 1}};
    Utility::AddRange(map, std::map<std::string, int>{{"b", 2}});
    EXPECT_EQ(Utility::GetValueOrDefault(map, "b", 0), 2);
    // The copy holds the same keys, and adding a key that is already there is refused, not
    // overwritten.
    EXPECT_THROW(Utility::AddRange(map, std::map(map)), std::invalid_argument);
    std::vector<int>* missing = nullptr;
    EXPECT_THAT([&] { Utility::AddRange(missing, missing); },
                testing::ThrowsMessage<std::invalid_argument>("target"));

    // The 0 goes in front, making 0 1 2, and the fourth place is filled with 9. Taking out index 1
    // then leaves 0 2 9.
    auto array = Utility::ResizeArray(Utility::AddElementToArray(std::vector{1, 2}, 0), 4, 9);
    Utility::RemoveAtArray(array, 1);
    EXPECT_THAT(array, ElementsAre(0, 2, 9));
    EXPECT_FALSE(Utility::CompareArray(&array, missing));

    DictionaryExtensions::AnyMap values;
    DictionaryExtensions::Set(values, "level", 3);
    EXPECT_EQ(DictionaryExtensions::Get<int>(values, "level"), 3);
}

TEST_F(UtilityTest, Texts) {
    using namespace AbbrevationUtility;
    // Optionals let one table hold both texts and missing results. TimeFormat rounds, so 61.5
    // becomes 62 seconds, and its hours run on past 24. The abbreviations cut off instead: 999'999
    // stays at 999.9K and 3599.5 seconds at 59:59. Units that are zero are left out, as the hours
    // of 8 days and 61 seconds are, and AbbreviateTimeDayToMinus gives seconds only when there are
    // no days.
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {Utility::TimeFormat(61.5f), "00:01:02"},
        {Utility::TimeFormat(360'000), "100:00:00"},
        {Utility::ColorToHex(Utility::HexToColor("#f80")), "FF8800"},
        {Utility::ColorToHex(Utility::HexToColor("0A0b0c80")), "0A0B0C"},
        {Utility::ColorToHex(Utility::HexToColor("orange")), "FFFFFF"},
        {Utility::GetUrlFilename("http://host/a/b.png?from=/c"), "b.png"},
        {Utility::GetUrlFilename("b.png?/"), std::nullopt},
        {Utility::CorrectString("a\r\nb\r"), "a\nb"},
        {Utility::CorrectString(""), std::nullopt},
        {Utility::GetParameterNameSlow("{{ level = 3 }}"), "level"},
        {AbbreviateNumber(999), "999"},
        {AbbreviateNumber(1050), "1.0K"},
        {AbbreviateNumber(999'999), "999.9K"},
        {AbbreviateNumber(2'000'000'000), "2.0B"},
        {AbbreviateNumber(-1'250'000), "-1.2M"},
        {FormatNumber3WithDot(1'234'567), "1.234.567"},
        {FormatNumber3WithDot(-123), "-123"},
        {AbbrevationTimeHMS(3725.9f), "01:02:05"},
        {AbbrevationTimeAuto(3599.5f), "59:59"},
        {AbbrevationTimeAuto(3600), "01:00:00"},
        {AbbreviateTimeWeekToSecond(8 * 86'400 + 61), "1W 1D 1M 1S"},
        {AbbreviateTimeDayToMinus(90'061), "1D 1H 1M "},
        {AbbreviateTimeDayToMinus(3661), "1H 1M 1s"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // Two bytes for each UTF-16 unit, the low one first: the euro sign is 0x20AC. The drum below
    // needs a surrogate pair, and three bytes cannot be whole units.
    EXPECT_THAT(Vantrel::Encoding::GetBytes(u"A€"), ElementsAre(0x41, 0, 0xac, 0x20));
    EXPECT_EQ(Vantrel::Encoding::GetString(Vantrel::Encoding::GetBytes(u"🥁")), u"🥁");
    EXPECT_THROW(Vantrel::Encoding::GetString(std::vector<std::uint8_t>(3)), std::invalid_argument);
}

TEST_F(UtilityTest, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(Utility::NormalizeFloat(2.5f, 0), 2);
    EXPECT_EQ(Utility::NormalizeFloat(3.5f, 0), 4);
    // 0.125 is exact in binary, so this is a true half and not one blurred by the float.
    EXPECT_EQ(AbbrevationUtility::RoundToFloatDecimal(0.125f, 2), 0.12f);
    // A negative number of decimals counts as none: 17.4 does not become 20.
    EXPECT_EQ(AbbrevationUtility::RoundToFloatDecimal(17.4f, -1), 17);
}

TEST_F(UtilityTest, Space) {
    // The angle has a sign: turning from z to x is positive and the way back negative. A vector of
    // no length gives 0 and not NaN.
    EXPECT_NEAR(Utility::AngleInDeg({0, 0, 1}, {1, 0, 0}), 90, 1e-3);
    EXPECT_NEAR(Utility::AngleInDeg({1, 0, 0}, {0, 0, 1}), -90, 1e-3);
    EXPECT_EQ(Utility::AngleInDeg({}, {1, 0, 0}), 0);

    Camera& camera = SpawnWith<Camera>();
    camera.orthographic = false;
    // In a perspective projection, dividing by the depth throws a point behind the camera to the
    // opposite side of the screen, which must not happen here.
    EXPECT_GT(Utility::WorldToScreenPointProjected(camera, {1, 0, -20}).x, 1080) << "it stays on the right";

    const Mesh cube = Utility::CreateCube({2, 2, 2});
    // Six faces of two triangles with three corners each.
    ASSERT_EQ(cube.triangles.size(), 36u);
    for (const int index : cube.triangles) {
        // The sum of this product is the dot product, the distance of the vertex along its normal.
        // For a cube of size 2 that is 1 on the face that the normal points out of.
        const glm::vec3 along = cube.vertices.at(index) * cube.normals.at(index);
        EXPECT_EQ(along.x + along.y + along.z, 1) << "vertex " << index << " lies on its face";
    }
}

TEST_F(UtilityTest, TheDevicesIdAndFolderAreThoseOfTheDataFolderOpened) {
    const std::string first = options.dataFolder;
    EXPECT_EQ(Utility::GetUDID(), Device::UniqueId());
    EXPECT_EQ(Utility::GetSavePath(), first + "/");
    options.dataFolder = first + "/other";
    // The folder is taken up by the new engine. An id or path remembered from the first one would
    // fail the checks below.
    Restart();
    EXPECT_EQ(Utility::GetUDID(), Device::UniqueId());
    EXPECT_EQ(Utility::GetSavePath(), first + "/other/");
    options.dataFolder = first;
}

TEST_F(UtilityTest, AsksForTheNetworkOnceInThreeSecondsOfAnEngine) {
    EXPECT_TRUE(Utility::DelayHasInternet());
    // Goes unnoticed while the first answer is under three seconds old: at 2.8 seconds it still
    // stands, and at 3.1 the device is asked again.
    Device::SetNetworkReachable(false);
    RunSeconds(2.8);
    EXPECT_TRUE(Utility::DelayHasInternet());
    RunSeconds(0.3);
    EXPECT_FALSE(Utility::DelayHasInternet());
    // The next engine's clock starts at 0 again, within three seconds of that answer, which is no longer
    // news.
    Restart();
    RunSeconds(1);
    EXPECT_TRUE(Utility::DelayHasInternet());
}

TEST_F(UtilityTest, AnAppIsInstalledWhenItCanBeLaunched) {
    const auto host = std::make_shared<LocalJavaHost>();
    host->installedApps = {"com.snail"};
    Services::Provide<JavaBridge>(host);
    EXPECT_TRUE(Utility::IsAppInstalled("com.snail"));
    EXPECT_FALSE(Utility::IsAppInstalled("com.slug"));
    // The one line is for the app that is not there; the installed one logs nothing.
    EXPECT_EQ(Logged("********* null com.slug"), 1);
}

TEST_F(UtilityTest, ASpreadsheetComesAsCsvOrAsNothing) {
    LoopbackServer server;
    server.Serve("/spreadsheets/d/book/export", "a,b");
    Utility::spreadsheetAddress = server.Url("");
    EXPECT_EQ(Utility::GetGoogleSheetCSVData("book", "7"), "a,b");
    EXPECT_EQ(server.Requests().at(0).target, "/spreadsheets/d/book/export?format=csv&gid=7");
    EXPECT_EQ(server.Requests().at(0).headers.at("Accept"), "text/csv");
    // This address is not served. A refusal by a server gives an empty text without a log line,
    // whereas a server that cannot be reached, as below, also logs an error.
    EXPECT_EQ(Utility::GetGoogleSheetCSVData("lost", "7"), "");
    EXPECT_THAT(LogLines(), ElementsAre());

    Utility::spreadsheetAddress = LoopbackServer::DeadUrl();
    EXPECT_EQ(Utility::GetGoogleSheetCSVData("book", "7"), "");
    EXPECT_EQ(Logged(Log::Level::Error, ""), 1);
}

struct Dial : Component {
    int notch = 0;
    std::string title;
    REFLECT(notch, title)
};

TEST_F(UtilityTest, Reflection) {
    using namespace Vantrel::ReflectionWrapper;
    EXPECT_THAT(GetMembers<Dial>(), ElementsAre("notch", "title"));
    EXPECT_EQ(GetField<Dial>("title")->type, typeid(std::string));
    EXPECT_FALSE(GetField<Dial>("size"));
    // The result is a pointer so that a type without a reflected base, such as Vec2, can give
    // null.
    EXPECT_EQ(*GetBaseType(typeid(Dial)), typeid(Component));
    EXPECT_EQ(GetBaseType(typeid(Vec2)), nullptr);
    static_assert(IsClass<Dial>() && IsValueType<Vec2>() && !IsAssignableFrom<Dial, Component>());

    Dial& dial = SpawnWith<Dial>();
    dial.title = "tone";
    Object& other = Spawn();
    Dial& copy = Utility::CopyComponent(dial, other);
    dial.notch = 4;
    // The object already has a Dial, so that one is overwritten and no second one is added.
    EXPECT_EQ(&Utility::CopyComponent(dial, other), &copy);
    EXPECT_EQ(copy.notch, 4);
    EXPECT_EQ(copy.title, "tone");

    InterF<Dial> held;
    held.SetComponent(dial);
    // A component of the wrong type is refused with an error, and the Dial held before stays.
    held.SetComponent(SpawnWith<Camera>());
    EXPECT_EQ(held.Interface(), &dial);
    EXPECT_EQ(Logged(Log::Level::Error, "Component is not Dial"), 1);
}

}  // namespace
