#pragma once

#include "core/singleton.h"
#include "engine/process_state.h"
#include "engine/routine/calendar.h"
#include "player/item_resource_type.h"
#include "player/saved_fields.h"

// The player's state. It loads when it is created and writes every change through at once. Each field of
// data_field.h has a plain getter and setter; the members here add rules to them.
class GameData : public SingletonComponent<GameData>, public Vantrel::SaveData::SavedFields {
public:
    static inline Fresh<bool> allDataLoaded{false};
    // The theme chosen on the home screen, and whether its cards lead to the Mix screen. Not saved.
    static inline Fresh<StateGame> stateSelect{StateGame::Nomal};
    static inline Fresh<bool> isMix{false};

    // Kept in the preferences.
    static bool tutMixBeat();
    static void SetTutMixBeat(bool value);
    static bool IsClaimDay();
    static void SetIsClaimDay(bool value);
    // In local time. Until one is stored, the first read stores this time yesterday.
    static DateTime timeLoginDailyReward();
    static void SetTimeLoginDailyReward(DateTime local);

    // The balances as the counters show them; reward effects raise them icon by icon.
    int CoinFake = 0;
    int DiamondFake = 0;

    void OnCreate() override;
    // A save that failed is written again at the latest when the app pauses or quits.
    void OnPause(bool paused) override;
    void OnDestroy() override;
    void OnAllDataLoaded();
    void SetDataFake();

    int TotalValueOfCurrency(ItemResourceType itemType) const;
    void AddCurrency(ItemResourceType itemType, int value);
    void SetCurrency(ItemResourceType itemType, int value);

    void SetRated(bool rated = true) { SavedFields::SetRated(rated); }
    bool CanShowRate() const { return !Rated() && VictoryCount() == 1; }

    bool tutNomal() const { return firtsNomal(); }
    void SaveTutNomal(bool check) { SetfirtsNomal(check); }
    bool tutMix() const { return firtsMix(); }
    void SaveTutMix(bool check) { SetfirtsMix(check); }

    // Unlocks up to that level too.
    void SetCurrentLevel(int level);
    void UnlockLevel(int id);
    void LockLevel(int id);
    bool CheckLevelUnlock(int id) const;

    // The getters make and save a record that is missing.
    LevelPlayInfoData& GetLevelPlayInfoData(int id);
    void SetLevelPlayInfoData(const LevelPlayInfoData& dataValue);
    GameModePlayInfoData& GetGameModePlayInfoData(AnalyticID::GameModeName gameModeName);
    void SetGameModePlayInfoData(AnalyticID::GameModeName gameModeName,
                                 const GameModePlayInfoData& dataValue);

    void SetSkinSelectedID(int id);
    void SetTrySkinSelectedID(int id);
    bool CheckSkinSelected(int id) const { return SkinSelectedID() == id; }
    void UnlockSkin(int id);
    void LockSkin(int id);
    bool CheckSkinUnlock(int id) const;
    std::vector<int> ListIdSkinLock() const { return {}; }

    bool IsSkinVictoryProgressDisplayed(int id) const;
    void SetSkinVictoryProgressDisplay(int id);
    void ClearSkinVictoryProgressDisplay() { SetListIdSkinVictoryProgressDisplayed({}); }

    // These append, even what the list already holds.
    void AddListUnlockHead(int id);
    void AddListUnlockEyea(int id);
    void AddListUnlockMouth(int id);
    void AddListUnlockBody(int id);
    void AddListUnlockHeadPhone(int id);
    void AddListUnlockSong(int id);
    void AddListUnlockHeadHorror(int id);
    void AddListUnlockEyeaHorror(int id);
    void AddListUnlockMouthHorror(int id);
    void AddListUnlockBodyHorror(int id);
    void AddListUnlockHeadPhoneHorror(int id);
    void AddListUnlockSongHorror(int id);
    void AddListSateUnlock(StateUnlock state);
    void AddListListTypeMixModel(const TypeMixModel& model);

    const std::vector<StateUnlock>& ListStateUnlock() const { return listStateUnlock(); }
    void SetListStateUnlock(const std::vector<StateUnlock>& states) { SetlistStateUnlock(states); }

    // Every mode but beat_normal shares the Horror list.
    void UnlockCharacterBeat(int id, AnalyticID::GameModeName gameModeName);
    // With one save for them all.
    void UnlockCharacterBeats(const std::vector<int>& ids, AnalyticID::GameModeName gameModeName);
    void LockCharacterBeat(int id, AnalyticID::GameModeName gameModeName);
    bool CheckCharacterBeatUnlock(int id, AnalyticID::GameModeName gameModeName) const;

    void AddListClaimReward(int id);
    // The day follows from the claim in the preferences: worked out from defaults that stand in for
    // unreadable ones, it plays but is not saved.
    void ChangeDayDailyReward(int day);
    DateTime DayLogin() const { return {Data.DayLogin}; }
    void SetDayLogin(DateTime time) { SavedFields::SetDayLogin(time.ticks); }
    DateTime TimeSpin() const { return {Data.TimeSpin}; }
    void SetTimeSpin(DateTime time) { SavedFields::SetTimeSpin(time.ticks); }

    int CurrenLanguage() const { return CurrentLanguage(); }
    void SetCurrenLanguage(int language) { SetCurrentLanguage(language); }

private:
    using SavedFields::SetListLevelUnlockID;
};
