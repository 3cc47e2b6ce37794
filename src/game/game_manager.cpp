/*
 * Runs a play-through as a state machine held in gameplayStatus: playing, then a win, a loss or a
 * revive offer. Victory and Lose events reach the methods of the same name, which set the state,
 * schedule a popup and report. A report goes to analytics, raises a counter in levelPlayData and
 * saves that record. SetUpStart must run before any of this, because it reads the level and its
 * record that the reports use.
 */
#include "game/game_manager.h"

#include "analytics/tracking_manager.h"
#include "analytics/tracking_manager_custom.h"
#include "core/count_up.h"
#include "engine/platform/log.h"
#include "player/game_data.h"

using AnalyticID::GameModeName;
using AnalyticID::GamePlayEvent;
using AnalyticID::GamePlayParam;

namespace {

Ref<Vantrel::Analytics::TrackingManager> Tracking() {
    return Vantrel::Analytics::TrackingManager::Instance();
}

void AdvanceLevel() {
    GameData::Instance()->SetCurrentLevel(CountUp(GameData::Instance()->CurrentLevel()));
}

}  // namespace

bool GameManager::CanCheckGameplay() const {
    // The none and revive states pass too, so a win or a loss can still arrive while a revive
    // offer is pending.
    return gameplayStatus != GamePlayState::victory && gameplayStatus != GamePlayState::lose;
}

void GameManager::OnStart() {
    RegisterListener(this, EventID::Victory, &GameManager::VictoryEventRegisterListener);
    RegisterListener(this, EventID::Lose, &GameManager::LoseEventRegisterListener);
    SetUpStart();
}

void GameManager::OnDestroy() {
    RemoveListener(this, EventID::Victory, &GameManager::VictoryEventRegisterListener);
    RemoveListener(this, EventID::Lose, &GameManager::LoseEventRegisterListener);
}

void GameManager::SetUpStart() {
    currentLevel = GameData::Instance()->CurrentLevel();
    levelPlayData = GameData::Instance()->GetLevelPlayInfoData(currentLevel);
    if (playOnStart) PlayGame();
}

void GameManager::PlayGame() {
    // A repeated call while playing is ignored, so that one start isn't counted twice.
    if (gameplayStatus == GamePlayState::playing) return;
    gameplayStatus = GamePlayState::playing;
    TrackingPlaygame();
}

void GameManager::Victory() {
    if (!CanCheckGameplay()) return;
    gameplayStatus = GamePlayState::victory;
    // Only the saved level moves on here. currentLevel keeps its value, so TrackingVictory below
    // still reports the level that was just won.
    AdvanceLevel();
    CallAfter("ShowVictoryPopup", delayTimeShowVictory, [this] { ShowVictoryPopup(); });
    TrackingVictory();
}

void GameManager::Lose() {
    if (!CanCheckGameplay()) return;
    gameplayStatus = GamePlayState::lose;
    CallAfter("ShowLosePopup", delayTimeShowLose, [this] { ShowLosePopup(); });
    TrackingLose();
}

void GameManager::CheckRevive() {
    if (gameplayStatus == GamePlayState::revive) return;
    // Lose accepts the revive state, so the call below goes through when the offers are used up.
    // With a maximum of 1, the first call raises the count from 0 to 1 and schedules the popup;
    // the next call, after Revive has set the state back to playing, finds 1 >= 1 and loses.
    // Without limitRevive the count is neither tested nor raised.
    gameplayStatus = GamePlayState::revive;
    if (limitRevive) {
        if (currentCountShowRevive >= maxCountShowRevive) return Lose();
        ++currentCountShowRevive;
    }
    CallAfter("ShowRevivePopup", delayTimeShowRevive, [this] { ShowRevivePopup(); });
}

void GameManager::Revive() {
    // The state is set directly and not through PlayGame, so a revived run isn't reported as
    // another start.
    gameplayStatus = GamePlayState::playing;
    PostEvent(this, EventID::PlayerRevive);
}

void GameManager::ShowVictoryPopup() {
    // The base has no popup to show and only logs an error. Seeing this line in the log means that
    // the running mode hasn't overridden the method.
    Log::Error("CanvasManager.Instance.Push(eUIName.VictoryPopup)");
}

void GameManager::ShowLosePopup() {
    Log::Error("CanvasManager.Instance.Push(eUIName.LosePopup)");
}

void GameManager::ShowRevivePopup() {
    Log::Error("CanvasManager.Instance.Push(eUIName.RevivePopup)");
}

void GameManager::SkipLevel(LocationTracking location) {
    // The level moves on without a change of gameplayStatus and without a popup.
    AdvanceLevel();
    TrackingSkip(location);
}

void GameManager::CollectResources(ItemResourceType type, int value) {
    // Resource types other than these two are ignored. The sums are kept in this object and aren't
    // written to the save here.
    if (type == ItemResourceType::Coin) coinCollected_ += value;
    if (type == ItemResourceType::Diamond) diamondCollected_ += value;
}

void GameManager::TrackingPlaygame() {
    // The counter still holds the number of earlier plays, because ReportPlay raises it last. At 0
    // the first-play event goes out; from 1 on it is the ordinary start event. The win and loss
    // reports work the same way with their own counters.
    if (levelPlayData.playCount <= 0) {
        Tracking()->TrackLevelFirstPlay(currentLevel);
    } else {
        Tracking()->TrackLevelStartCostCenter(currentLevel, GameModeName::none);
    }
    ReportPlay(GamePlayEvent::game_start, GamePlayState::playing, levelPlayData.playCount);
}

void GameManager::TrackingVictory() {
    if (levelPlayData.victoryCount <= 0) {
        Tracking()->TrackLevelFirstVictory(currentLevel);
    } else {
        Tracking()->TrackLevelEndCostCenter(currentLevel, GameModeName::none, true);
    }
    ReportPlay(GamePlayEvent::game_end, GamePlayState::victory, levelPlayData.victoryCount);
}

void GameManager::TrackingLose() {
    if (levelPlayData.loseCount <= 0) {
        Tracking()->TrackLevelFirstLose(currentLevel);
    } else {
        Tracking()->TrackLevelEndCostCenter(currentLevel, GameModeName::none, false);
    }
    ReportPlay(GamePlayEvent::game_end, GamePlayState::lose, levelPlayData.loseCount);
}

void GameManager::TrackingSkip(LocationTracking) {
    // A skip passes true, as a win does, while a replay passes false, as a loss does. The state
    // sent by ReportPlay is what tells them apart.
    Tracking()->TrackLevelEndCostCenter(currentLevel, GameModeName::none, true);
    ReportPlay(GamePlayEvent::game_end, GamePlayState::skip, levelPlayData.skipCount);
}

void GameManager::TrackingReplay(LocationTracking) {
    Tracking()->TrackLevelEndCostCenter(currentLevel, GameModeName::none, false);
    ReportPlay(GamePlayEvent::game_end, GamePlayState::replay, levelPlayData.replayCount);
}

void GameManager::CountModePlay() {
    // The mode must have filled gameModePlayData by now, or the count restarts from its default
    // and overwrites the saved one. The number reported includes the current play.
    gameModePlayData.timesPlay = CountUp(gameModePlayData.timesPlay);
    GameData::Instance()->SetGameModePlayInfoData(gameMode, gameModePlayData);
    TrackingManagerCustom::TrackingPlayMode(gameMode, gameModePlayData.timesPlay);
}

// The counter must be a field of levelPlayData: it is raised through the reference, and the last
// line then saves the whole record. A counter from elsewhere would be raised but not stored.
void GameManager::ReportPlay(GamePlayEvent event, GamePlayState state, int& counter) {
    Tracking()->TrackGamePlay(event, currentLevel, gameMode,
                              {{EnumName(GamePlayParam::location), LocationTracking::gameplay},
                               {EnumName(GamePlayParam::state), state}});
    counter = CountUp(counter);
    GameData::Instance()->SetLevelPlayInfoData(levelPlayData);
}
