#pragma once

#include "game/game_manager.h"

namespace BoppletBeat {

class CharacterBeatUIController;

// Runs the stage. Loops are not scheduled against each other: a cycle of fixed length restarts them all in
// one frame, and a mix dropped meanwhile waits for that.
class BoppletBeatGameManager : public GameManager {
public:
    static Ref<BoppletBeatGameManager> Instance() { return InstanceAs<BoppletBeatGameManager>(); }
    // Every other play mode counts as the spooky one.
    static bool IsNormalMode() { return gameModeSelect == AnalyticID::GameModeName::beat_normal; }

    void SetUpStart() override;
    void TrackingPlaygame() override { CountModePlay(); }

    // A slot was filled or emptied.
    void AddCharacterBeat();
    void RemoveCharacterBeat();
    void RemoveAllBeat();
    // Begins a new cycle now.
    void ReplayAllBeatFrame();
    // Starts the cycle for the first mix and stops it after the last.
    void CheckRestartBeatFrame();

    // Starts the wait for the automatic ad afresh.
    void CheckWaitTimeAutoShowInter();
    void ResetWaitTimeAutoShowInter();

    // Occupied slots.
    int currentCharacterBeatCount = 0;
    // A cycle is running.
    bool isRestartBeatFrameCountdown = false;
    // The cycle's length in the play mode beat_normal, and in any other.
    float timeRestartBeatNormal = 9.6f;
    float timeRestartBeatHorror = 6.857f;
    // The slot that plays alone.
    Ref<CharacterBeatUIController> CharacterBeatPlayOnly;

    float currentTimeAutoShowInter = 15;
    bool CanShowAutoInter = true;
    // An ad that the stage asked for is pending, or the automatic one has fired.
    bool IsWatingShowAd = false;

    // How often a drop has filled the stage, and how often it must before a rating is asked for (-1: never).
    int countFullBeatCharacter = 0;
    int countShowRate = 2;

private:
    Routine WaitTimeRestartBeat();
    Routine WaitTimeAutoShowInter();
    void OfferRating() const;
    bool IsAdInTheWay() const;
};

}  // namespace BoppletBeat
