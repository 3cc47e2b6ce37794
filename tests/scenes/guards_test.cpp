/*
 * Checks that popups which block the game hold its time scale at 0 when they overlap each other, a
 * scene change or an ad, and that it returns to 1 once the last has gone.
 */
#include "engine/platform/device.h"
#include "engine/routine/time.h"
#include "game/start/gdpr_popup.h"
#include "scenes/game_test.h"

namespace {

class GuardsTest : public GameTest {
protected:
    void ComeBackOffline() {
        // The connection is cut first, because the return of the focus is what brings up the
        // offline guard.
        Device::SetNetworkReachable(false);
        Drive("focus off\nfocus on");
    }
};

TEST_F(GuardsTest, StackedGuardsFreezeTheGameUntilTheLastIsGone) {
    StartAtHome(R"({"consentRequired": true, "remoteConfig": {"StoreConfig": {"ListVersion": ["99"]}}})");
    ComeBackOffline();
    Drive("tap btnConsent\nwait 0.5");
    EXPECT_TRUE(GDPRPopup::isUserSubjectToGDPR);
    RevisitHome();
    EXPECT_EQ(Time::Scale(), 0) << "a change of scene must not thaw the game under a guard";

    // This retry is made while still offline, so the guard must survive it for the second tap to
    // find its button.
    Drive("tap retryButton");
    Device::SetNetworkReachable(true);
    Drive("tap retryButton");
    EXPECT_FALSE(FindActive("retryButton"));
    EXPECT_EQ(Time::Scale(), 0);
    Drive("tap laterBtn");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GuardsTest, AGuardThatOpensDuringAnAdOutlastsItAndThenLetsGo) {
    StartAtHome(R"({"adAutoCloseSeconds": 4})");
    Drive("tap btnMixBeat\ntap btnPlay\ntap btnUnlock\nuntil btnCloseAd");
    ComeBackOffline();
    // The ad has closed by now, and its end must not restart time under the guard.
    Drive("until GameBeatMenu");
    EXPECT_EQ(Time::Scale(), 0);

    Device::SetNetworkReachable(true);
    Drive("tap retryButton");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
