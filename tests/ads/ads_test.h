#pragma once

#include <deque>

#include "ads/api.h"
#include "ads/networks/admob_manager.h"
#include "drive/driver.h"
#include "drive/objects.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

// Hears the bus, as the game's screens would.
class AdEventLog : public Component {
public:
    std::vector<std::string> toasts;
    std::vector<bool> bannerShowing;

    void OnCreate() override;

private:
    void OnToast(Component*, const EventParams& param) { toasts.push_back(Vantrel::ParamText(param.at(0))); }
    void OnBanner(Component*, const EventParams& param) {
        bannerShowing.push_back(std::any_cast<bool>(param.at(0)));
    }
};

// The game's own ad objects over the real stand-ins, with every gate open and the native ads off.
class AdsTest : public StandInTest {
protected:
    using Answers = std::vector<bool>;
    using Texts = std::vector<std::string>;

    AdsTest();

    // Before the launch: a member of a remote record.
    Json& Remote(const char* record, const char* member) { return services["remoteConfig"][record][member]; }
    void UseNativeAds();
    // A chance to replace a stand-in during the launch.
    virtual void BeforeObjects() {}
    // Runs until the first loads have ended.
    void Launch();
    // Driver lines.
    void Play(std::initializer_list<std::string_view> lines);
    void ReturnToForeground() { Play({"focus off", "focus on"}); }

    // Each of these gives the answers that its request has had so far.
    const Answers& AskInterstitial(bool withInterval = true, bool checkWithLevel = true);
    const Answers& AskReward();

    // The states reported for a format, in order.
    static Texts States(std::string_view format, std::string_view mediation = "admob");
    static bool IsUp(std::string_view name) { return FindActive(name) != nullptr; }
    static bool IsPlaying() { return Time::Scale() == 1 && Audio::ListenerVolume() == 1; }
    static bool IsPaused() { return Time::Scale() == 0 && Audio::ListenerVolume() == 0; }

    Json services;
    // The settings asset.
    Json settings;
    Ref<API> api;
    Ref<AdEventLog> heard;

private:
    std::deque<Answers> answers_;
};
