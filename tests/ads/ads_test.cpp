/*
 * Starts the game's ad objects for a test and gives it helpers to play input, request ads and read
 * the reported states. The constructor loads the service answers and the settings, a test may
 * change them, and Launch passes them on and waits for the ads config.
 */
#include "ads_test.h"

#include <iostream>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "player/game_data.h"
#include "scenes/ads/ad_objects.h"
#include "scenes/kept/reporting_objects.h"

namespace {

constexpr const char* kNativeRecords[] = {"NativeAdFullConfig", "NativeBannerConfig",
                                          "NativeImmersiveConfig"};

Json AllAds() {
    return Json::Parse(Files::Read(Resources::Path("services/all-ads.json")));
}

}  // namespace

void AdEventLog::OnCreate() {
    RegisterListener(this, EventID::ShowToast, &AdEventLog::OnToast);
    RegisterListener(this, EventID::BannerShowing, &AdEventLog::OnBanner);
}

AdsTest::AdsTest() : services(AllAds()), settings(Resources::Load<Json>("VantrelSettings")) {
    // An empty record replaces each native one. UseNativeAds restores them from the file and has
    // to run before Launch, which copies services into text.
    for (const char* record : kNativeRecords) services["remoteConfig"][record] = Json::Members();
}

void AdsTest::UseNativeAds() {
    Json all = AllAds();
    for (const char* record : kNativeRecords) services["remoteConfig"][record] = all["remoteConfig"][record];
}

void AdsTest::Launch() {
    Resources::Override("VantrelSettings", settings);
    Relaunch(services.Dump());
    // After Relaunch, since each engine start empties the provided services, and before the ad
    // objects, which would otherwise start with the service to be replaced.
    BeforeObjects();
    Scenes::KeptRoot().AddChild("Kept", [this](Object& kept) {
        kept.AddChild("GameData").Add<GameData>();
        heard = kept.Add<AdEventLog>();
        AddReportingObjects(kept);
        AddAdObjects(kept);
    });
    api = API::Instance();
    ASSERT_TRUE(RunUntil([] { return *API::adsConfigLoaded; }));
    RunSeconds(1);
}

void AdsTest::Play(std::initializer_list<std::string_view> lines) {
    Driver driver(*engine, std::cout);
    for (const std::string_view line : lines) driver.RunLine(line);
    RunFrames(5);
}

const AdsTest::Answers& AdsTest::AskInterstitial(bool withInterval, bool checkWithLevel) {
    // A deque does not move its elements when it grows at the end, so the references held by
    // earlier callbacks and by the test stay valid. The list stays empty until an answer comes,
    // and a second answer would show as a second element.
    Answers& answers = answers_.emplace_back();
    api->ShowFull([&answers](bool shown) { answers.push_back(shown); },
                  AnalyticID::LocationTracking::gameplay, {}, withInterval, checkWithLevel);
    return answers;
}

const AdsTest::Answers& AdsTest::AskReward() {
    Answers& answers = answers_.emplace_back();
    api->ShowReward([&answers](bool earned) { answers.push_back(earned); },
                    TrackingManagerCustom::ButtonName::BtnAdsTutMix);
    return answers;
}

AdsTest::Texts AdsTest::States(std::string_view format, std::string_view mediation) {
    Texts states;
    for (Json& event : Reports().Events("ads")) {
        if (event["ad_format"].AsString() == format && event["mediation"].AsString() == mediation) {
            states.push_back(event["ad_state"].AsString());
        }
    }
    return states;
}
