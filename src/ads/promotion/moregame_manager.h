#pragma once

#include <map>
#include <optional>

#include "ads/ad_types.h"
#include "ads/promotion/moregame_infor.h"
#include "core/singleton.h"
#include "engine/process_state.h"
#include "engine/scene/template.h"
#include "services/remote_config_service.h"

class MoreGameFullManager;
class MoregameItemUi;

// Promotes those of our other games that the device lacks: it keeps their list and icons, and shows the
// featured one in a popup once per start, though never on the very first.
class MoregameManager : public SingletonComponent<MoregameManager> {
public:
    static inline Fresh<Callback<>> OnMoregameLoaded{};
    // The list is ready. Its icons may still be on their way.
    static inline Fresh<bool> IsMoregameLoaded{false};

    static std::string GetKey() { return "moregameInfor"; }

    // In a random order.
    const std::vector<MoregameInfor>& MoregameCanUse() const { return _moregameCanUse; }
    // None until it has been downloaded.
    Sprite GetTextureWithMoreGameInfor(const MoregameInfor& moregameInfor) const;

    // Downloads the featured game's picture, then shows it.
    void LoadMoregameFull();
    // Answers true when the popup is closed, and false at once when there is none to show.
    void ShowMoregameFull(AdCallback callBack, bool forceFirstTime = false);
    // Fills a list view with an item for each game.
    void LoadMoreGameItem(Transform& content);

    void OnClick(const MoreGameFullManager& item);
    void OnClick(const MoregameItemUi& item);

    void OnCreate() override;

    bool IsAddFeatureGameToRandomList = false;
    // The feed for when the remote configuration has none.
    ::MoregameInfors MoregameInforsDF;
    Template MoregameFullTemplate;
    Template MoregameItemTemplate;

private:
    void InitDefaultMoregame(RemoteValues& defaults);
    Routine WaitFirebase();
    void LoadMoregame();
    void ListMissingGames();
    void ChooseFeature();

    ::MoregameInfors MoregameInfors;
    std::vector<MoregameInfor> _moregameCanUse;
    // Icons by package id.
    std::map<std::string, Sprite> MoregameLoaded;
    std::optional<MoregameInfor> featureItem;
    Sprite featureImage;
    bool FullMoregameShowed = false;
    bool openFirstTime = false;
};
