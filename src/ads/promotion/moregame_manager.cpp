/*
 * Turns the remote feed into the list of games to promote, and the featured one into a popup.
 * OnCreate registers the default feed and waits for remote data; LoadMoregame then parses the
 * feed, drops installed games, picks the featured one, shuffles the list and starts the poster's
 * download, which ends in ShowMoregameFull. Icons are collected by package id as they arrive, and
 * GetTextureWithMoreGameInfor looks them up there.
 */
#include "ads/promotion/moregame_manager.h"

#include <algorithm>

#include "ads/api.h"
#include "ads/promotion/more_game_full_manager.h"
#include "ads/promotion/moregame_item_ui.h"
#include "ads/promotion/promotion_support.h"
#include "engine/assets/json.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/url.h"
#include "remote/api_extention.h"
#include "remote/firebase_remote.h"
#include "services/services.h"

namespace APIExtention = Vantrel::FirebaseService::APIExtention;

namespace {

constexpr const char* kStartedBeforeKey = "FirstOpenMoreGame";
constexpr Vec2 kListItemSize{135, 150};

bool HasFullPicture(const MoregameInfor& game) {
    return !APIExtention::CorrectString(game.FullLink).empty();
}

}  // namespace

void MoregameManager::OnCreate() {
    SingletonComponent::OnCreate();
    // A doomed object stops here, before it can use up the first start or subscribe to the
    // defaults.
    if (GetObject().IsDoomed()) return;
    // The stored flag changes at once, but openFirstTime keeps its value until the next start, so
    // the whole first session counts as the first.
    openFirstTime = Preferences::GetInt(kStartedBeforeKey) == 0;
    if (openFirstTime) {
        Preferences::SetInt(kStartedBeforeKey, 1);
        Preferences::Save();
    }
    FirebaseRemote::OnSetDefault.Add(this, &MoregameManager::InitDefaultMoregame);
    StartRoutine(WaitFirebase());
}

void MoregameManager::InitDefaultMoregame(RemoteValues& defaults) {
    // The default goes in as JSON under the same key, so LoadMoregame reads it like a remote feed.
    defaults[GetKey()] = Json::From(MoregameInforsDF).Dump();
}

Routine MoregameManager::WaitFirebase() {
    co_await Until([] { return FirebaseRemote::IsFirebaseGetDataCompleted(); });
    LoadMoregame();
}

void MoregameManager::LoadMoregame() {
    const std::string feed =
        APIExtention::CorrectString(Services::Get<RemoteConfigService>().GetText(GetKey()));
    API::ApiDebug(fmt::format("FirebaseRemote - key {0}\n{1}", GetKey(), feed));
    try {
        MoregameInfors = Json::Parse(feed).As<::MoregameInfors>();
    } catch (const JsonError& error) {
        return Log::Error("{}", error.what());
    }

    ListMissingGames();
    // When the device has every game, the whole feed is promoted after all; only an empty feed
    // stops below.
    if (_moregameCanUse.empty()) _moregameCanUse = MoregameInfors.Moregames;
    if (_moregameCanUse.empty()) return;
    // The choice comes before the shuffle, so the feed's order decides between several candidates.
    ChooseFeature();
    APIExtention::Shuffle(_moregameCanUse);
    IsMoregameLoaded = true;
    LoadMoregameFull();
}

void MoregameManager::ListMissingGames() {
    _moregameCanUse.clear();
    for (const MoregameInfor& game : MoregameInfors.Moregames) {
        const std::string package = GetPackage(game.GameLink);
        if (API::Instance()->IsAppInstalled(package)) continue;
        _moregameCanUse.push_back(game);
        // If two entries share a package id, the first icon to arrive stays, as emplace does not
        // overwrite.
        FetchIcon(*this, game.IconLink,
                  [this, package](Sprite icon) { MoregameLoaded.emplace(package, icon); });
    }
}

void MoregameManager::ChooseFeature() {
    // A flagged game wins even over an earlier one with a poster; without a flag, the first with a
    // FullLink is taken.
    auto found = std::ranges::find(_moregameCanUse, true, &MoregameInfor::Feature);
    if (found == _moregameCanUse.end()) found = std::ranges::find_if(_moregameCanUse, HasFullPicture);
    if (found != _moregameCanUse.end()) featureItem = *found;
}

Sprite MoregameManager::GetTextureWithMoreGameInfor(const MoregameInfor& moregameInfor) const {
    const auto found = MoregameLoaded.find(GetPackage(moregameInfor.GameLink));
    return found == MoregameLoaded.end() ? Sprite() : found->second;
}

void MoregameManager::LoadMoregameFull() {
    FullMoregameShowed = false;
    if (!featureItem || !HasFullPicture(*featureItem)) return;
    const bool portrait = featureItem->Portrait;
    const std::string& link = portrait ? featureItem->FullPortraitLink : featureItem->FullLink;
    FetchPicture(
        *this, link,
        [this](Sprite picture) {
            if (!picture) return Log::Info("Get MoreGame Full is FAIL");
            featureImage = picture;
            ShowMoregameFull(nullptr);
        },
        portrait ? kPortraitPoster : kLandscapePoster);
}

void MoregameManager::ShowMoregameFull(AdCallback callBack, bool forceFirstTime) {
    const bool blocked = !forceFirstTime && (FullMoregameShowed || openFirstTime);
    // featureImage is only set after featureItem, so past this line featureItem has a value. On
    // the first start an unforced call answers false, but the picture stays for a forced one.
    if (blocked || !featureImage) return callBack(false);
    auto& popup = MoregameFullTemplate.Instantiate<MoreGameFullManager>(GetObject());
    popup.Infor = *featureItem;
    popup.ShowMoregame(featureImage, std::move(callBack), forceFirstTime, featureItem->Portrait);
    FullMoregameShowed = true;
    ReportMoregame("Moregame_Impression", featureItem->GameName);
}

void MoregameManager::LoadMoreGameItem(Transform& content) {
    float width = 0;
    for (const MoregameInfor& game : _moregameCanUse) {
        auto& item = MoregameItemTemplate.Instantiate<MoregameItemUi>(content.GetObject());
        item.GetTransform().SetScale(1);
        item.Infor = game;
        // The content grows with the items: three games make it 405 wide and 150 high.
        width += kListItemSize.x;
        content.SetSizeDelta({width, kListItemSize.y});
        item.LoadMoregame();
    }
}

void MoregameManager::OnClick(const MoreGameFullManager& item) {
    OpenUrl(item.Infor.ClickLink());
    ReportMoregame("Moregame_Click", item.Infor.GameName);
}

void MoregameManager::OnClick(const MoregameItemUi& item) {
    // No report here: MoregameItemUi sends its own after this call.
    OpenUrl(StorePage(item.Infor.GameLink));
}
