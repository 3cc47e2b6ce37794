/*
 * Waits for the remote record, then creates one loader child for each configured unit, and each
 * starts loading at once. From then on the returns to the foreground drive it: if the start ad is
 * done, no ad is up and the interval has passed, a loaded unit is shown. The loaders report back
 * through SetLastTimeShowAppOpen, which restarts the interval.
 */
#include "ads/networks/yandex_app_open_manager.h"

#include <algorithm>

#include "ads/ad_types.h"
#include "engine/platform/log.h"
#include "engine/routine/time.h"
#include "remote/firebase_remote.h"
#include "services/services.h"
#include "services/yandex_service.h"

void YandexAppOpenManager::OnCreate() {
    SingletonComponent::OnCreate();
    StartRoutine(WaitFirebase());
    // Returns are observed before the record has arrived. They show nothing then, since the unit
    // list is still empty.
    Services::Get<YandexService>().ObserveAppState(
        *this, [this](bool inBackground) { HandleAppStateChanged(inBackground); });
}

Routine YandexAppOpenManager::WaitFirebase() {
    Log::Info("YandexAppOpen: WaitFirebase");
    co_await Until([] { return FirebaseRemote::IsFirebaseGetDataCompleted(); });
    Log::Info("YandexAppOpen: WaitFirebase 1");
    yandexAdConfig = &FirebaseRemote::Instance()->GetYandexAdConfig();
    // An interval of 30 puts the last show at -31, so at clock time 0 already 31 seconds count as
    // passed.
    _timeIntervalAppOpen = yandexAdConfig->TimeIntervalAppOpen;
    // Long enough ago for the first return to show an ad.
    _lastTimeShowAppOpen = -1 - _timeIntervalAppOpen;
    Log::Info("YandexAppOpen: WaitFirebase{}", FlagText(yandexAdConfig->ShowAppOpenYandex));

    // Remote ids replace the configured ones by position, and this must come before the units are
    // created with them. With three entries, two ids change the first two and keep the third; four
    // ids are too many, and none is applied.
    if (const auto& ids = yandexAdConfig->ListUnitIdAppOpen; ids.size() <= listInforUnit.size()) {
        for (std::size_t i = 0; i < ids.size(); ++i) listInforUnit[i].adUnitId = ids[i];
    }
    if (yandexAdConfig->ShowAppOpenYandex) InitListAppOpen();
}

void YandexAppOpenManager::InitListAppOpen() {
    listUnitAppOpen.clear();
    for (const AppOpenYandexInfoUnit& info : listInforUnit) {
        auto& unit = GetObject().AddChild("YandexAppOpenUnit").Add<YandexAppOpenUnitLoader>();
        listUnitAppOpen.emplace_back(unit);
        unit.InitAppOpen(isUserAdTest ? ID_Ad_TEST : info.adUnitId, info.maxTimeReload, info.adPlacement);
    }
}

bool YandexAppOpenManager::IsAppOpenStartIsVaiable() const {
    return std::ranges::any_of(listUnitAppOpen, [](const auto& unit) {
        return unit->Placement() == AdPlace::start_game && unit->AppOpenAdIsVailable();
    });
}

bool YandexAppOpenManager::IsAppOpenShowing() const {
    return std::ranges::any_of(listUnitAppOpen,
                               [](const auto& unit) { return unit->IsAppOpenUnitShowing(); });
}

// Only the first start unit counts. If it is not loaded, nothing is shown and no load is
// requested.
void YandexAppOpenManager::ShowAppOpen() {
    for (const auto& unit : listUnitAppOpen) {
        if (unit->Placement() != AdPlace::start_game) continue;
        if (unit->AppOpenAdIsVailable()) unit->ShowAppOpenAd();
        return;
    }
}

void YandexAppOpenManager::ShowAppResume() {
    for (const auto& unit : listUnitAppOpen) {
        if (unit->Placement() != AdPlace::in_game) continue;
        if (unit->AppOpenAdIsVailable()) return unit->ShowAppOpenAd();
        // A unit that is already loading ignores the request, so this is harmless on every return.
        unit->RequestAppOpenAd();
    }
}

void YandexAppOpenManager::SetLastTimeShowAppOpen() {
    _lastTimeShowAppOpen = Time::UnscaledNow();
}

bool YandexAppOpenManager::CheckTimeShowAppOpen() const {
    return _timeIntervalAppOpen <= Time::UnscaledNow() - _lastTimeShowAppOpen;
}

void YandexAppOpenManager::HandleAppStateChanged(bool inBackground) {
    if (inBackground) return;
    // An ad that is still up when the app comes back is not followed by a second one.
    const bool idle = !IsAppOpenShowing();
    const bool due = CheckTimeShowAppOpen();
    Log::Info("YandexAppOpen: {} {} {}", FlagText(isAppOpenStartGameShow), FlagText(idle), FlagText(due));
    if (!isAppOpenStartGameShow || !idle || !due) return;
    // A single unit is expected to be the start unit and serves the returns as well. From two
    // units on, only those placed in_game do.
    listUnitAppOpen.size() < 2 ? ShowAppOpen() : ShowAppResume();
}
