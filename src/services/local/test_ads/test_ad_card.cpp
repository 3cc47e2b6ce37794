/*
 * Builds one test ad as a card of UI nodes and runs its clocks. OnCreate picks the look by format,
 * and only full-screen cards get a close button, a status text and a countdown. OnUpdate moves the
 * clocks and decides on closing, which OnLateUpdate then reports. The card does not remove itself:
 * taps, the end of the countdown and closing go out through its callbacks, and whoever owns it
 * calls Remove.
 */
#include "services/local/test_ads/test_ad_card.h"

#include <fmt/core.h>

#include "engine/platform/input.h"
#include "engine/routine/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "services/local/stand_in_settings.h"
#include "services/local/test_ads/test_ad_look.h"
#include "services/services.h"

namespace {

constexpr float kRewardSeconds = 3;
constexpr float kCloseCountdownSeconds = 2;
constexpr float kLongestWaitToClose = 4;

struct Style {
    const char* name;
    Color backdrop = kWhite;
    const char* icon = "";
};

Style StyleOf(TestAdFormat format) {
    switch (format) {
        case TestAdFormat::Banner: return {"banner"};
        case TestAdFormat::NativeBanner: return {"native banner"};
        case TestAdFormat::Immersive: return {"immersive ad"};
        case TestAdFormat::Interstitial: return {"interstitial", Color::Hex(0x3fbcff), "icons/star"};
        case TestAdFormat::AppOpen: return {"app-open ad", Color::Hex(0x2fdcc0), "icons/star"};
        case TestAdFormat::Rewarded: return {"rewarded ad", Color::Hex(0xff9636), "icons/gift"};
        case TestAdFormat::NativeFullScreen: break;
    }
    return {"native full-screen ad", Color::Hex(0xa370ff), "icons/star"};
}

ui::Node AddStatus(ui::Node card, std::string name, std::string text) {
    return TestAdLook::AddOutlinedText(card, std::move(name), std::move(text), 76).Size(960, 120).At(0, -540);
}

}  // namespace

void TestAdCard::OnCreate() {
    const std::string caption = network_ + " " + StyleOf(format_).name;
    if (IsFullScreen(format_)) {
        BuildFullScreen(caption);
    } else if (format_ == TestAdFormat::NativeBanner) {
        BuildNativeBanner(caption);
    } else {
        const auto fill = format_ == TestAdFormat::Banner ? TestAdLook::FillStrip : TestAdLook::FillTile;
        WireAction(fill(GetObject(), caption).action.GetObject());
    }
}

void TestAdCard::OnUpdate() {
    // Only BuildNativeBanner sets btnCollapseAd_, so this passes over the other formats. Here age_
    // counts from the expansion, since SetLayout resets it then.
    if (layout_.expanded && btnCollapseAd_) {
        age_ += Time::UnscaledDelta();
        btnCollapseAd_->SetActive(layout_.collapseButton && age_ >= layout_.collapseDelay);
    }
    if (!IsFullScreen(format_) || !IsInFront()) return;

    age_ += Time::UnscaledDelta();
    countdown_ -= Time::UnscaledDelta();
    const auto& autoClose = Services::Get<StandInSettings>().adAutoCloseSeconds;
    const bool timeIsUp = autoClose && age_ >= *autoClose;
    ShowCountdown();
    // Formats without a countdown start at 0, so they call onWatched on their first update in
    // front. ShowCountdown must come first, because it words the result by whether onWatched still
    // has a handler.
    if (countdown_ <= 0 || timeIsUp) onWatched.CallOnce();
    // Back works only while the close button is active: a native full-screen card with 1.5 seconds
    // left ignores it. The automatic close does not wait for the button.
    closing_ = timeIsUp || (Input::BackPressed() && btnCloseAd_->ActiveSelf());
}

// Only now, so that the same key press does not reach whatever the card uncovers.
void TestAdCard::OnLateUpdate() {
    if (closing_) onClose();
}

void TestAdCard::SetLayout(const TestAdLayout& layout) {
    if (IsFullScreen(format_)) return;
    // Only a change restarts the clock, so laying out an expanded banner again does not put off
    // its collapse button.
    if (layout.expanded != layout_.expanded) age_ = 0;
    layout_ = layout;

    Transform& transform = GetTransform();
    if (format_ == TestAdFormat::Immersive) {
        transform.SetAnchors({}, {});
        transform.SetOffsets(layout.place.min, layout.place.max);
        return;
    }
    // A plain banner has no expanded_ panel and so keeps layout.height whatever the layout asks.
    const bool expanded = layout.expanded && expanded_;
    // Anchor and pivot share the level, which keeps the banner on the screen: at 0 its bottom edge
    // meets the screen's bottom, at 1 its top edge meets the top.
    transform.SetAnchors({0, layout.level}, {1, layout.level});
    transform.SetPivot({0.5f, layout.level});
    transform.SetSizeDelta({0, expanded ? TestAdLook::kExpandedHeight : layout.height});
    if (expanded_) {
        expanded_->SetActive(expanded);
        collapsed_->SetActive(!expanded);
    }
}

void TestAdCard::StartCountdown() {
    // This can only shorten the wait: 3.5 seconds left become 2, while 1.2 stay 1.2.
    if (format_ == TestAdFormat::NativeFullScreen) countdown_ = std::min(countdown_, kCloseCountdownSeconds);
}

void TestAdCard::Remove() {
    if (Scenes::ShuttingDown()) return;
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void TestAdCard::BuildFullScreen(const std::string& caption) {
    const ui::Node card = ui::Node(GetObject()).Stretch();
    const Style style = StyleOf(format_);
    WireAction(TestAdLook::FillScreen(card, caption, style.backdrop, style.icon).action.GetObject());
    txtAdStatus_ = AddStatus(card, "txtAdStatus", "");
    btnCloseAd_ = TestAdLook::AddCornerButton(card, "btnCloseAd", "ui/round_red", "icons/close");
    btnCloseAd_->Get<Button>()->onClick.Add(*this, [this] { onClose(); });

    if (format_ == TestAdFormat::Rewarded) countdown_ = kRewardSeconds;
    if (format_ == TestAdFormat::NativeFullScreen) countdown_ = kLongestWaitToClose;
    // Needs the text and the button made above. It hides a native full-screen card's close button
    // before the first update.
    ShowCountdown();
}

void TestAdCard::BuildNativeBanner(const std::string& caption) {
    const ui::Node card = GetObject();
    collapsed_ = card.AddPanel("TestAdCollapsed");
    expanded_ = card.AddPanel("TestAdExpanded");
    WireAction(TestAdLook::FillStrip(*collapsed_, caption).action.GetObject());
    WireAction(TestAdLook::FillPoster(*expanded_, caption).action.GetObject());
    btnCollapseAd_ =
        TestAdLook::AddCornerButton(*expanded_, "btnCollapseAd", "ui/round_red", "icons/close").Hidden();
    btnCollapseAd_->Get<Button>()->onClick.Add(*this, [this] { onCollapse(); });
}

void TestAdCard::WireAction(Object& button) {
    button.Get<Button>()->onClick.Add(*this, [this, &button] {
        button.GetInChildren<Label>()->SetText("Hello!");
        onAction();
    });
}

bool TestAdCard::IsInFront() const {
    // The last sibling is drawn on top. TestAdStage inserts new full-screen cards at index 0, so
    // the oldest one is in front.
    return GetObject().SiblingIndex() == GetObject().Parent()->ChildCount() - 1;
}

void TestAdCard::ShowCountdown() {
    // Rounded up, so 2.1 seconds left read 3, and 0 comes only when the time has run out.
    const int seconds = static_cast<int>(std::ceil(countdown_));
    if (format_ == TestAdFormat::NativeFullScreen) {
        txtAdStatus_->SetText(seconds > 0 ? fmt::format("Close in {}", seconds) : "");
        btnCloseAd_->SetActive(seconds <= 0);
    } else if (format_ == TestAdFormat::Rewarded && txtAdStatus_) {
        if (seconds > 0) return txtAdStatus_->SetText(fmt::format("Reward in {}", seconds));
        txtAdStatus_->GetObject().Destroy();
        // Cleared so that later frames skip this branch and the result is added once.
        txtAdStatus_ = nullptr;
        AddStatus(GetObject(), "TestAdWatched", onWatched ? "Reward earned!" : "No reward this time");
    }
}
