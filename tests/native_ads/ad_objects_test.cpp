/*
 * Tests the native ad objects and the Java bridge beneath them against a scripted host. A load
 * goes through a client to the host, whose reports come back through host->proxy; calling the
 * proxy directly plays a report the host would make by itself. Settle lets pending reports arrive
 * before anything is checked, and ArgsOf shows which calls reached the Java side. Single methods
 * or constructors of the host can be made to fail or be replaced. NativeAdThreads turns lockstep
 * off to set listeners and managers against threads that really run side by side.
 */
#include <atomic>
#include <thread>

#include "engine/routine/threads.h"
#include "native_ads/android/client_factory.h"
#include "native_ads/android/result_readers.h"
#include "native_ads/android/utils.h"
#include "native_ads/controllers/compat_ads_manager.h"
#include "native_ads/native_ads_test.h"
#include "native_ads/simulated/client_factory.h"
#include "services/local/java/admob_classes.h"

namespace {

using namespace VSDK::Mediation::AdmobNative::Android;
using testing::ElementsAre;
using testing::ThrowsMessage;

class AdObjects : public NativeAdsTest {
protected:
    template <class Ad>
    static auto Into(std::vector<std::shared_ptr<Ad>>& ads) {
        // Keeps each loaded ad alive in the vector and ignores the error. The vector is held by
        // reference, so it must outlive every report that may still come.
        return [&ads](std::shared_ptr<Ad> ad, const auto&) { ads.push_back(std::move(ad)); };
    }
};

TEST_F(AdObjects, ReportsReachTheMainThreadOnlyWithTheSwitchOn) {
    for (const bool marshalled : {false, true}) {
        NativeMobileAds::RaiseAdEventsOnMainThread = marshalled;
        std::vector<bool> onMainThread;
        NativeBanner::Load("a", {}, {}, [&](auto, auto) { onMainThread.push_back(MainThread::IsCurrent()); });
        Settle();
        // With the switch off, the callback runs on whatever thread the report came from, which is
        // not the main one.
        EXPECT_THAT(onMainThread, ElementsAre(marshalled));
    }
}

TEST_F(AdObjects, EveryLoadReportMakesAnObjectAndEachForwardsUntilDropped) {
    std::vector<std::shared_ptr<NativeBanner>> ads;
    NativeBanner::Load("a", {}, {}, Into(ads));
    Settle();
    // A second report from the same client, with no new load, makes a second ad object.
    host->proxy.Call("onNativeAdLoaded");
    ASSERT_EQ(ads.size(), 2u);

    std::int64_t earned = 0;
    for (const auto& ad : ads) {
        ad->OnAdPaid.Add([&](const AdValue& value) {
            EXPECT_EQ(value.Precision, PrecisionType::Precise);
            EXPECT_EQ(value.CurrencyCode, "EUR");
            earned += value.Value;
        });
    }
    const auto pay = [this](std::int64_t micros) { host->proxy.Call("onPaidEvent", 3, micros, "EUR"); };
    pay(100);
    ads.pop_back();
    pay(10);
    ads.clear();
    pay(1);
    host->proxy.Call("onNativeAdLoaded");
    // The first payment reaches both ads and counts 200, the second reaches the one left and adds
    // 10, and the third reaches none.
    EXPECT_EQ(earned, 210);
    // Once the last ad is dropped, a further load report makes no new object.
    EXPECT_TRUE(ads.empty());
}

TEST_F(AdObjects, AClientWhoseFirstLoadFailedIsStillHeardWhenALaterOneSucceeds) {
    Settings().ads = Ads::NoFill;
    std::vector<std::string> heard;
    NativeFull::Load("a", {}, [&](auto ad, auto error) {
        heard.push_back(ad ? "ad" : error ? "error" : "?");
    });
    Settle();
    // The failed load left no ad object to keep the client alive, yet its callback must still be
    // there to hear this.
    host->proxy.Call("onNativeAdLoaded");
    Settle();
    EXPECT_THAT(heard, ElementsAre("error", "ad"));
}

TEST_F(AdObjects, ABannerShowsOnceUntilHidden) {
    std::vector<std::shared_ptr<NativeBanner>> ads;
    NativeBanner::Load("a", {}, {.Position = NativeBanner::Position::Top}, Into(ads));
    Settle();
    NativeBanner& banner = *ads.at(0);
    banner.Show();
    // Ignored, because the banner is already showing; it has to be hidden before it can be shown
    // expanded.
    banner.Show(true);
    // The banner is 150 high, from 1770 up to the top edge at 1920. The expanded one below must be
    // higher than that.
    EXPECT_EQ(Active("TestAdNativeBanner")->GetTransform().WorldRect(), (Rect{{0, 1770}, {1080, 1920}}));
    banner.Hide();
    banner.Show(true);
    EXPECT_GT(banner.GetBannerHeight(), 150);
    EXPECT_EQ(banner.GetResponseInfo()->GetAdapterResponses().at(0)->AdUnitMapping().at("adUnitId"), "a");
    banner.Hide();
    banner.Destroy();
    banner.Show();
    // Of the four calls to Show, two reach Java: the first, and the one after Hide. The one after
    // Destroy does nothing.
    EXPECT_THAT(ArgsOf("show"), ElementsAre(JavaArgs{}, JavaArgs{true}));
    EXPECT_EQ(Logged("Showing native ad isExpanded: True."), 1);
}

TEST_F(AdObjects, AFailingCollapseSetterDoesNotStopTheBanner) {
    // This option object has no methods at all, so the collapse setter throws when it is called.
    // The error is logged and the client is still built.
    host->Constructor(AndroidSettings::kNativeAdPackage + "BannerOption",
                      [](std::string, int, int, bool, std::string, int) { return MakeHostObject(); });
    host->Constructor(AndroidSettings::kNativeAdPackage + "NativeBannerAd",
                      [](JavaObject, JavaObject, JavaObject) {
                          return MakeHostRecord({{"isReady", true}});
                      });
    EXPECT_TRUE(
        NativeMobileAds::GetClientFactory().BuildNativeBannerClient(NativeBanner::Options())->IsReady());
    EXPECT_EQ(Logged("Error when settings config: no such method: setTimeToEnableCollapse"), 1);
}

TEST_F(AdObjects, AFullScreenAdLogsItsFailuresAndEndsWithoutAClient) {
    std::vector<std::shared_ptr<NativeFull>> ads;
    NativeFull::Load("a", {}, Into(ads));
    Settle();
    NativeFull& full = *ads.at(0);
    // Each method named here throws "broken" when called.
    host->failing = {"show", "loadAd", "destroy"};
    EXPECT_FALSE(full.Show());
    EXPECT_FALSE(full.Reload("b", {}));
    // A failed show or reload leaves the loaded ad as it was, still ready to be shown.
    EXPECT_TRUE(full.CanShowAd());
    full.Destroy();
    // The first Destroy lets go of the client even though the Java call failed. This one finds
    // none and adds no second error line, and the reload after it reports the missing client.
    full.Destroy();
    EXPECT_FALSE(full.Reload("b", {}));
    for (const char* line : {"Error showing ad: broken", "Error reloading ad: broken",
                             "Error destroying ad: broken", "Client is null. Cannot reload ad."}) {
        EXPECT_EQ(Logged(line), 1) << line;
    }
}

TEST_F(AdObjects, ARequestCarriesItsExtrasUnderTheHostsOwn) {
    const JavaObject adapter = MakeHostObject();
    for (const bool gives : {false, true}) {
        host->Constructor(gives ? "Giving" : "Mean", [=] {
            auto builder = std::make_shared<HostObject>();
            builder->Answer("getAdapterClass", adapter);
            builder->Method("buildExtras", [gives](JavaObject map) {
                // Reading "k" back from the map proves that the extras were handed to the builder.
                // The other builder returns a null bundle, which must be left out of the request.
                return gives ? MakeJavaBundle({{"got", map.Call<std::string>("get", "k")}}) : JavaObject();
            });
            return JavaObject(builder);
        });
    }
    Utils::GetAdRequestJavaObject(
        {{"music"}, {{"adw", "no"}, {"x", "y"}}, {{"Mean", {}}, {"Giving", {{"k", "v"}}}}}, "2.1");

    EXPECT_THAT(ArgsOf("addKeyword"), ElementsAre(JavaArgs{"music"}));
    EXPECT_THAT(ArgsOf("setRequestAgent"), ElementsAre(JavaArgs{"bopplet-1.0.0-native-2.1"}));
    const auto bundles = ArgsOf("addNetworkExtrasBundle");
    // One bundle holds the request's own extras and the other comes from "Giving"; "Mean" adds
    // none.
    ASSERT_EQ(bundles.size(), 2u);
    EXPECT_EQ(Utils::GetDictionary(bundles[0][1].As<JavaObject>()),
              (TextMap{{"adw", "true"}, {AndroidSettings::kHostMarker, "1"}, {"x", "y"}}));
    EXPECT_EQ(Utils::GetDictionary(bundles[1][1].As<JavaObject>()), (TextMap{{"got", "v"}}));
    // The adapter's bundle is registered a second time as custom event extras, with the same
    // adapter and the same bundle.
    EXPECT_THAT(ArgsOf("addCustomEventExtrasBundle"), ElementsAre(bundles[1]));
}

TEST_F(AdObjects, ALoadErrorReadsThroughTheBridge) {
    Settings().ads = Ads::NoFill;
    std::optional<LoadAdError> error;
    // The error is copied out and read only after the report is over, so its values must still be
    // available then.
    NativeImmersive::Load("a", {}, {}, [&](auto, auto reported) { error = reported; });
    Settle();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), 3);
    EXPECT_EQ(error->GetMessage(), "No fill.");
    EXPECT_FALSE(error->GetCause());
    // Even without a fill there is a response info to ask; its id is empty, and so is its list of
    // adapters.
    EXPECT_EQ(error->GetResponseInfo().GetResponseId(), "");
    EXPECT_TRUE(error->GetResponseInfo().GetAdapterResponses().empty());
}

TEST_F(AdObjects, FactoriesServeOnlyTheirOwnPlatform) {
    EXPECT_EQ(NativeMobileAds::Instance().client.GetDeviceSafeWidth(), 392);
    EXPECT_THAT([] { NativeMobileAds::MakeClientFactory("Other"); },
                ThrowsMessage<std::runtime_error>("Other type could not be found."));
    options.editor = true;
    // Starts again as the editor within the same process, so a client factory kept from the
    // phone's start would be the wrong one.
    Restart();
    EXPECT_THAT([] { GoogleMobileAdsClientFactory().BuildNativeFullClient(); },
                ThrowsMessage<std::logic_error>("Called BuildNativeFullClient on non-Android runtime"));
    // A start in the editor after a phone's, as a test program makes, is given the editor's clients.
    EXPECT_TRUE(dynamic_cast<VSDK::Mediation::AdmobNative::Simulated::GoogleMobileAdsClientFactory*>(
        &NativeMobileAds::GetClientFactory()));
}

class NativeAdThreads : public NativeAdsTest {
protected:
    NativeAdThreads() { options.lockstep = false; }
};

TEST_F(NativeAdThreads, ListenersComeAndGoWhileAnotherThreadRaises) {
    AdEvent<int> source;
    std::atomic<int> heard = 0;
    source.Add([&](int count) { heard += count; });
    std::jthread raiser([&] {
        for (int i = 0; i < 5000; ++i) source.Raise(1);
    });
    // Each pass links an event to the source and destroys it at once, so raises on the other
    // thread run into listeners being added and removed. These events have no listeners of their
    // own and add nothing to heard.
    for (int i = 0; i < 500; ++i) AdEvent<int>().Forward(source);
    raiser.join();
    // The lasting listener must hear each raise exactly once, whatever came and went beside it.
    EXPECT_EQ(heard, 5000);
}

TEST_F(NativeAdThreads, ManagersComeAndGoWithReportsInFlight) {
    Settings().adAutoCloseSeconds = 0;
    int answers = 0;
    for (int round = 0; round < 60; ++round) {
        auto& manager = SpawnWith<CompatAdsManager>();
        manager.SetNativeBannerIds({"a", "b"});
        manager.SetFullScreenIds({"f"});
        manager.SetNativeBannerTimeInterval(0.01f);
        if (round % 2) manager.UseNativeBannerMultiIds();
        manager.ShowNativeBanner(true);
        manager.ShowNativeFullScreen([&](bool closed) { answers += closed; });
        if (round % 10 == 0) {
            // Every tenth round waits for a full-screen ad to be closed, so that some ads run
            // their whole course. That makes six rounds, 0 to 50, hence the minimum of 6 at the
            // end.
            for (const int before = answers; answers == before; std::this_thread::yield()) RunFrames();
        }
        // Runs between 0 and 6 frames, so that the manager is destroyed at different stages of its
        // loads.
        RunFrames(round % 7);
        manager.GetObject().Destroy();
    }
    // Frames and workers can each give the other more to do, so they take turns several times
    // before the screen is checked.
    for (int i = 0; i < 4; ++i) {
        RunFrames();
        Worker::SettleAll();
    }
    RunFrames();
    EXPECT_GE(answers, 6);
    // An ad still showing here would be one that outlived its destroyed manager.
    EXPECT_FALSE(Active("TestAdNativeBanner"));
    EXPECT_FALSE(Active("TestAdNativeFullScreen"));
}

}  // namespace
