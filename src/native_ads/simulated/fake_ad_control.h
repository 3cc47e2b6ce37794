#pragma once

#include "engine/scene/object.h"
#include "native_ads/native_banner.h"

class Label;

// The placeholder that stands where a native ad would, in the editor.
class FakeAdControl : public Component {
public:
    enum class AdType { Banner, Fullscreen, Immersive };

    static constexpr const char* kBannerTemplate = "AdmobNative/NativeBanner";
    static constexpr const char* kImmersiveTemplate = "AdmobNative/ImmersiveAd";
    // What a load reports when that template is not registered.
    static LoadErrorEventData MissingTemplate(const std::string& name);

    virtual void Show() { mainObject->SetActive(true); }
    void Hide() { mainObject->SetActive(false); }
    // In screen pixels, the centre measured down from the top left.
    void UpdatePosition(int x, int y, int width, int height);
    void SetMainContent(std::string_view text);
    void SetHeight(int height);
    // Ends its routines and destroys its object.
    void Discard();

    Ref<Object> mainObject;
    AdType adType = AdType::Banner;
    Ref<Transform> adRect;
    Ref<Label> mainContent;
    Ref<Label> subContent;
};

class FakeCollapsibleBanner : public FakeAdControl {
public:
    void SetOptions(const NativeBanner::Options& options);
    void SetExpanded(bool isExpanded);
    bool IsExpanded() const { return expanded_; }
    void ApplyPositionAndHeight();
    // Of the look that is on.
    int GetHeight() const;

    Ref<Object> collapsedUI;
    Ref<Object> expandedUI;

private:
    bool expanded_ = false;
    NativeBanner::Options options_;
};
