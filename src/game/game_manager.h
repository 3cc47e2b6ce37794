#pragma once

#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "player/data_field.h"
#include "player/item_resource_type.h"
#include "player/play_mode.h"

// Base of a mode's manager: the state of the play-through, and what follows a win or a loss. A scene has
// one. `gameMode` and `gameModeSelect` come from PlayMode.
class GameManager : public SingletonComponent<GameManager, PlayMode> {
public:
    using GamePlayState = AnalyticID::GamePlayState;
    using LocationTracking = AnalyticID::LocationTracking;

    // Until the play-through has been won or lost.
    virtual bool CanCheckGameplay() const;
    bool IsGamePlayStatus(GamePlayState gamePlayState) const { return gameplayStatus == gamePlayState; }

    void OnStart() override;
    void OnDestroy() override;
    virtual void VictoryEventRegisterListener(Component*, const EventParams&) { Victory(); }
    virtual void LoseEventRegisterListener(Component*, const EventParams&) { Lose(); }

    virtual void SetUpStart();
    virtual void PlayGame();
    // Each schedules its popup under the popup method's name. A mode that has the popup overrides that
    // method.
    virtual void Victory();
    virtual void ShowVictoryPopup();
    virtual void Lose();
    virtual void ShowLosePopup();
    // Offers a revive, or loses when the offers are used up.
    virtual void CheckRevive();
    virtual void Revive();
    virtual void ShowRevivePopup();
    virtual void SkipLevel(LocationTracking location);
    virtual void ReplayLevel(LocationTracking location) { TrackingReplay(location); }

    virtual void CollectResources(ItemResourceType type, int value);
    virtual void AddScore(int value) { Score += value; }
    int CoinCollected() const { return coinCollected_; }
    int DiamondCollected() const { return diamondCollected_; }

    // These also count the event in the level's saved record.
    virtual void TrackingPlaygame();
    virtual void TrackingVictory();
    virtual void TrackingLose();
    virtual void TrackingSkip(LocationTracking location);
    virtual void TrackingReplay(LocationTracking location);

    GamePlayState gameplayStatus = GamePlayState::none;
    bool playOnStart = false;
    // In scaled seconds.
    float delayTimeShowRevive = 0;
    float delayTimeShowLose = 3;
    float delayTimeShowVictory = 3;
    bool limitRevive = true;
    int maxCountShowRevive = 1;
    int currentCountShowRevive = 0;
    int Score = 0;

    int currentLevel = 0;
    LevelPlayInfoData levelPlayData;
    // Filled and kept by the modes.
    GameModePlayInfoData gameModePlayData;

protected:
    // The scene's manager, if it is of that kind.
    template <class Manager>
    static Ref<Manager> InstanceAs() {
        return dynamic_cast<Manager*>(Instance().Get());
    }
    // Counts, saves and reports one more play of this mode.
    void CountModePlay();

private:
    void ReportPlay(AnalyticID::GamePlayEvent event, GamePlayState state, int& counter);

    int coinCollected_ = 0;
    int diamondCollected_ = 0;
};
