/*
 * Moves, resizes and fills the placeholder's scene object, and for a banner switches between the
 * collapsed and the expanded look. Both looks take one height from the options, applied again on
 * each change of options or expansion, so those two setters work in either order.
 */
#include "native_ads/simulated/fake_ad_control.h"

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"

LoadErrorEventData FakeAdControl::MissingTemplate(const std::string& name) {
    return {MakeAdErrorClient(0, "Simulated", "The template " + name + " is missing")};
}

void FakeAdControl::UpdatePosition(int x, int y, int width, int height) {
    // From the screen's pixels to the canvas's units, measured from its top left.
    const Vec2 centre = Screen::FromWindow({static_cast<float>(x), static_cast<float>(y)});
    adRect->SetAnchoredPosition({centre.x, centre.y - Screen::Size().y});
    // With a pixel scale of 2, an ad of 300 by 100 pixels becomes 150 by 50 units.
    adRect->SetSizeDelta(Vec2{static_cast<float>(width), static_cast<float>(height)} / Screen::PixelScale());
}

void FakeAdControl::SetMainContent(std::string_view text) {
    mainContent->SetText(text);
}

void FakeAdControl::SetHeight(int height) {
    adRect->SetSizeDelta({adRect->SizeDelta().x, static_cast<float>(height)});
}

void FakeAdControl::Discard() {
    if (Scenes::ShuttingDown()) return;
    StopAllRoutines();
    GetObject().Destroy();
}

void FakeCollapsibleBanner::SetOptions(const NativeBanner::Options& options) {
    options_ = options;
    ApplyPositionAndHeight();
}

void FakeCollapsibleBanner::SetExpanded(bool isExpanded) {
    expanded_ = isExpanded;
    ApplyPositionAndHeight();
}

void FakeCollapsibleBanner::ApplyPositionAndHeight() {
    expandedUI->SetActive(expanded_);
    collapsedUI->SetActive(!expanded_);
    SetHeight(options_.Height);
}

// Measures the object of the current look instead of returning options_.Height, so it follows the
// actual layout.
int FakeCollapsibleBanner::GetHeight() const {
    return static_cast<int>((expanded_ ? expandedUI : collapsedUI)->GetTransform().Size().y);
}
