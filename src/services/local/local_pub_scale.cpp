/*
 * Builds a native ad tile inside a given object and lets its holder drive it frame by frame.
 * FetchAd only notes the wish; the update starts the load once a Host exists in the scenes. The
 * holder shows the tile when an ad is loaded, the placeholder when none is, and neither while
 * hidden.
 */
#include "services/local/local_pub_scale.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "services/local/local_support.h"
#include "services/local/test_ads/test_ad.h"
#include "services/local/test_ads/test_ad_look.h"
#include "services/local/test_ads/test_ad_response.h"

namespace {

class Host final : public Component {};

class Holder final : public NativeAdHolder {
public:
    void DisableAd(bool isHide) override {
        hidden_ = isHide;
        Refresh();
    }
    void FetchAd() override { fetchWanted_ = true; }

    void OnUpdate() override {
        if (fetchWanted_ && Scenes::Find<Host>()) Fetch();
        // The tile's activity is tested first, so unseen_ is used up only when the ad can be seen.
        // An ad loaded while hidden pays after it is shown, and each successful load pays once.
        if (!adDisplay->ActiveInHierarchy() || !std::exchange(unseen_, false)) return;
        impression.Emit();
        paid.Emit(ad_.Revenue());
    }

private:
    void Fetch() {
        fetchWanted_ = false;
        requested.Emit();
        ad_.Load([this](const auto& error) {
            // A failed refresh leaves the earlier ad loaded, so its tile stays up.
            if (error) return failed.Emit();
            unseen_ = true;
            adIconImage->SetSprite(Sprite::Load("icons/gift"));
            Refresh();
            loaded.Emit(TestAdResponse(adTag));
        });
    }

    void Refresh() {
        adDisplay->SetActive(!hidden_ && ad_.IsLoaded());
        placeholder->SetActive(!hidden_ && !ad_.IsLoaded());
    }

    // Never shown, so it opens no card and reports no payment; the tile stands in for the card.
    TestAd ad_{TestAdFormat::Immersive, "PubScale"};
    bool hidden_ = false;
    bool fetchWanted_ = false;
    bool unseen_ = false;  // the loaded ad has not paid yet
};

}  // namespace

void LocalPubScale::AddHost(Object& object) {
    object.Add<Host>();
}

NativeAdHolder& LocalPubScale::AddHolder(Object& object) {
    const ui::Node node(object);
    auto& holder = node.Add<Holder>();
    holder.placeholder = node.AddPanel("placeholder");
    const ui::Node display = node.AddPanel("TestAdNative").Hidden();
    TestAdLook::FillTile(display, "PubScale native").action.Get<Button>().onClick.Add(holder, [&holder] {
        AnswerLater(holder.WhileAlive([&holder] { holder.clicked.Emit(); }));
    });
    holder.adDisplay = display;
    holder.adIconImage = display->Find("icon")->Get<Image>();
    return holder;
}
