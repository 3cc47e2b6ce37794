/*
 * Follows analytics calls from the Hub through its adapters to the reports and log lines that the
 * support code collects. Calls made before start-up has run its frames are held, so the tests run
 * two frames before looking for them; calls made later can be read back at once. A test that
 * overrides the settings does so before its first Hub call, because they decide which adapters
 * take part. The second fixture adds a loopback HTTP server, since the name of a revenue event
 * there depends on a device list that has to be fetched first.
 */
#include "analytics/qorb_utils.h"
#include "analytics/sdk_adapters.h"
#include "analytics/sdk_tracking_manager.h"
#include "analytics/tracking_manager_custom.h"
#include "engine/assets/resources.h"
#include "engine/platform/device.h"
#include "engine/routine/threads.h"
#include "support/loopback_server.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

namespace {

using namespace VantrelSDK::Runtime::Analytics;
using Hub = TrackingManager;
using testing::ElementsAre;
using Types::UserPropertyKey;

using DispatcherTest = StandInTest;

void UseSettings(const Json& settings) {
    Resources::Override("VantrelAnalyticsSettings", settings);
}

// Derives from the AirBridge adapter so that one object can be registered both as an ordinary
// adapter and as the attribution one. The three overridden calls throw the same text, "down", and
// the tests find it again behind the prefix that the Hub puts before it.
struct FailingAdapter : Adapters::AirBridgeAdapter {
    FailingAdapter() : AirBridgeAdapter(nullptr) {}
    void LogEvent(const std::string&) override { throw std::runtime_error("down"); }
    void SetUserProperty(const std::string&, const std::string&) override {
        throw std::runtime_error("down");
    }
    void TrackAdRevenue(Hub::AdNetworkType, const std::string&, double, const std::string&,
                        const std::string&, const std::string&) override {
        throw std::runtime_error("down");
    }
};

// Two events and a property go out before any frame has run, and a third event after start-up. The
// expected lines show spaces dropped from the first name ("first of all" becomes "firstofall") and
// the property keeping its place between the two events.
TEST_F(DispatcherTest, EarlyReportsWaitAndLandTypedAndInOrder) {
    Hub::LogEvent("first of all");
    Hub::SetUserProperty(UserPropertyKey::res_coin, "");
    Hub::LogEvent(TrackingEvent::skin, {{TrackingParam::level, 3},
                                        {"float", 2.f},
                                        {"flag", true},
                                        {"enum", Hub::AdNetworkType::admob},
                                        {"missing", nullptr}});
    // Nothing may be sent yet. Without this check the test would also pass if the early calls went
    // out at once.
    EXPECT_THAT(Reports().Lines(), testing::IsEmpty());
    RunFrames(2);
    const std::vector<TrackingPair> list{{"text", "3"}};
    Hub::LogEvent("last", list);

    const Reports reports;
    std::vector<std::string> lines;
    // Comparing dumped text instead of parsed values also pins the field order and the types: 3
    // stays an integer, 2.f becomes 2.0, a bool becomes the string "True", an enum its name and a
    // null "none".
    for (const Json& line : reports.Lines()) lines.push_back(line.Dump());
    EXPECT_THAT(
        lines,
        ElementsAre(
            R"({"event":"firstofall","params":{}})", R"({"property":"res_coin","value":"none"})",
            R"({"event":"skin","params":{"level":3,"float":2.0,"flag":"True","enum":"admob","missing":"none"}})",
            R"({"event":"last","params":{"text":"3"}})"));
    EXPECT_EQ(Logged("Init tracking manager"), 1);
}

// The play mode event ends in the dummy adapter's log as its last line, although a revenue call
// follows it, so that call leaves no line after it. Both calls run without settings, yet the
// warning appears once.
TEST_F(DispatcherTest, WithoutSettingsEventsOnlyReachTheLog) {
    UseSettings({});
    TrackingManagerCustom::TrackingPlayMode(AnalyticID::GameModeName::guess_voice, 3);
    Hub::TrackAdRevenue(Hub::AdNetworkType::admob, Hub::AdTypes::banner, 1, "net", "USD", "unit");
    RunFrames(2);
    EXPECT_EQ(LogLines().back(),
              "DummyTrackingAdapter LogEvent: <color=#FF00FF>select_mode</color>\n"
              "<color=#00FF00>play_mode : guess_voice</color>\n<color=#00FF00>times : 3</color>");
    EXPECT_EQ(Logged(Log::Level::Warning, "Analytics Settings is not initialized."), 1);
    EXPECT_THAT(Reports().Lines(), testing::IsEmpty());
}

// The failing adapter is registered ahead of the dummy, so the dummy hears the event and the
// property only if the Hub catches the exception and goes on to the next adapter.
TEST_F(DispatcherTest, AFailingAdapterStopsNoOther) {
    UseSettings(Json::Parse(R"({"trackingType": "None"})"));
    const auto failing = std::make_shared<FailingAdapter>();
    Hub::AddAdapter(failing);
    // Adding the same object again is logged and ignored. Were it kept twice, the event error
    // expected once below would be logged twice.
    Hub::AddAdapter(failing);
    Hub::AddAdapter(std::make_shared<Adapters::DummyTrackingAdapter>());
    Hub::AddMmpAdapter(failing);
    Hub::LogEvent("ads");
    Hub::SetUserProperty(UserPropertyKey::session, "1");
    // One line for the event and one for the property. The count is taken before the revenue call
    // so that it covers just these two.
    EXPECT_EQ(Logged("DummyTrackingAdapter"), 2);
    Hub::TrackAdRevenue(Hub::AdNetworkType::admob, Hub::AdTypes::banner, 1, "net", "USD", "unit");
    for (const char* line :
         {"Adapter already added", "Error when sending analytic event: down",
          "Error when setting user properties: down", "Send tracking ad revenue error: down"}) {
        EXPECT_EQ(Logged(line), 1) << line;
    }
    // These two calls let the adapter's exception through to the caller. The property call takes
    // its name as a string; the overload with a UserPropertyKey, used above, logs the error
    // instead.
    EXPECT_THROW(Hub::LogMmpEvent("ads"), std::runtime_error);
    EXPECT_THROW(Hub::SetUserProperty("session", "1"), std::runtime_error);
}

// An event to the failing adapter would throw, as the test before shows, so the quiet LogMmpEvent
// proves that the adapter handed in first is not the one in use. Handing that one in raises
// nothing, while the plain AirBridge adapter after it is refused with a logic_error.
TEST_F(DispatcherTest, KeepsOnlyTheFirstAttributionAdapter) {
    UseSettings(Json::Parse(R"({"mmpType": "AirBridge"})"));
    Hub::AddMmpAdapter(std::make_shared<FailingAdapter>());
    EXPECT_NO_THROW(Hub::LogMmpEvent("ads"));
    EXPECT_THROW(Hub::AddMmpAdapter(std::make_shared<Adapters::AirBridgeAdapter>(nullptr)), std::logic_error);
}

// Both calls throw at the call itself, before start-up. A level must be a number to its last
// character, so "12abc" fails despite its leading digits, and "level" as text clashes with
// TrackingParam::level because both give the same field name. The frames run afterwards show that
// no part of either call was held back.
TEST_F(DispatcherTest, BadInputFailsBeforeAnyAdapterIsReached) {
    EXPECT_THROW(Hub::SetUserProperty(UserPropertyKey::current_level, "12abc"), std::invalid_argument);
    EXPECT_THROW(Hub::LogEvent("ads", {{"level", 1}, {TrackingParam::level, 2}}), std::invalid_argument);
    RunFrames(2);
    EXPECT_THAT(Reports().Lines(), testing::IsEmpty());
}

TEST_F(DispatcherTest, AdRevenueSendsTheImpressionsOfItsNetwork) {
    using enum Hub::AdNetworkType;
    // The revenue event takes its level and play mode from these properties: the text "12" comes
    // back as the number 12, and "beat_normal" as it stands.
    Hub::SetUserProperty(UserPropertyKey::current_level, "12");
    Hub::SetUserProperty("current_play_mode", "beat_normal");
    RunFrames(2);
    // Expected names are joined with a leading space, the way the loop below builds its string.
    // For max that means both pairs, so ad_impression is sent twice.
    const std::pair<Hub::AdNetworkType, std::string> cases[] = {
        {admob, " ad_impression ad_impression_admob"},
        {pubscale, " ad_impression ad_impression_admob"},
        {ironSource, " ad_impression ad_impression_mediation"},
        {max, " ad_impression ad_impression_admob ad_impression ad_impression_mediation"}};
    for (const auto& [network, impressions] : cases) {
        // Reports pile up over the loop, so the count before the call marks where this network's
        // events begin.
        const std::size_t before = Reports().EventNames().size();
        Hub::TrackAdRevenue(network, Hub::AdTypes::native_fullscreen, 0.25, "net", "USD", "unit");
        const auto names = Reports().EventNames();
        std::string sent;
        for (std::size_t i = before; i < names.size(); ++i) sent += " " + names[i];
        EXPECT_EQ(sent, " ad_revenue_sdk" + impressions);
    }
    // The first event belongs to the admob case. The format native_fullscreen is reported as
    // "rewarded_inter", "net" fills both ad_source and ad_network, and the unit is not among the
    // fields.
    EXPECT_EQ(Reports().Events("ad_revenue_sdk").at(0), Json::Parse(R"({
        "play_mode": "beat_normal", "level": 12, "ad_format": "rewarded_inter", "value": 0.25,
        "currency": "USD", "location": "none", "ad_platform": "admob", "ad_source": "net",
        "ad_network": "net", "placement": "none"})"));
}

class TestDeviceThreadsTest : public StandInTest {
protected:
    static constexpr const char* kPath = "/v4/spreadsheets/sheet/values/A1:A100";

    // Set in the constructor because googletest calls SetUp only after it.
    TestDeviceThreadsTest() { options.lockstep = false; }

    TestDeviceSettings Sheet() const { return {server.Url(""), "sheet", "s3cret"}; }

    // The names under which a revenue event and another land once the list has been read.
    std::vector<std::string> NamesWith(const std::string& rows) {
        // The rows come in as JSON text and are pasted into the answer. The answer must be in
        // place before the settings name this server, since loading them leads to the request.
        server.Serve(kPath, R"({"range": "A1:A100", "values": )" + rows + "}");
        UseSettings(Json::From(QorbAnalyticsSettings{.trackingType = Types::TrackingType::Firebase,
                                                     .testDeviceSettings = Sheet()}));
        // The order matters: the settings are loaded, the workers finish and two frames run before
        // an event is logged. An event logged sooner could be named before it is known whether the
        // device is listed.
        Hub::Settings();
        Worker::SettleAll();
        RunFrames(2);
        Hub::LogEvent("ad_impression");
        Hub::LogEvent("ad_impression_native_banner");
        return Reports().EventNames();
    }

    LoopbackServer server;
};

TEST_F(TestDeviceThreadsTest, AListedDeviceMarksItsRevenueEvents) {
    // The id stands in the third row, after a stranger and an empty row, so neither may end the
    // search. Only ad_impression gets the "_test" ending; the native banner event keeps its name.
    EXPECT_THAT(NamesWith(R"([["other"], [], [")" + Device::UniqueId() + R"(", "mine"]])"),
                ElementsAre("ad_impression_test", "ad_impression_native_banner"));
    EXPECT_EQ(server.Requests().at(0).fields.at("key"), "s3cret");
}

// The device is absent, then listed, then absent again. The third round fails if a start keeps the
// answer of the one before.
TEST_F(TestDeviceThreadsTest, EachAppStartReadsTheListAgain) {
    const std::string listed = R"([[")" + Device::UniqueId() + R"("]])";
    for (const std::string& rows : {std::string("[]"), listed, std::string("[]")}) {
        Relaunch();
        const std::size_t before = Reports().EventNames().size();
        const std::vector<std::string> names = NamesWith(rows);
        // Drops the names counted before this round, so just the two events of this start are
        // compared.
        EXPECT_THAT(std::vector(names.begin() + static_cast<std::ptrdiff_t>(before), names.end()),
                    ElementsAre(rows == listed ? "ad_impression_test" : "ad_impression",
                                "ad_impression_native_banner"))
            << rows;
    }
}

TEST_F(TestDeviceThreadsTest, ADeviceWithoutAnIdMatchesNoEmptyCell) {
    options.editor = true;
    Relaunch();
    EXPECT_THAT(NamesWith(R"([[""]])"), ElementsAre("ad_impression", "ad_impression_native_banner"));
    // The one request shows that the list was read, so the plain event name comes from the
    // comparison and not from a skipped fetch.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(TestDeviceThreadsTest, AFailureListsNobodyAndNeverLogsTheKey) {
    // Runs one fetch to its end and checks that the callback comes on the main thread with no ids.
    // The callback writes to a local variable, so the wait has to come before the lambda returns.
    const auto fetch = [this](const TestDeviceSettings& settings) {
        bool answered = false;
        QorbUtils::GetTestDevices(settings, [&](const std::vector<std::string>& ids) {
            EXPECT_TRUE(MainThread::IsCurrent());
            EXPECT_THAT(ids, testing::IsEmpty());
            answered = true;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
    };
    // A usable list under status 403, an error object under status 200 and a string that is cut
    // short. The last two repeat the key, so logging the body would reveal it.
    const std::pair<const char*, int> answers[] = {
        {R"({"values": [["id"]]})", 403}, {R"({"error": "bad key s3cret"})", 200}, {R"("s3cret)", 200}};
    for (const auto& [body, status] : answers) {
        server.Serve(kPath, body, status);
        fetch(Sheet());
    }
    fetch({LoopbackServer::DeadUrl(), "sheet", "s3cret"});
    fetch({});
    // Three bad answers and the dead address make four errors. The blank settings also answer with
    // an empty list but log no such error.
    EXPECT_EQ(Logged(Log::Level::Error, "Failed to fetch test devices: "), 4);
    EXPECT_EQ(Logged("s3cret"), 0);
}

}  // namespace
