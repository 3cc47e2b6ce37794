/*
 * Builds the stage's screen as it starts: it wires the buttons, spawns the cards, picks the
 * decoration and a little later may show how to drag. The cards of both lists go into one vector,
 * which the tutorial searches, so they have to be spawned before it. The buttons that clear or
 * leave the stage work alike: a remote switch decides whether a full-screen ad comes first, and
 * the action then runs from the ad's callback, or at once without an ad.
 */
#include "game/beat/game_beat_menu.h"

#include <algorithm>
#include <utility>

#include "ads/api.h"
#include "engine/tween/tweens.h"
#include "game/beat/bopplet_beat_game_manager.h"
#include "game/popups/setting_popup.h"
#include "game/start/scene_load_manager.h"
#include "kit/audio/audio_manager.h"
#include "player/game_data.h"
#include "remote/firebase_remote.h"

namespace BoppletBeat {
namespace {

using AnalyticID::LocationTracking;
using ButtonName = TrackingManagerCustom::ButtonName;
using ScreenName = TrackingManagerCustom::ScreenName;

// Keys start at 0, so this is the sixth slot. checkTut looks it up without testing for it, so the
// stage must have at least six.
constexpr int kTutorialSlot = 5;

constexpr auto IsNormalMode = BoppletBeatGameManager::IsNormalMode;

// Home's featured mixes are of both kinds: the spooky stage shows its own kind first.
bool ComesFirst(const DataMixTrend& entry) {
    const StateGame theme = entry.listInfoMixTrending.stateSelect;
    const bool spooky = theme == StateGame::Horror || theme == StateGame::ChristmasHorror;
    // True when the kinds match: a spooky mix on the spooky stage gives true != false, a plain one
    // on the normal stage false != true.
    return spooky != IsNormalMode();
}

const auto& AdSwitches() {
    return FirebaseRemote::Instance()->GetShowAdConfig();
}

// The band makes room for the interface's sounds, which then begin a frame late; elsewhere they keep their time.
void MakeRoomForTaps(bool makeRoom) {
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->soundSpeaker()->othersMakeRoom = makeRoom;
}

}  // namespace

void GameBeatMenu::OnEnable() {
    MakeRoomForTaps(true);
}

void GameBeatMenu::OnDisable() {
    MakeRoomForTaps(false);
}

void GameBeatMenu::OnStart() {
    replayBeatBtn->onClick.Add(this, &GameBeatMenu::ReplayBeatBtnClick);
    backHomeBtn->onClick.Add(this, &GameBeatMenu::BackHomeBtnClick);
    settingBtn->onClick.Add(this, &GameBeatMenu::SettingBtnClick);
    howToPlaybtn->onClick.Add(this, &GameBeatMenu::HowToPlayBtnClick);
    btnTutorial->onClick.Add(*this, [this] { objTutorial->SetActive(true); });
    SpawnListSelectBeatItem();
    // Has to follow the spawning, as it scrolls to a card made there. The exchange clears the
    // flag, so a later visit opens without the scroll unless the flag is set again.
    if (std::exchange(*showNewestMix, false)) ShowNewestMix();
    CheckTheme();
    CallAfter("checkTut", 1, [this] { checkTut(); });
}

void GameBeatMenu::SpawnListSelectBeatItem() {
    listSelectBeatItemControl.clear();
    for (int index = 0; const TypeMixModel& mix : GameData::Instance()->ListTypeMixModel())
        SpawnCard(*posSpawnSelectBeatItem, index++, mix);

    for (const DataMixTrending& featured : dataMixTrending) {
        if (featured.stateSelect != GameData::stateSelect) continue;
        // Two passes over the same entries: those that suit the stage, then the rest, each in the
        // data's order.
        for (const bool first : {true, false}) {
            for (int index = 0; const DataMixTrend& entry : featured.datamixtrending) {
                if (ComesFirst(entry) == first)
                    SpawnCard(*posSpawnSelectBeatItemTrending, index, entry.listInfoMixTrending);
                // Counts skipped entries too, so a card's index is its place in the data, not on
                // screen. If only the second of two entries suits the stage, it is spawned first
                // with index 1, and the other follows with index 0.
                ++index;
            }
        }
    }
}

void GameBeatMenu::ShowNewestMix() {
    // The last saved mix is the last card, so the far end of the list brings it into view. A
    // screen without this scroll view is left as it is.
    if (savedCardsScroll) savedCardsScroll->SetHorizontalNormalizedPosition(1);
}

void GameBeatMenu::SpawnCard(Object& list, int index, const TypeMixModel& mix) {
    auto& card = selectBeatItemUIControllerTemplate.Instantiate<SelectBeatItemUIController>(list);
    card.Init(index, mix);
    listSelectBeatItemControl.emplace_back(card);
}

void GameBeatMenu::CheckTheme() {
    for (Object* decoration : normalObj) decoration->SetActive(IsNormalMode());
    for (Object* decoration : horrorObj) decoration->SetActive(!IsNormalMode());
}

void GameBeatMenu::checkTut() {
    if (GameData::Instance()->tutMix()) return;
    // The first card of the tab that is open, which may have none.
    const auto card =
        std::ranges::find_if(listSelectBeatItemControl, [](const auto& each) { return each->IsLive(); });
    // With no live card the hand stays hidden and nothing is saved, so the tutorial can still come
    // on a later visit.
    if (card == listSelectBeatItemControl.end()) return;
    pointStart->SetPosition((*card)->GetTransform().Position());
    pointEnd->SetPosition(listCharacterBeatUIControl.Item(kTutorialSlot)->GetTransform().Position());
    objtut->SetActive(true);
}

bool GameBeatMenu::IsFullCharacterBeat() const {
    return std::ranges::all_of(listCharacterBeatUIControl,
                               [](const auto& entry) { return entry.second->HaveBeat(); });
}

void GameBeatMenu::CountdownEffectEnduraceReplayImg(bool active, float time) {
    // Stops the earlier countdown first, so that two never drive the ring at once. When not
    // active, this is all that happens.
    Tweens::Kill(*enduraceReplayImg);
    if (!active) return;
    enduraceReplayImg->SetFillAmount(1);
    Tweens::Fill(*enduraceReplayImg, 0, time).SetEase(Ease::Linear);
}

void GameBeatMenu::ReplayBeatBtnClick() {
    BoppletBeatGameManager& stage = *BoppletBeatGameManager::Instance();
    if (AdSwitches().InterResetBeat) {
        // Set before the ad is asked for, because the callback is what clears it.
        stage.IsWatingShowAd = true;
        const auto onClosed = [&stage](bool shown) {
            // The wait for the next automatic ad is only checked if this one was shown; the stage
            // is cleared either way.
            if (shown) stage.CheckWaitTimeAutoShowInter();
            stage.IsWatingShowAd = false;
            stage.RemoveAllBeat();
        };
        API::Instance()->ShowFull(stage.WhileAlive(onClosed), LocationTracking::reset_beat);
    } else {
        stage.RemoveAllBeat();
    }
    TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName::BtnReplayBeat);
}

void GameBeatMenu::BackHomeBtnClick() {
    TrackingManagerCustom::TrackingGameScreenButtonClick(
        ButtonName::BtnBackHome, ScreenName::MenuHome,
        IsNormalMode() ? ScreenName::MenuBeatNormal : ScreenName::MenuBeatHorror);
    // Takes the ad's result only to fit the callback: the player goes home whether or not an ad
    // was shown.
    const auto goHome = [](bool) { SceneLoadManager::Instance()->LoadSceneHome(); };
    if (!AdSwitches().InterGameBeatBackHome) return goHome(false);
    BoppletBeatGameManager::Instance()->IsWatingShowAd = true;
    API::Instance()->ShowFull(WhileAlive(goHome), LocationTracking::game_beat_back_home);
}

void GameBeatMenu::SettingBtnClick() {
    SettingPopup::Open(IsNormalMode() ? ButtonName::BtnSettingBeatNormal : ButtonName::BtnSettingBeatHorror);
}

void GameBeatMenu::OnclickbtnChangeScene() {
    const auto goMix = [](bool) { SceneLoadManager::Instance()->LoadSceneMonterMix(); };
    if (!AdSwitches().InterHomeSelectMode) return goMix(false);
    API::Instance()->ShowFull(WhileAlive(goMix), LocationTracking::game_beat_normal_home_select);
}

}  // namespace BoppletBeat
