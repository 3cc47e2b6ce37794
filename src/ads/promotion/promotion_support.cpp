/*
 * Normalises store links, fetches pictures and sends analytics events for the promotion code. A
 * picture comes from the game's own content or from the web, by its link's prefix, and reaches the
 * caller through the same callback either way, in a routine that the owner runs.
 */
#include "ads/promotion/promotion_support.h"

#include "analytics/tracking_manager.h"
#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/platform/url.h"
#include "kit/web/api_call_web_controller.h"

namespace {

constexpr std::string_view kShippedPicture = "content:";

// Like a download, it arrives after the request has returned.
Routine LoadShipped(std::string name, Callback<Sprite> done) {
    co_await NextFrame();
    done(Sprite::Load(name));
}

}  // namespace

std::string StoreLinkPrefix() {
    return Resources::Load<Json>("MoreGames").At("storeAddress").AsString() + "/store/apps/details?id=";
}

std::string GetPackage(std::string link) {
    const std::string prefix = StoreLinkPrefix();
    // Removes the prefix wherever it occurs: a page link ending in com.demo.game becomes
    // com.demo.game, and a bare id comes back unchanged.
    for (auto at = link.find(prefix); at != std::string::npos; at = link.find(prefix, at)) {
        link.erase(at, prefix.size());
    }
    return link;
}

std::string StorePage(const std::string& link) {
    // Stripping first means that both forms end up with a single prefix.
    return StoreLinkPrefix() + EscapeUrl(GetPackage(link));
}

void FetchPicture(Component& owner, const std::string& link, Callback<Sprite> done, Vec2 shownAt) {
    // The download's success flag is dropped, as a failure shows in the empty picture.
    owner.StartRoutine(link.starts_with(kShippedPicture)
                           ? LoadShipped(link.substr(kShippedPicture.size()), done)
                           : APICallWebController::GetTexture(
                                 link, [done](bool, Sprite picture) { done(picture); }, shownAt));
}

void FetchIcon(Component& owner, const std::string& link, Callback<Sprite> arrived) {
    FetchPicture(owner, link,
                 [arrived](Sprite icon) { icon ? arrived(icon) : Log::Info("Get MoreGame icon is FAIL"); },
                 {kIconSide, kIconSide});
}

void ReportMoregame(const std::string& eventName, const std::string& gameName) {
    Vantrel::Analytics::TrackingManager::Instance()->TrackEvent(eventName, {{"GameName", gameName}});
}
