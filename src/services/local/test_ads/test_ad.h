#pragma once

#include <optional>

#include "engine/scene/signal.h"
#include "services/admob_types.h"
#include "services/local/test_ads/test_ad_card.h"

// One ad of any stand-in, from load to close, as the `ads` mode has it. A show reports opened, paid, rewarded
// and closed in that order, or failed alone; only a full-screen show can fail. Reports come on the main
// thread in a later frame, also while the game is frozen. Destroying the ad, which is safe inside its own
// reports, removes its card and drops those still to come.
class TestAd : public Referable {
public:
    // Gets nothing when the load succeeded.
    using LoadHandler = Callback<const std::optional<LoadAdError>&>;

    // The network's name is printed on the card.
    TestAd(TestAdFormat format, std::string network) : format_(format), network_(std::move(network)) {}
    ~TestAd() { RemoveCard(); }

    // Answers once. Loading a banner or an immersive ad again refreshes it; if that fails, the old one stays.
    void Load(LoadHandler done);
    // A show uses a full-screen ad up, and the others not.
    bool IsLoaded() const { return loaded_; }

    // A full-screen ad that is not loaded fails. The others appear as soon as they are.
    void Show(float delaySeconds = 0);
    // Reports closed if there was a card, and failed for a full-screen show that had not opened yet.
    void Hide();
    bool IsShowing() const { return card_; }

    const TestAdLayout& Layout() const { return layout_; }
    void SetLayout(const TestAdLayout& layout);
    // See TestAdCard::StartCountdown. It may come before the card does.
    void StartCountdown();

    // What an impression pays, for a stand-in that draws its ad some other way.
    AdValue Revenue() const;

    Callback<> onOpened;
    Callback<const AdValue&> onPaid;
    Callback<> onRewarded;
    Callback<> onClosed;
    Callback<const AdError&> onShowFailed;
    Callback<> onClicked;
    // Inside the tap on a native banner's collapse button, which does nothing by itself.
    Callback<> onCollapsePressed;

private:
    void After(float seconds, std::function<void()> action);
    void Report(Callback<> TestAd::*event);
    void ReportShowFailed(const char* reason);
    void CountImpression();
    void ShowFullScreen(float delaySeconds);
    void Open();
    void RemoveCard();

    TestAdFormat format_;
    std::string network_;
    TestAdLayout layout_;
    Ref<TestAdCard> card_;
    bool loaded_ = false;
    bool counted_ = false;  // the loaded ad has paid
    bool wanted_ = false;   // shown, though perhaps not open yet
    bool countdownStarted_ = false;
    int shows_ = 0;
};
