#pragma once

#include <string>
#include <vector>

#include "ads/networks/yandex_app_open_unit_loader.h"
#include "core/singleton.h"

namespace Vantrel::FirebaseService {
struct YandexAdConfig;
}

struct AppOpenYandexInfoUnit {
    AdPlace adPlacement = AdPlace::start_game;
    std::string adUnitId;
    // Load attempts in a series.
    int maxTimeReload = 0;
    REFLECT(adPlacement, adUnitId, maxTimeReload)
};

// App-open ads from Yandex, at the start and on each return to the foreground, when the remote record asks
// for them in place of AdMob's. None of the facade's gates applies to them.
class YandexAppOpenManager : public SingletonComponent<YandexAppOpenManager> {
public:
    bool IsAppOpenStartIsVaiable() const;
    // The first start unit, if it is loaded.
    void ShowAppOpen();
    // The first loaded in-game unit. Those before it are asked to load.
    void ShowAppResume();
    bool IsAppOpenShowing() const;

    void InitListAppOpen();
    void SetLastTimeShowAppOpen();
    // The interval since the last show or dismissal has passed.
    bool CheckTimeShowAppOpen() const;

    void OnCreate() override;

    std::vector<AppOpenYandexInfoUnit> listInforUnit;
    // The start scene is done with its start ad.
    bool isAppOpenStartGameShow = false;
    // Every unit loads ID_Ad_TEST.
    bool isUserAdTest = false;
    std::string ID_Ad_TEST;
    REFLECT(listInforUnit, isUserAdTest, ID_Ad_TEST)

private:
    Routine WaitFirebase();
    void HandleAppStateChanged(bool inBackground);

    std::vector<Ref<YandexAppOpenUnitLoader>> listUnitAppOpen;
    // In unscaled seconds.
    double _lastTimeShowAppOpen = 0;
    float _timeIntervalAppOpen = 0;
    const Vantrel::FirebaseService::YandexAdConfig* yandexAdConfig = nullptr;
};
