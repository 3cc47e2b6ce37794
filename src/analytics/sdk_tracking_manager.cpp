/*
 * Passes events, user properties and revenue to the registered adapters and remembers the
 * location, level and play mode that later events carry. Nearly everything goes through Ready,
 * whose first call makes the state and sets it up from the settings, so callers need no start
 * call. Events pass through Dispatch, which settles the name and gives each adapter its turn. Ad
 * revenue goes to the attribution adapters first and then, if the settings ask for it, comes back
 * through LogEvent as ordinary events.
 */
#include "analytics/sdk_tracking_manager.h"

#include <algorithm>
#include <charconv>

#include "analytics/analytics_settings.h"
#include "analytics/qorb_utils.h"
#include "analytics/sdk_adapters.h"
#include "analytics/session_tracker.h"
#include "engine/assets/resources.h"
#include "engine/platform/preferences.h"
#include "engine/process_state.h"
#include "engine/routine/calendar.h"
#include "remote/vantrel_logger.h"

namespace VantrelSDK::Runtime::Analytics {
namespace {

// Gives each adapter its turn, whatever those before it throw.
void CallEach(const auto& adapters, const auto& call, void (*report)(const std::string& reason)) {
    // The index and the fresh size keep the loop valid if an adapter adds another during its call;
    // the new one then gets its turn too.
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        try {
            call(*adapters[i]);
        } catch (const std::exception& error) {
            report(error.what());
        }
    }
}

// Accepts a whole decimal integer or nothing. "12" gives 12 and "" gives 0, while "12a" throws
// because parsing stops before the end. A leading blank or plus sign and a number too large for
// int throw as well.
int ParseLevel(const std::string& text) {
    int level = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, level);
    if (!text.empty() && (error != std::errc() || stop != end)) {
        throw std::invalid_argument("the level \"" + text + "\" is no integer");
    }
    return level;
}

// A failure is only logged, so the set-up goes on to the attribution adapter. A type other than
// these two adds nothing.
void AddTrackingAdapterOf(const QorbAnalyticsSettings& settings) {
    if (settings.GetTrackingType() == Types::TrackingType::Firebase) {
        try {
            VantrelLogger::LogColor("green", "Firebase tracking enabled");
            TrackingManager::AddAdapter(std::make_shared<Adapters::FirebaseTrackingAdapter>(&settings));
        } catch (const std::exception& error) {
            VantrelLogger::Log("Error init firebase tracking:", error.what());
        }
    } else if (settings.GetTrackingType() == Types::TrackingType::AppMetrica) {
        try {
            // The constructor already runs Init, so making the adapter has to stay inside the try.
            TrackingManager::AddAdapter(std::make_shared<Adapters::AppMetricaAdapter>(&settings));
            VantrelLogger::LogColor("green", "AppMetrica tracking enabled");
        } catch (const std::exception& error) {
            Log::Error("Error initializing AppMetrica: {}", error.what());
        }
    }
}

// AppsFlyer's adapter comes from AppsFlyerInitializer instead.
void AddMmpAdapterOf(const QorbAnalyticsSettings& settings) {
    if (settings.GetMmpType() != Types::MmpType::AirBridge) return;
    try {
        TrackingManager::AddMmpAdapter(std::make_shared<Adapters::AirBridgeAdapter>(&settings));
        VantrelLogger::LogColor("green", "AirBridge tracking enabled");
    } catch (const std::exception& error) {
        Log::Error("Error initializing AirBridge: {}", error.what());
    }
}

}  // namespace

// What the dispatcher remembers between calls. The header only declares it, so its members can
// change without touching the header.
struct TrackingManager::State {
    std::optional<QorbAnalyticsSettings> _settings;
    std::vector<std::shared_ptr<TrackingAdapter>> Adapters;
    std::vector<std::shared_ptr<MmpAdapter>> MmpAdapters;
    // An empty optional means that no screen was set yet, which differs from a screen with an
    // empty name.
    Text _location;
    Text _prelocation;
    int level = 0;
    Text playMode;
    Text buttonName;
    std::string _googleAdvertisingId;
    // Turned on by the answer to SetTestDevice and not turned off again. Revenue events sent
    // before that answer keep their plain names.
    bool _isTestDevice = false;
};

TrackingManager::State& TrackingManager::Ready() {
    // Each engine sets the dispatcher up again at its first use, as an app start would.
    static Fresh<std::optional<State>> state;
    if (!*state) {
        // Made first, because the set-up uses the dispatcher too.
        state->emplace();
        // If this throws, the state is already there, so the next call goes on without a second
        // set-up.
        SetUp();
    }
    return **state;
}

void TrackingManager::SetUp() {
    VantrelLogger::LogColor("green", "Init tracking manager");
    const QorbAnalyticsSettings* settings = Settings();
    if (!settings) {
        AddAdapter(std::make_shared<Adapters::DummyTrackingAdapter>());
        VantrelLogger::LogWarning(
            "Analytics Settings is not initialized.\n"
            "Please open settings file in menu Vantrel\\Analytics\\Settings...");
        // Without settings there is neither an attribution adapter nor a test-device check.
        return;
    }
    AddTrackingAdapterOf(*settings);
    AddMmpAdapterOf(*settings);
    SetTestDevice();
}

const QorbAnalyticsSettings* TrackingManager::Settings() {
    auto& settings = Ready()._settings;
    // A found resource is kept for later calls. A miss leaves the optional empty, so the next call
    // looks again.
    if (!settings) settings = Resources::Find<QorbAnalyticsSettings>("VantrelAnalyticsSettings");
    // The pointer leads into the state, so the caller must not delete it.
    return settings ? &*settings : nullptr;
}

void TrackingManager::AddAdapter(std::shared_ptr<TrackingAdapter> adapter) {
    auto& adapters = Ready().Adapters;
    // This compares pointers: it refuses the same object twice, but not a second object of the
    // same class.
    if (std::ranges::count(adapters, adapter) > 0) {
        Log::Error("Adapter already added");
    } else {
        adapters.push_back(std::move(adapter));
    }
}

void TrackingManager::AddMmpAdapter(std::shared_ptr<MmpAdapter> adapter) {
    auto& adapters = Ready().MmpAdapters;
    if (adapters.empty()) {
        adapters.push_back(std::move(adapter));
    } else if (const MmpAdapter& held = *adapters.front(); typeid(held) == typeid(*adapter)) {
        throw std::logic_error("Adapter already added");
    }
}

// On a test device "ad_impression" becomes "ad_impression_test", while an event that is not in
// this list gets no suffix. The names are compared before WithoutBlanks runs, so they must match
// exactly as the caller wrote them.
std::string TrackingManager::NormalizeEventName(std::string eventName) {
    const bool isRevenue = eventName == "ad_impression" || eventName == "ad_impression_mediation" ||
                           eventName == "ad_impression_admob" || eventName == "ad_revenue_sdk";
    if (Ready()._isTestDevice && isRevenue) eventName += "_test";
    return WithoutBlanks(std::move(eventName));
}

// The pack is empty or holds one parameter object, and so picks the adapter's matching LogEvent
// overload. The name is settled once before the loop, so all adapters receive the same one.
void TrackingManager::Dispatch(const std::string& eventName, const auto&... parameters) {
    const std::string name = NormalizeEventName(eventName);
    CallEach(
        Ready().Adapters, [&](TrackingAdapter& adapter) { adapter.LogEvent(name, parameters...); },
        [](const std::string& reason) {
            VantrelLogger::Log(Log::Level::Error, "Error when sending analytic event: " + reason);
        });
}

void TrackingManager::LogEvent(const std::string& eventName) {
    Dispatch(eventName);
}

void TrackingManager::LogEvent(const std::string& eventName, const TrackingParams& parameters) {
    Dispatch(eventName, parameters);
}

void TrackingManager::LogEvent(const std::string& eventName, TrackingList parameters) {
    Dispatch(eventName, parameters);
}

void TrackingManager::LogMmpEvent(const std::string& eventName) {
    // The name goes out as given, without the changes that Dispatch makes.
    for (const auto& adapter : Ready().MmpAdapters) adapter->LogEvent(eventName);
}

// Copies two properties into the state so that later revenue events can carry them:
// "current_level" with "12" makes Level() return 12. Other keys change nothing here.
void TrackingManager::NoteUserProperty(const std::string& key, const std::string& value) {
    if (key == "current_play_mode") SetPlayMode(value);
    if (key == "current_level") SetLevel(ParseLevel(value));
}

void TrackingManager::SetUserProperty(Types::UserPropertyKey key, const std::string& value) {
    const std::string name = EnumName(key);
    // Stands before and outside CallEach, so a bad level throws to the caller before any adapter
    // has seen the property.
    NoteUserProperty(name, value);
    CallEach(
        Ready().Adapters, [&](TrackingAdapter& adapter) { adapter.SetUserProperty(name, value); },
        [](const std::string& reason) {
            VantrelLogger::Log(Log::Level::Error, "Error when setting user properties: " + reason);
        });
}

void TrackingManager::SetUserProperty(const std::string& key, const std::string& value) {
    NoteUserProperty(key, value);
    // An adapter that throws here keeps the property from those after it.
    for (const auto& adapter : Ready().Adapters) adapter->SetUserProperty(key, value);
}

// Goes to the attribution adapters only; unlike ad revenue, a purchase causes no event here.
void TrackingManager::TrackIAPRevenue(double revenue, const std::string& currencyCode,
                                      const std::string& productId, const std::string& transactionId,
                                      const std::string& receipt) {
    CallEach(
        Ready().MmpAdapters,
        [&](MmpAdapter& adapter) {
            adapter.TrackIAPRevenue(revenue, currencyCode, productId, transactionId, receipt);
        },
        [](const std::string& reason) {
            VantrelLogger::LogWarning("Send tracking iap revenue error: " + reason);
        });
}

void TrackingManager::TrackAdRevenue(AdNetworkType adMediation, AdTypes adFormat, double revenue,
                                     const std::string& adNetwork, const std::string& currency,
                                     const std::string& adUnit, const std::string& /*placementName*/) {
    // Worked out once, so the attribution adapters and the events below name the format alike.
    const std::string format = GetAdFormat(adFormat);
    CallEach(
        Ready().MmpAdapters,
        [&](MmpAdapter& adapter) {
            adapter.TrackAdRevenue(adMediation, format, revenue, adNetwork, currency, adUnit);
        },
        [](const std::string& reason) {
            VantrelLogger::LogWarning("Send tracking ad revenue error: " + reason);
        });
    // The attribution adapters have had the revenue by now, whatever the settings say. Only the
    // events below depend on the switch, and a build without settings sends none of them.
    if (!Settings() || !Settings()->UseCostCenter) return;

    TrackingAdRevenueCostcenter(adMediation, format, revenue, adNetwork, currency, "none");
    const auto impression = [&](AdImpressionCostCenterType type) {
        TrackingAdImpressionCostCenter(type, adMediation, format, adNetwork, currency, revenue);
    };
    // The two tests sort by mediation: ironSource counts only as Mediation, admob and pubscale
    // only as Admob, and other networks pass both.
    if (adMediation != AdNetworkType::ironSource) impression(AdImpressionCostCenterType::Admob);
    if (adMediation != AdNetworkType::admob && adMediation != AdNetworkType::pubscale) {
        impression(AdImpressionCostCenterType::Mediation);
    }
}

// Two native formats are reported under the name of another format: native_fullscreen as
// "rewarded_inter" and native_banner as "banner". The rest keep their enum names.
std::string TrackingManager::GetAdFormat(AdTypes adFormat) {
    if (adFormat == AdTypes::native_fullscreen) return "rewarded_inter";
    return adFormat == AdTypes::native_banner ? "banner" : EnumName(adFormat);
}

void TrackingManager::TrackingAdRevenueCostcenter(AdNetworkType adMediation, const std::string& adFormat,
                                                  double revenue, const std::string& adNetwork,
                                                  const std::string& currency,
                                                  const std::string& placementName) {
    // Play mode and level are read from the state at this moment, so they must be set before the
    // revenue that they should describe is reported.
    LogEvent(TrackingEvent::ad_revenue_sdk, AdRevenueParameters({.playMode = PlayMode(),
                                                                 .level = Level(),
                                                                 .adFormat = adFormat,
                                                                 .revenue = revenue,
                                                                 .currency = currency,
                                                                 .adMediation = adMediation,
                                                                 .adNetwork = adNetwork,
                                                                 .placement = placementName}));
}

TrackingParams TrackingManager::AdRevenueParameters(const AdRevenue& paid) {
    // The location comes from the state and not from the argument, and the one network name fills
    // both ad_source and ad_network.
    return {{"play_mode", paid.playMode},      {"level", paid.level},         {"ad_format", paid.adFormat},
            {"value", paid.revenue},           {"currency", paid.currency},   {"location", Location()},
            {"ad_platform", paid.adMediation}, {"ad_source", paid.adNetwork}, {"ad_network", paid.adNetwork},
            {"placement", paid.placement}};
}

void TrackingManager::TrackingAdImpressionCostCenter(AdImpressionCostCenterType type,
                                                     const TrackingValue& adMediation,
                                                     const TrackingValue& adFormat,
                                                     const std::string& adNetwork,
                                                     const std::string& currency, double revenue) {
    using enum AdImpressionCostCenterType;
    // Relies on OnlyImpression being declared first and All last. A number cast from outside that
    // range sends nothing.
    if (type < OnlyImpression || type > All) return;
    const TrackingParams parameters =
        ImpressionParameters(adMediation, adFormat, adNetwork, currency, revenue);
    // Sent for every type that passes the test above. Mediation and Admob each add one event of
    // their own, and All adds both, which makes three.
    LogEvent(TrackingEvent::ad_impression, parameters);
    if (type == Mediation || type == All) LogEvent(TrackingEvent::ad_impression_mediation, parameters);
    if (type == Admob || type == All) LogEvent(TrackingEvent::ad_impression_admob, parameters);
}

TrackingParams TrackingManager::ImpressionParameters(const TrackingValue& adMediation,
                                                     const TrackingValue& adFormat,
                                                     const std::string& adNetwork,
                                                     const std::string& currency, double revenue) {
    return {{"ad_platform", adMediation}, {"ad_source", adNetwork}, {"ad_network", adNetwork},
            {"ad_format", adFormat},      {"currency", currency},   {"value", revenue}};
}

// The reference leads into the state, so it shows the new screen after the next SetLocation. Copy
// the text to keep the old one.
const TrackingManager::Text& TrackingManager::Location() {
    return Ready()._location;
}

const TrackingManager::Text& TrackingManager::Prelocation() {
    return Ready()._prelocation;
}

void TrackingManager::SetLocation(Text location) {
    // The old location moves to _prelocation as the new one takes its place: after "home" and then
    // "shop", Prelocation() is "home". Setting "shop" once more makes both "shop".
    Ready()._prelocation = std::exchange(Ready()._location, std::move(location));
}

int TrackingManager::Level() {
    return Ready().level;
}

void TrackingManager::SetLevel(int level) {
    Ready().level = level;
}

const TrackingManager::Text& TrackingManager::PlayMode() {
    return Ready().playMode;
}

void TrackingManager::SetPlayMode(Text playMode) {
    Ready().playMode = std::move(playMode);
}

const TrackingManager::Text& TrackingManager::ButtonName() {
    return Ready().buttonName;
}

void TrackingManager::SetButtonName(Text buttonName) {
    Ready().buttonName = std::move(buttonName);
}

int TrackingManager::Session() {
    return Preferences::GetInt(SessionTracker::SessionCountKey);
}

int TrackingManager::ActiveDays() {
    const auto firstOpen = DateTime::Parse(Preferences::GetString(SessionTracker::FirstOpenDateKey));
    // Date() drops the time of day, so the count follows calendar days: a first start at 23:00
    // counts as one day at 08:00 the next morning. A stored date that cannot be parsed gives 0.
    return firstOpen ? Calendar::Now().DaysSince(firstOpen->Date()) : 0;
}

int TrackingManager::HourOfDay() {
    // The format gives two digits, and stoi reads them in base ten, so "08" is 8 and not a bad
    // octal number.
    return std::stoi(Calendar::Now().Format("%H"));
}

int TrackingManager::DayOfWeek() {
    return Calendar::Now().DayOfWeek();
}

int TrackingManager::DayOfYear() {
    // The day comes padded to three digits, so "045" is read as 45.
    return std::stoi(Calendar::Now().Format("%j"));
}

int TrackingManager::Year() {
    return std::stoi(Calendar::Now().Format("%Y"));
}

// The values are read during this call, so the session count and the first-open date must be
// stored before it. The enum overload logs an adapter's failure, so the remaining properties still
// go out.
void TrackingManager::InitSession() {
    SetUserProperty(Types::UserPropertyKey::session_in_day, std::to_string(Session()));
    SetUserProperty(Types::UserPropertyKey::week_day, std::to_string(DayOfWeek()));
    SetUserProperty(Types::UserPropertyKey::session, std::to_string(Session()));
    SetUserProperty(Types::UserPropertyKey::active_day, std::to_string(ActiveDays()));
}

void TrackingManager::SetTestDevice() {
    // SetUp comes here only with settings, but the method is public and can be called without
    // them.
    if (!Settings()) return;
    try {
        Ready()._googleAdvertisingId = QorbUtils::GetGoogleAdvertisingId();
    } catch (const std::exception& error) {
        Log::Warning("No advertising id: {}", error.what());
        // Without an id no cell could match, so the list is not requested. In the editor the id is
        // empty but nothing throws, so the list is still requested there.
        return;
    }
    // The lambda captures nothing and looks the state up when the answer arrives, so it holds no
    // reference while the request runs.
    QorbUtils::GetTestDevices(Settings()->testDeviceSettings, [](const std::vector<std::string>& listed) {
        const std::string& id = Ready()._googleAdvertisingId;
        // A device without an id must not match an empty cell.
        if (!id.empty() && std::ranges::count(listed, id) > 0) Ready()._isTestDevice = true;
    });
}

}  // namespace VantrelSDK::Runtime::Analytics
