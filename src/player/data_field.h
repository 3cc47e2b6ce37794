/*
 * Defines what a player's save holds. SAVED_FIELDS is expanded here with three different macros:
 * into the keys of eData, into the members of DataField and into the text that names the keys. All
 * three come from the same rows in the same order, so they cannot drift apart, and a new field
 * needs one new row. The small structs are elements of its lists and dictionaries and name their
 * own members for reflection.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/dict.h"
#include "player/analytic_id.h"
#include "player/type_mix_model.h"

namespace Vantrel::SaveData {

struct SkinAdsProgress {
    int id = 0;
    int currentProgress = 0;
    REFLECT(id, currentProgress)
};

// levelId repeats the key under which DictLevelPlayInfoData holds the record.
// GameData::SetLevelPlayInfoData files by it, so storing a copy with another levelId makes or
// replaces another entry. REFLECT names the members again, so a new counter has to be added in
// both places.
struct LevelPlayInfoData {
    int levelId = 0;
    int playCount = 0;
    int victoryCount = 0;
    int loseCount = 0;
    int deadCount = 0;
    int reviveCount = 0;
    int skipCount = 0;
    int replayCount = 0;
    int score = 0;
    REFLECT(levelId, playCount, victoryCount, loseCount, deadCount, reviveCount, skipCount, replayCount,
            score)
};

// Carries no mode of its own; the dictionary's key tells it, so GameData's setter takes the mode
// as a separate argument.
struct GameModePlayInfoData {
    int timesPlay = 0;
    REFLECT(timesPlay)
};

using LevelPlayInfoDict = Dict<int, LevelPlayInfoData>;
using GameModePlayInfoDict = Dict<AnalyticID::GameModeName, GameModePlayInfoData>;

// The character that a new player already owns.
inline constexpr TypeMixModel kFirstMix{.idHead = 1,
                                        .idEye = 1,
                                        .idMouth = 1,
                                        .idBody = 1,
                                        .idHeadPhone = 1,
                                        .songname = eSoundName::MarimboBeatHorror};

// Every saved field: its type, its name and its default (for a list, its elements). The keys, the record, the
// loading and saving and GameData's accessors all come from this list. A field's file is named after it, so
// renaming one loses what players have saved.
#define SAVED_FIELDS(FIELD)                                              \
    FIELD(bool, FirstOpen, false)                                        \
    FIELD(bool, FirstPlay, false)                                        \
    FIELD(bool, Rated, false)                                            \
    FIELD(bool, RemoveAds, false)                                        \
    FIELD(bool, GDPR, true)                                              \
    FIELD(bool, GDPRShowed, false)                                       \
    FIELD(bool, firtsNomal, false)                                       \
    FIELD(bool, firtsMix, false)                                         \
    FIELD(bool, MuteAll, false)                                          \
    FIELD(bool, Music, true)                                             \
    FIELD(bool, SoundFX, true)                                           \
    FIELD(bool, Vibrate, true)                                           \
    FIELD(float, MasterVolume, 1)                                        \
    FIELD(float, MusicVolume, 1)                                         \
    FIELD(float, SoundFXVolume, 1)                                       \
    FIELD(int, Coin, 0)                                                  \
    FIELD(int, Diamond, 0)                                               \
    FIELD(int, VictoryCount, 0)                                          \
    FIELD(int, LoseCount, 0)                                             \
    FIELD(int, CurrentLevel, 1)                                          \
    FIELD(int, LevelUnlocked, 1)                                         \
    FIELD(std::vector<int>, ListLevelUnlockID, 0)                        \
    FIELD(LevelPlayInfoDict, DictLevelPlayInfoData)                      \
    FIELD(GameModePlayInfoDict, DictGameModePlayInfoData)                \
    FIELD(int, SkinSelectedID, 0)                                        \
    FIELD(int, TrySkinSelectedID, -1)                                    \
    FIELD(int, LastSkinSelectedID, 0)                                    \
    FIELD(std::vector<int>, ListSkinUnlockedID, 0)                       \
    FIELD(std::vector<int>, ListClaimReward, -1)                         \
    FIELD(std::vector<int>, ListUnlockHead, 0)                           \
    FIELD(std::vector<StateUnlock>, listStateUnlock, StateUnlock::Nomal) \
    FIELD(std::vector<int>, ListUnlockEye, 0)                            \
    FIELD(std::vector<int>, ListUnlockMouth, 0)                          \
    FIELD(std::vector<int>, ListUnlockBody, 0)                           \
    FIELD(std::vector<int>, ListUnlockHeadPhone, 0)                      \
    FIELD(std::vector<int>, ListUnlockSong, 0)                           \
    FIELD(std::vector<int>, ListUnlockHeadHorror, 0)                     \
    FIELD(std::vector<int>, ListUnlockEyeHorror, 0)                      \
    FIELD(std::vector<int>, ListUnlockMouthHorror, 0)                    \
    FIELD(std::vector<int>, ListUnlockBodyHorror, 0)                     \
    FIELD(std::vector<int>, ListUnlockHeadPhoneHorror, 0)                \
    FIELD(std::vector<int>, ListUnlockSongHorror, 0)                     \
    FIELD(std::vector<SkinAdsProgress>, ListSkinAdsID)                   \
    FIELD(std::vector<TypeMixModel>, ListTypeMixModel, kFirstMix)        \
    FIELD(std::int64_t, DayLogin, 1)                                     \
    FIELD(int, DayDailyReward, -1)                                       \
    FIELD(float, StartAngleSpin, 0)                                      \
    FIELD(bool, CanSpin, false)                                          \
    FIELD(std::int64_t, TimeSpin, 1)                                     \
    FIELD(float, CountDownTimeSpin, -1)                                  \
    FIELD(std::vector<int>, ListIdSkinSpin)                              \
    FIELD(int, ProgressSkinVictoryCurrentCount, 0)                       \
    FIELD(std::vector<int>, ListIdSkinVictoryProgressDisplayed)          \
    FIELD(int, CurrentLanguage, 0)                                       \
    FIELD(std::vector<int>, ListCharacterBeatUnlockedID)                 \
    FIELD(std::vector<int>, ListCharacterBeatHorrorUnlockedID)

// Takes the name and drops the type and any default. The variable arguments let a row leave the
// default out, as ListSkinAdsID does. The comma in a type such as Dict<int, LevelPlayInfoData>
// would split it into two arguments, so the dictionaries appear in the rows by their aliases.
#define KEY(Type, Name, ...) Name,
// None is 0, FirstOpen 1, FirstPlay 2 and so on down the list. A row put in the middle shifts the
// numbers after it, so a key is lasting by its name, not by its number.
enum class eData { None, SAVED_FIELDS(KEY) };
#undef KEY

// The player's record.
struct DataField {
// The default goes in braces: Coin becomes int Coin{0}. For a list the braces hold elements, not a
// size, so ListLevelUnlockID{0} starts with one element, 0, and ListClaimReward{-1} with one
// element, -1. A row without a default gives empty braces, hence an empty list.
#define MEMBER(Type, Name, ...) Type Name{__VA_ARGS__};
    // A DataField made with no arguments is therefore a new player's record: no coins, level 1
    // current and unlocked, music on, and kFirstMix as the one entry of ListTypeMixModel.
    SAVED_FIELDS(MEMBER)
#undef MEMBER
};

// Gives the keys their names, as REFLECT_ENUM would.
constexpr const char* EnumeratorList(eData) {
// Each row adds a comma, a space and its name, and the compiler joins neighbouring literals into
// None, FirstOpen, FirstPlay and so on, in the enum's order. The unnamed parameter serves only to
// choose this overload by type.
#define NAME(Type, Name, ...) ", " #Name
    return "None" SAVED_FIELDS(NAME);
#undef NAME
}

}  // namespace Vantrel::SaveData

using Vantrel::SaveData::GameModePlayInfoData;
using Vantrel::SaveData::LevelPlayInfoData;
