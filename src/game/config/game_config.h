#pragma once

#include <array>

#include "core/singleton.h"
#include "game/config/character_resource_data.h"
#include "game/config/data_lock.h"
#include "game/config/data_mix.h"
#include "game/config/question_data.h"
#include "player/analytic_id.h"

// The game's content tables. It also unlocks the characters that the remote records give away.
class GameConfig : public SingletonComponent<GameConfig> {
public:
    static constexpr int TotalLevel = 50;
    static constexpr int MaxCountSkinProgressVictory = 3;
    static constexpr std::array listTypeSkinDaily{3};

    // Each is read from the table of its own name.
    ::CharacterResourceData CharacterResourceData;
    GuessEmoji::GuessEmojiQuestionData GuessEmojiQuestionData;
    GuessVoice::GuessVoiceQuestionData GuessVoiceQuestionData;
    DataAnim dataAnim;
    DataMix dataMixNomal;
    DataMix dataMixHorror;
    DataMix dataMixBrainrot;
    DataMix dataMixMinecraft;
    DataMix dataMixCat;
    DataLock dataLock;
    DataLock dataLockHorror;
    DataDailyReward dataReward;
    REFLECT(CharacterResourceData, GuessEmojiQuestionData, GuessVoiceQuestionData, dataAnim, dataMixNomal,
            dataMixHorror, dataMixBrainrot, dataMixMinecraft, dataMixCat, dataLock, dataLockHorror,
            dataReward)

    // For the builder.
    void LoadTables();

    // Unlocks that mode's free characters.
    void CheckCharacterBeatUnlock(AnalyticID::GameModeName gameModeName) const;
    // True while the character still costs a video in that mode.
    bool IsCharacterBeatRewardAd(int id, AnalyticID::GameModeName gameModeName) const;
    static void OpenSaveFile() {}

    void OnStart() override;

private:
    Routine WaitUnlockCharacters();
};

// Marks the object that carries the game's remote records.
class FirebaseRemoteClass : public Component {};
