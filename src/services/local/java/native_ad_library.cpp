/*
 * Defines the native-ad classes a client can construct by name, and the ads behind them.
 * DefineNativeAdLibrary registers the constructors; each makes an options object or an ad that
 * binds its Java methods to a test ad. Calls from the client change or show that test ad, while
 * results go back as callbacks through the LibraryReporter. The ads made for one host share a
 * single worker thread, which keeps their reports in order.
 */
#include "services/local/java/native_ad_library.h"

#include "engine/platform/screen.h"
#include "services/local/java/admob_classes.h"
#include "services/local/java/library_ad.h"
#include "services/local/java/local_java_host.h"
#include "services/local/test_ads/test_ad_look.h"
#include "services/local/test_ads/test_ad_stage.h"

namespace {

using Text = const std::string&;
using Handle = const JavaObject&;

// Banners span the screen, so only the vertical part of a gravity counts.
float LevelOf(Text gravity) {
    // Gives 0 for the bottom edge, 1 for the top and 0.5 for any other text, the middle.
    return gravity.starts_with("bottom") ? 0 : gravity.starts_with("top") ? 1 : 0.5f;
}

// There is one template, and every banner can expand.
struct BannerOptions : HostObject {
    BannerOptions(Text position, int height) {
        layout.level = LevelOf(position);
        // A height of zero or less means the default one.
        layout.height = height > 0 ? static_cast<float>(height) : TestAdLook::kBannerHeight;
        Method("setTimeToEnableCollapse",
               [this](int seconds) { layout.collapseDelay = static_cast<float>(seconds); });
        Method("setCollapseButtonHideBanner", [this](bool hides) { collapseHides = hides; });
    }

    TestAdLayout layout;
    bool collapseHides = false;
};

// What both banners do alike. The options are copied during construction, so changing them
// afterwards has no effect on a banner already made.
class Banner : public LibraryAd {
protected:
    Banner(LibraryReporter reporter, const BannerOptions& options)
        : LibraryAd(TestAdFormat::NativeBanner, std::move(reporter), "onAdDismissed") {
        ad_->SetLayout(options.layout);
        // The callback belongs to the ad it refers to, so the reference is good whenever it runs.
        // It must not capture this: the ad can outlive the banner on its way to the main thread.
        // Collapsing comes before hiding, so onViewUpdated is still reported for a banner on
        // screen.
        ad_->onCollapsePressed = [&ad = *ad_, report = report_, hides = options.collapseHides] {
            SetExpanded(ad, report, false);
            if (hides) ad.Hide();
        };
        Method("show", [this] { ad_->Show(); });
        // The size is set before showing, so a banner that was not on screen appears in the right
        // state and no onViewUpdated is sent.
        Method("show", [this](bool expanded) {
            SetExpanded(*ad_, report_, expanded);
            ad_->Show();
        });
        Method("setCloseButtonVisible", [this](bool visible) {
            ChangeLayout([&](auto& layout) { layout.collapseButton = visible; });
        });
        Method("isCloseButtonVisible", [this] { return ad_->Layout().collapseButton; });
        Method("isReady", [this] { return ad_->IsLoaded(); });
        Method("updatePosition", [this](Text gravity) {
            ChangeLayout([&](auto& layout) { layout.level = LevelOf(gravity); });
        });
    }

    // The two banners have their own names for these.
    void NameStateMethods(const char* isShowing, const char* isExpanded, const char* setExpanded) {
        Method(isShowing, [this] { return ad_->IsShowing(); });
        Method(isExpanded, [this] { return ad_->Layout().expanded; });
        Method(setExpanded, [this](bool expanded) { SetExpanded(*ad_, report_, expanded); });
    }

    // Loads again under the names onRefresh and onRefreshFailed. The id is stored at once, before
    // the result is known, and a copy travels with the callback so that the report names the unit
    // it was asked for.
    void Refresh(Text adUnitId) {
        adUnitId_ = adUnitId;
        ad_->Load([report = report_, adUnitId](const std::optional<LoadAdError>& error) {
            if (error) {
                report("onRefreshFailed", {MakeJavaAdError(*error)});
            } else {
                report("onRefresh", {adUnitId});
            }
        });
    }

private:
    static void SetExpanded(TestAd& ad, const LibraryReporter& report, bool expanded) {
        TestAdLayout layout = ad.Layout();
        // The exchange writes the new state into the copy and compares the old one. If nothing
        // changes, the ad keeps its layout and no report goes out. A hidden ad takes the new state
        // silently.
        if (std::exchange(layout.expanded, expanded) == expanded) return;
        ad.SetLayout(layout);
        if (ad.IsShowing()) report("onViewUpdated");
    }
};

class SingleIdBanner : public Banner {
public:
    SingleIdBanner(LibraryReporter reporter, const BannerOptions& options)
        : Banner(std::move(reporter), options) {
        NameStateMethods("isShow", "getExpanded", "setExpanded");
        // A loaded banner is available only under the id it was last asked to load or refresh.
        Method("isAdAvailable", [this](Text adUnitId) { return ad_->IsLoaded() && adUnitId == adUnitId_; });
        Method("loadAd", [this](Text adUnitId, Handle /*request*/) { Load(adUnitId); });
        Method("refreshAd", [this](Text adUnitId, Handle /*request*/) { Refresh(adUnitId); });
        Method("getHeight", [this] {
            return static_cast<int>(ad_->Layout().expanded ? TestAdLook::kExpandedHeight
                                                           : ad_->Layout().height);
        });
    }
};

// Its refreshes take turns with the two ad units.
class MultiIdBanner : public Banner {
public:
    MultiIdBanner(LibraryReporter reporter, const BannerOptions& options)
        : Banner(std::move(reporter), options) {
        NameStateMethods("isVisible", "isExpanded", "setExpand");
        // Only the first unit is loaded now; the second waits in otherId_ for the first refresh.
        Method("loadAds", [this](Text first, Text second, Handle /*request*/) {
            otherId_ = second;
            Load(first);
        });
        // Swaps the two ids. After loadAds with A and B, the first refresh stores A in otherId_
        // and loads B, the next stores B and loads A. The exchange has to finish before Refresh
        // overwrites adUnitId_, and it does, as it is the argument.
        Method("refreshAds", [this](Handle /*request*/) { Refresh(std::exchange(otherId_, adUnitId_)); });
        Method("useFakeCollapseButton", [this](bool use) { fakeCollapseButton_ = use; });
        Method("canUseFakeCollapseButton", [this] { return fakeCollapseButton_; });
        Method("useMultipleExpanded", [](bool) {});
    }

private:
    std::string otherId_;
    bool fakeCollapseButton_ = false;
};

class FullScreenAd : public LibraryAd {
public:
    explicit FullScreenAd(LibraryReporter reporter)
        : LibraryAd(TestAdFormat::NativeFullScreen, std::move(reporter), "onAdClosed") {
        Method("isAdAvailable", [this] { return ad_->IsLoaded(); });
        Method("loadAd", [this](Text adUnitId, Handle /*request*/) { Load(adUnitId); });
        Method("show", [this] { ad_->Show(); });
        // The test ad counts in seconds, so 1500 becomes 1.5.
        Method("showDelay",
               [this](std::int64_t milliseconds) { ad_->Show(static_cast<float>(milliseconds) / 1000); });
        Method("isShow", [this] { return ad_->IsShowing(); });
        Method("startCountdown", [this] { ad_->StartCountdown(); });
    }
};

struct ImmersiveOptions : HostObject {
    ImmersiveOptions() {
        Method("setRefreshInterval", [this](float seconds) { refreshInterval = seconds; });
    }

    // Zero leaves the automatic refresh off.
    float refreshInterval = 0;
};

// Reloads the ad at a steady interval by arranging one step at a time. A hidden ad skips its
// reload but keeps the timer going, so refreshing resumes once it is shown. The chain ends when
// the ad dies or there is no stage, and does not begin for an interval of zero or less. The reload
// has no handler, so the client hears nothing of it.
void KeepRefreshing(TestAd& ad, float interval) {
    TestAdStage* stage = TestAdStage::Get();
    if (!stage || interval <= 0) return;
    stage->After(interval, ad.WhileAlive([&ad, interval] {
        if (ad.IsShowing()) ad.Load(nullptr);
        KeepRefreshing(ad, interval);
    }));
}

class ImmersiveAd : public LibraryAd {
public:
    ImmersiveAd(LibraryReporter reporter, const ImmersiveOptions& options)
        : LibraryAd(TestAdFormat::Immersive, std::move(reporter), "onAdClosed") {
        KeepRefreshing(*ad_, options.refreshInterval);
        Method("loadAd", [this](Text adUnitId, Handle /*request*/) { Load(adUnitId); });
        Method("refreshAd", [this](Text /*adUnitId*/, Handle /*request*/) { ad_->Load(nullptr); });
        Method("show", [this](Text layout) { Show(layout); });
        Method("isShowing", [this] { return ad_->IsShowing(); });
        Method("getLayout", [this] { return layout_; });
        // Moves the centre only: the present size, already in world units, is passed on without
        // conversion.
        Method("updatePosition", [this](int x, int y) { Place(x, y, ad_->Layout().place.Size()); });
        Method("updatePosition",
               [this](int x, int y, int width, int height) { Place(x, y, FromPixels(width, height)); });
        // Placed before it is shown, so it does not appear at the old position first.
        Method("updatePositionAndShow", [this](Text layout, int x, int y, int width, int height) {
            Place(x, y, FromPixels(width, height));
            Show(layout);
        });
    }

private:
    static Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Screen pixels divided by the pixel scale give world units: at a scale of 2, a width of 300
    // pixels becomes 150.
    static Vec2 FromPixels(int width, int height) { return ToVec2(width, height) / Screen::PixelScale(); }

    // The centre comes in screen pixels from the top left, as on a device; the size is in world units.
    void Place(int x, int y, Vec2 size) {
        const Vec2 centre = Screen::FromWindow(ToVec2(x, y));
        // Turns centre and size into two opposite corners. A centre of (100, 50) with size (40,
        // 20) gives (80, 40) and (120, 60).
        ChangeLayout([&](auto& layout) { layout.place = {centre - size / 2, centre + size / 2}; });
        report_("onViewUpdated");
    }

    // The layout name is only remembered for getLayout; it does not change how the test ad looks.
    void Show(Text layout) {
        layout_ = layout;
        ad_->Show();
    }

    std::string layout_;
};

}  // namespace

void DefineNativeAdLibrary(LocalJavaHost& host) {
    // The constructors and every reporter share ownership, so the thread lasts as long as anything
    // can still post to it.
    const auto thread = std::make_shared<Worker>();
    const auto define = [&host](const char* name, auto constructor) {
        host.Constructor(AndroidSettings::kNativeAdPackage + name, constructor);
    };
    // Has no members, but must exist so that FindClass can give the interface that MakeProxy asks
    // for.
    host.Define(AndroidSettings::kNativeAdPackage + "NativeAdCallback");

    define("BannerOption", [](Text position, int, int height, bool, Text, int) {
        return MakeHostObject<BannerOptions>(position, height);
    });
    define("NativeBannerAd", [thread](Handle /*activity*/, Handle callback, Handle options) {
        return MakeHostObject<SingleIdBanner>(LibraryReporter{thread, callback},
                                              HostCast<BannerOptions>(options));
    });
    // Takes eight arguments where the other constructor takes three, which is how the two are told
    // apart. The options can be a temporary because the banner copies what it needs.
    define("NativeBannerAd",
           [thread](Handle /*activity*/, Handle callback, Text position, int, int height, bool, Text, int) {
               return MakeHostObject<SingleIdBanner>(LibraryReporter{thread, callback},
                                                     BannerOptions(position, height));
           });

    define("NativeMultiIdBannerConfig", [](Text position, int height, Text, int) {
        return MakeHostObject<BannerOptions>(position, height);
    });
    define("NativeMultiIdBanner", [thread](Handle /*activity*/, Handle callback, Handle config) {
        return MakeHostObject<MultiIdBanner>(LibraryReporter{thread, callback},
                                             HostCast<BannerOptions>(config));
    });

    define("NativeFullScreenAd", [thread](Handle /*activity*/, Handle callback) {
        return MakeHostObject<FullScreenAd>(LibraryReporter{thread, callback});
    });

    define("NativeImmersiveOptions",
           [](int /*adChoicePosition*/) { return MakeHostObject<ImmersiveOptions>(); });
    // HostCast throws if the client passes options of another class, such as a banner's.
    define("NativeImmersiveAd", [thread](Handle /*activity*/, Handle callback, Handle options) {
        return MakeHostObject<ImmersiveAd>(LibraryReporter{thread, callback},
                                           HostCast<ImmersiveOptions>(options));
    });
}
