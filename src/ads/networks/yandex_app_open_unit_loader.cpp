/*
 * Drives one app-open unit through loading, showing and disposal, and reports each stage. A
 * request starts a load, and a failure requests again until the series of attempts is used up. A
 * loaded ad is held until it is shown; dismissal or a failed show destroys it, after which another
 * may be requested. The loading flag keeps loads from overlapping, and the attempt counter is
 * shared by all the paths that request. Showing and dismissal both restart the manager's interval.
 */
#include "ads/networks/yandex_app_open_unit_loader.h"

#include <charconv>
#include <cmath>

#include "ads/ad_reports.h"
#include "ads/ad_types.h"
#include "ads/networks/yandex_app_open_manager.h"
#include "engine/assets/json.h"
#include "engine/platform/log.h"
#include "services/services.h"
#include "services/yandex_service.h"

namespace {

using Tracking = TrackingManagerCustom;

constexpr auto kFormat = Tracking::AdFormatTracking::app_open;
constexpr auto kMediation = Tracking::AdMediation::yandex;
constexpr const char* kNetwork = "yandex";
// Goes with the revenue read from revenueUSD, so the two must change together.
constexpr const char* kCurrency = "USD";

void Report(Tracking::AdState state) {
    ReportAdState(kFormat, state, kMediation, kNetwork);
}

// Whatever the device's language, the forms read are a sign, digits with a point for the fraction (".5" and
// "5." too) and an exponent ("1.5e-3"), with blanks around. Anything else reads as 0: commas, group
// separators, hex, infinities, NaN, a second sign or other text after the number.
double ParseDecimal(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    // from_chars takes a minus only.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so "1,5" ends at the comma and gives
    // 0. It does accept "inf" and "nan", which isfinite turns away. For a number out of range,
    // such as "1e999", it leaves value at 0.
    return std::from_chars(text.data(), end, value).ptr == end && std::isfinite(value) ? value : 0;
}

}  // namespace

// The placement is set before the first LogStep, which prints it. The loader's events are
// subscribed before the first request so that its answer is not missed.
void YandexAppOpenUnitLoader::InitAppOpen(std::string ID, int maxTimeLoadAppOpen, AdPlace placement) {
    AD_UNIT_ID = std::move(ID);
    _maxTimeLoadAppOpen = maxTimeLoadAppOpen;
    _placement = placement;
    LogStep(fmt::format(" InitAppOpen: ID:{} MaxTime:{}", AD_UNIT_ID, _maxTimeLoadAppOpen));
    appOpenAdLoader = Services::Get<YandexService>().CreateAppOpenAdLoader();
    appOpenAdLoader->loaded.Add(this, &YandexAppOpenUnitLoader::HandleAdLoaded);
    appOpenAdLoader->failedToLoad.Add(this, &YandexAppOpenUnitLoader::HandleAdFailedToLoad);
    RequestAppOpenAd();
}

// Counts the attempts of a series. With a limit of 3, three loads may fail; the request after the
// third only resets the counter, and the next one from outside starts a new series. With a limit
// of 0 nothing is ever loaded. A successful load does not reset the counter.
void YandexAppOpenUnitLoader::RequestAppOpenAd() {
    LogStep(fmt::format(" RequestAppOpenAd: Loading:{} CurentLoad:{} MaxLead:{}", FlagText(_appOpenLoading),
                        _currentTimeLoadAppOpen, _maxTimeLoadAppOpen));
    if (_appOpenLoading) return;
    _appOpenLoaded = false;
    if (_currentTimeLoadAppOpen >= _maxTimeLoadAppOpen) {
        _currentTimeLoadAppOpen = 0;
        return;
    }
    ++_currentTimeLoadAppOpen;
    // Set before LoadAd, so an answer that comes during the call can clear it.
    _appOpenLoading = true;
    LogStep("StartLoad");
    appOpenAdLoader->LoadAd({AD_UNIT_ID});
}

void YandexAppOpenUnitLoader::ShowAppOpenAd() {
    LogStep(fmt::format(" ShowAppOpenAd: {}", FlagText(_appOpenShowing)));
    if (!appOpenAd || _appOpenShowing) return;
    LogStep(" ShowAppOpenAd1");
    // Set before Show so that a second call is refused even before the shown event arrives.
    _appOpenShowing = true;
    YandexAppOpenManager::Instance()->SetLastTimeShowAppOpen();
    appOpenAd->Show();
}

void YandexAppOpenUnitLoader::DestroyAppOpenAd() {
    LogStep(" DestroyAppOpenAd");
    _appOpenShowing = _appOpenLoaded = false;
    // The member is emptied before Destroy, so a nested or repeated call finds no ad, while the
    // local pointer keeps this one alive until Destroy returns.
    if (const auto ad = std::exchange(appOpenAd, nullptr)) ad->Destroy();
}

void YandexAppOpenUnitLoader::HandleAdLoaded(std::shared_ptr<YandexAppOpenAd> ad) {
    LogStep(" HandleAdLoaded");
    Report(Tracking::AdState::Loaded);
    appOpenAd = std::move(ad);
    // Each load brings a new ad object, so its events are subscribed here each time and not in
    // InitAppOpen.
    appOpenAd->clicked.Add(this, &YandexAppOpenUnitLoader::HandleAdClicked);
    appOpenAd->shown.Add(this, &YandexAppOpenUnitLoader::HandleAdShown);
    appOpenAd->failedToShow.Add(this, &YandexAppOpenUnitLoader::HandleAdFailedToShow);
    appOpenAd->dismissed.Add(this, &YandexAppOpenUnitLoader::HandleAdDismissed);
    appOpenAd->impression.Add(this, &YandexAppOpenUnitLoader::HandleImpression);
    _appOpenLoading = false;
    _appOpenLoaded = true;
}

void YandexAppOpenUnitLoader::HandleAdFailedToLoad(const std::string& message) {
    LogStep(" HandleAdFailedToLoad:" + message);
    // Only the last failure of a series is reported. It has to be tested before RequestAppOpenAd,
    // which may change the counter.
    if (_currentTimeLoadAppOpen == _maxTimeLoadAppOpen) Report(Tracking::AdState::LoadFailed);
    // RequestAppOpenAd would return at once if the flag were still set.
    _appOpenLoading = false;
    RequestAppOpenAd();
}

void YandexAppOpenUnitLoader::HandleAdShown() {
    LogStep(" HandleAdShown");
    Report(Tracking::AdState::ShowSuccess);
    _appOpenShowing = true;
}

void YandexAppOpenUnitLoader::HandleAdClicked() {
    LogStep(" HandleAdClicked");
    Report(Tracking::AdState::Click);
}

void YandexAppOpenUnitLoader::HandleAdFailedToShow() {
    LogStep(" HandleAdFailedToShow");
    Report(Tracking::AdState::ShowFailed);
    DestroyAppOpenAd();
    // This goes on with the current count. If the ad came on the last allowed attempt, the call
    // only resets the counter and the next request loads.
    RequestAppOpenAd();
}

void YandexAppOpenUnitLoader::HandleAdDismissed() {
    LogStep(" HandleAdDismissed");
    // Set again here so that the interval runs from the closing of the ad, however long it was up.
    YandexAppOpenManager::Instance()->SetLastTimeShowAppOpen();
    Report(Tracking::AdState::Close);
    DestroyAppOpenAd();
    if (_placement != AdPlace::in_game) return;
    // Starts a fresh series. With a limit of 1 the counter is already 1 after the load, and
    // without this reset the request below would load nothing.
    _currentTimeLoadAppOpen = 0;
    RequestAppOpenAd();
}

void YandexAppOpenUnitLoader::HandleImpression(const std::string& rawData) {
    LogStep(" HandleImpression");
    // Unreadable data gives 0, and the impression is still reported with that revenue.
    const double revenue = ReadRevenue(rawData);
    ReportAdRevenue(Tracking::AdImpressionCostCenterType::All, kMediation, kFormat, kNetwork, kCurrency,
                    revenue);
    Tracking::TrackingAdRevenueMMP(kMediation, kFormat, revenue, kNetwork, kCurrency, AD_UNIT_ID);
}

// Only a JsonError is turned into 0 here; text in revenueUSD that is not a number becomes 0 in
// ParseDecimal.
double YandexAppOpenUnitLoader::ReadRevenue(const std::string& rawData) const {
    try {
        const auto data = Json::Parse(rawData).As<AdData>();
        const double revenue = ParseDecimal(data.revenueUSD);
        LogStep(fmt::format(" HandleImpression value: revUSD:{} rev:{} network:{} UnitID:{}", data.revenueUSD,
                            revenue, data.network.name, data.ad_unit_id));
        return revenue;
    } catch (const JsonError&) {
        return 0;
    }
}

void YandexAppOpenUnitLoader::LogStep(std::string_view step) const {
    Log::Info("YandexAppOpen: {}{}", EnumName(_placement), step);
}
