#pragma once

#include <string>

#include "engine/assets/reflect.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

class Label;

// A card's object is named "TestAd" and its format: TestAdRewarded.
REFLECT_ENUM(TestAdFormat, Banner, NativeBanner, Immersive, Interstitial, AppOpen, Rewarded,
             NativeFullScreen);

constexpr bool IsFullScreen(TestAdFormat format) {
    return format >= TestAdFormat::Interstitial;
}

// Where a card lies that does not fill the screen, in world units.
struct TestAdLayout {
    // Banners span the screen's width, from 0 at its bottom to 1 at its top.
    float level = 0;
    float height = 150;

    // Native banners.
    bool expanded = false;
    bool collapseButton = true;
    float collapseDelay = 0;  // seconds from expanding until the button appears

    // Immersive ads.
    Rect place;
};

// A test ad on the screen. It runs on unscaled time. A full-screen card blocks all input, and has btnCloseAd,
// for which the back key stands in; its clocks stand still while another card covers it. A rewarded card
// shows TestAdWatched once it has counted down.
class TestAdCard : public Component {
public:
    TestAdCard(TestAdFormat format, std::string network) : format_(format), network_(std::move(network)) {}

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetLayout(const TestAdLayout& layout);
    // A native full-screen ad can be closed soon after this, or a little later without it.
    void StartCountdown();
    void Remove();

    Callback<> onClose;
    Callback<> onAction;
    Callback<> onCollapse;
    // A rewarded card has counted down, or has closed by itself: nobody cut that one short.
    Callback<> onWatched;

private:
    void BuildFullScreen(const std::string& caption);
    void BuildNativeBanner(const std::string& caption);
    void WireAction(Object& button);
    bool IsInFront() const;
    void ShowCountdown();

    TestAdFormat format_;
    std::string network_;
    TestAdLayout layout_;
    float age_ = 0;  // in front, or expanded
    float countdown_ = 0;
    bool closing_ = false;

    Ref<Object> collapsed_;
    Ref<Object> expanded_;
    Ref<Object> btnCollapseAd_;
    Ref<Object> btnCloseAd_;
    Ref<Label> txtAdStatus_;
};
