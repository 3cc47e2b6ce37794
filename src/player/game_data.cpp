/*
 * Holds the player's progress in memory and carries out the game's changes to it. A list change
 * copies the current list, edits the copy and hands it to a setter made from SAVED_FIELDS. Two
 * flags and the login date bypass that record and live in Preferences under their own keys.
 * OnCreate starts the loading, OnAllDataLoaded then fills the fake currency amounts, and held data
 * is saved on pause and on destruction.
 */
#include "player/game_data.h"

#include <algorithm>
#include <charconv>

#include "core/event_dispatcher.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "player/save_game_data.h"

using AnalyticID::GameModeName;

namespace {

// Values on players' devices are stored under these keys, so a changed spelling would lose them.
constexpr std::string_view kMixBeatKey = "mixbeat";
constexpr std::string_view kClaimKey = "ClaimReward";
constexpr std::string_view kLoginKey = "TimeDailyReward";

// A stored date is 62 bits of ticks under two bits of kind. A local time is stored as universal ticks.
constexpr std::uint64_t kLocalKind = 1ull << 63;
constexpr std::uint64_t kTicksMask = (1ull << 62) - 1;

// Bit 63 becomes the sign of the signed number, so the stored text is negative: 5 universal ticks
// are written as -9223372036854775803.
std::string WriteDate(DateTime local) {
    return std::to_string(
        static_cast<std::int64_t>(kLocalKind | (Calendar::ToUtc(local).ticks & kTicksMask)));
}

std::optional<DateTime> ReadDate(std::string_view text) {
    std::int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    const DateTime date{static_cast<std::int64_t>(stored & kTicksMask)};
    // Rejects empty text, stray characters after the number, a number too large for 64 bits and
    // ticks beyond the calendar's end. When parsing fails stored is still 0, so building the date
    // before this test does no harm.
    if (error != std::errc() || end != text.data() + text.size() || date.ticks > DateTime::kMaxTicks)
        return std::nullopt;
    // With the top bit set the ticks are universal and are turned back to local time; otherwise
    // they are returned as they stand.
    return stored & kLocalKind ? Calendar::ToLocal(date) : date;
}

void SaveFlag(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
    Preferences::Save();
}

bool Has(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

// The list comes in by value, so the player's own list stays as it was until a setter receives the
// result.
template <class T>
std::vector<T> With(std::vector<T> list, const T& element) {
    list.push_back(element);
    return list;
}

std::vector<int> Without(std::vector<int> list, int id) {
    std::erase(list, id);
    return list;
}

}  // namespace

bool GameData::tutMixBeat() {
    return Preferences::GetInt(kMixBeatKey) == 1;
}

void GameData::SetTutMixBeat(bool value) {
    SaveFlag(kMixBeatKey, value);
}

bool GameData::IsClaimDay() {
    return Preferences::GetInt(kClaimKey) == 1;
}

void GameData::SetIsClaimDay(bool value) {
    SaveFlag(kClaimKey, value);
}

// Reading can write: with no readable date, yesterday is stored and returned, so the next read
// gives that same date and not a later yesterday.
DateTime GameData::timeLoginDailyReward() {
    if (const auto stored = ReadDate(Preferences::GetString(kLoginKey))) return *stored;
    const DateTime yesterday = Calendar::Now().AddDays(-1);
    SetTimeLoginDailyReward(yesterday);
    return yesterday;
}

void GameData::SetTimeLoginDailyReward(DateTime local) {
    Preferences::SetString(kLoginKey, WriteDate(local));
    Preferences::Save();
}

void GameData::OnCreate() {
    SingletonComponent::OnCreate();
    Vantrel::SaveData::SaveGameData::LoadAllData();
}

void GameData::OnPause(bool paused) {
    // A phone may end a paused app without calling OnDestroy, so this can be the last chance to
    // save.
    if (paused) Vantrel::SaveData::SaveGameData::SaveHeldData();
}

void GameData::OnDestroy() {
    Vantrel::SaveData::SaveGameData::SaveHeldData();
}

void GameData::OnAllDataLoaded() {
    // Filled before the flag goes up, so code that waits for allDataLoaded finds them equal to the
    // real amounts.
    SetDataFake();
    allDataLoaded = true;
    Log::Info("All Data Loaded!!!");
}

void GameData::SetDataFake() {
    CoinFake = Coin();
    DiamondFake = Diamond();
}

int GameData::TotalValueOfCurrency(ItemResourceType itemType) const {
    if (itemType == ItemResourceType::Coin) return Coin();
    if (itemType == ItemResourceType::Diamond) return Diamond();
    return 0;
}

void GameData::AddCurrency(ItemResourceType itemType, int value) {
    if (itemType == ItemResourceType::Coin) {
        SetCoin(Coin() + value);
        // Adds to the fake amount instead of copying the real one, which keeps a gap between them:
        // 100 real and 80 fake become 120 and 100 after adding 20. SetCurrency closes the gap.
        CoinFake += value;
    } else if (itemType == ItemResourceType::Diamond) {
        SetDiamond(Diamond() + value);
        DiamondFake += value;
    }
    // Posted after both amounts have changed, and also for a resource that is neither coin nor
    // diamond.
    PostEvent(this, EventID::UpdateData);
}

void GameData::SetCurrency(ItemResourceType itemType, int value) {
    if (itemType == ItemResourceType::Coin) {
        SetCoin(value);
        CoinFake = value;
    } else if (itemType == ItemResourceType::Diamond) {
        SetDiamond(value);
        DiamondFake = value;
    }
    PostEvent(this, EventID::UpdateData);
}

void GameData::SetCurrentLevel(int level) {
    // LevelUnlocked only rises here: with 5 unlocked, going to level 3 leaves it at 5, while level
    // 7 raises it to 7.
    if (LevelUnlocked() < level) SetLevelUnlocked(level);
    // The base's name is needed: unqualified, this would call itself without end.
    SavedFields::SetCurrentLevel(level);
}

void GameData::UnlockLevel(int id) {
    if (!CheckLevelUnlock(id)) SetListLevelUnlockID(With(ListLevelUnlockID(), id));
}

void GameData::LockLevel(int id) {
    if (CheckLevelUnlock(id)) SetListLevelUnlockID(Without(ListLevelUnlockID(), id));
}

bool GameData::CheckLevelUnlock(int id) const {
    return Has(ListLevelUnlockID(), id);
}

LevelPlayInfoData& GameData::GetLevelPlayInfoData(int id) {
    // A first request creates the record, so the lookup below finds an entry. Edits made through
    // the returned reference skip the setter; pass the record to SetLevelPlayInfoData to send them
    // through it.
    if (!DictLevelPlayInfoData().ContainsKey(id)) SetLevelPlayInfoData({.levelId = id});
    return Data.DictLevelPlayInfoData.Item(id);
}

void GameData::SetLevelPlayInfoData(const LevelPlayInfoData& dataValue) {
    Data.DictLevelPlayInfoData.SetItem(dataValue.levelId, dataValue);
    SetDictLevelPlayInfoData(Data.DictLevelPlayInfoData);
}

GameModePlayInfoData& GameData::GetGameModePlayInfoData(GameModeName gameModeName) {
    if (!DictGameModePlayInfoData().ContainsKey(gameModeName)) SetGameModePlayInfoData(gameModeName, {});
    return Data.DictGameModePlayInfoData.Item(gameModeName);
}

void GameData::SetGameModePlayInfoData(GameModeName gameModeName, const GameModePlayInfoData& dataValue) {
    Data.DictGameModePlayInfoData.SetItem(gameModeName, dataValue);
    // The entry was changed in place, which the setter does not notice, so the whole dictionary is
    // handed to it.
    SetDictGameModePlayInfoData(Data.DictGameModePlayInfoData);
}

void GameData::SetSkinSelectedID(int id) {
    if (SkinSelectedID() != id) SavedFields::SetSkinSelectedID(id);
}

void GameData::SetTrySkinSelectedID(int id) {
    if (TrySkinSelectedID() != id) SavedFields::SetTrySkinSelectedID(id);
}

void GameData::UnlockSkin(int id) {
    if (!CheckSkinUnlock(id)) SetListSkinUnlockedID(With(ListSkinUnlockedID(), id));
}

void GameData::LockSkin(int id) {
    if (CheckSkinUnlock(id)) SetListSkinUnlockedID(Without(ListSkinUnlockedID(), id));
}

bool GameData::CheckSkinUnlock(int id) const {
    return Has(ListSkinUnlockedID(), id);
}

bool GameData::IsSkinVictoryProgressDisplayed(int id) const {
    return Has(ListIdSkinVictoryProgressDisplayed(), id);
}

void GameData::SetSkinVictoryProgressDisplay(int id) {
    if (IsSkinVictoryProgressDisplayed(id)) return;
    SetListIdSkinVictoryProgressDisplayed(With(ListIdSkinVictoryProgressDisplayed(), id));
}

// This and the AddListUnlock methods below append without looking for the id first, unlike
// UnlockSkin, so a repeated call makes a repeated entry. A new player's list starts as {0}; adding
// 3 gives {0, 3}.
void GameData::AddListUnlockHead(int id) {
    SetListUnlockHead(With(ListUnlockHead(), id));
}

void GameData::AddListUnlockEyea(int id) {
    SetListUnlockEye(With(ListUnlockEye(), id));
}

void GameData::AddListUnlockMouth(int id) {
    SetListUnlockMouth(With(ListUnlockMouth(), id));
}

void GameData::AddListUnlockBody(int id) {
    SetListUnlockBody(With(ListUnlockBody(), id));
}

void GameData::AddListUnlockHeadPhone(int id) {
    SetListUnlockHeadPhone(With(ListUnlockHeadPhone(), id));
}

void GameData::AddListUnlockSong(int id) {
    SetListUnlockSong(With(ListUnlockSong(), id));
}

void GameData::AddListUnlockHeadHorror(int id) {
    SetListUnlockHeadHorror(With(ListUnlockHeadHorror(), id));
}

void GameData::AddListUnlockEyeaHorror(int id) {
    SetListUnlockEyeHorror(With(ListUnlockEyeHorror(), id));
}

void GameData::AddListUnlockMouthHorror(int id) {
    SetListUnlockMouthHorror(With(ListUnlockMouthHorror(), id));
}

void GameData::AddListUnlockBodyHorror(int id) {
    SetListUnlockBodyHorror(With(ListUnlockBodyHorror(), id));
}

void GameData::AddListUnlockHeadPhoneHorror(int id) {
    SetListUnlockHeadPhoneHorror(With(ListUnlockHeadPhoneHorror(), id));
}

void GameData::AddListUnlockSongHorror(int id) {
    SetListUnlockSongHorror(With(ListUnlockSongHorror(), id));
}

void GameData::AddListSateUnlock(StateUnlock state) {
    SetListStateUnlock(With(ListStateUnlock(), state));
}

void GameData::AddListListTypeMixModel(const TypeMixModel& model) {
    SetListTypeMixModel(With(ListTypeMixModel(), model));
}

void GameData::UnlockCharacterBeat(int id, GameModeName gameModeName) {
    UnlockCharacterBeats({id}, gameModeName);
}

void GameData::UnlockCharacterBeats(const std::vector<int>& ids, GameModeName gameModeName) {
    // A mode other than beat_normal uses the horror list, guess_emoji and none included.
    const bool normal = gameModeName == GameModeName::beat_normal;
    const std::vector<int>& before =
        normal ? ListCharacterBeatUnlockedID() : ListCharacterBeatHorrorUnlockedID();
    std::vector<int> unlocked = before;
    for (const int id : ids) {
        // Tested against the growing copy, so repeats inside ids drop out too: {1} with ids 2, 2,
        // 1 becomes {1, 2}.
        if (!Has(unlocked, id)) unlocked.push_back(id);
    }
    // Nothing new means no setter call, and a whole batch costs one call at most.
    if (unlocked == before) return;
    normal ? SetListCharacterBeatUnlockedID(unlocked) : SetListCharacterBeatHorrorUnlockedID(unlocked);
}

void GameData::LockCharacterBeat(int id, GameModeName gameModeName) {
    if (!CheckCharacterBeatUnlock(id, gameModeName)) return;
    if (gameModeName == GameModeName::beat_normal) {
        SetListCharacterBeatUnlockedID(Without(ListCharacterBeatUnlockedID(), id));
    } else {
        SetListCharacterBeatHorrorUnlockedID(Without(ListCharacterBeatHorrorUnlockedID(), id));
    }
}

bool GameData::CheckCharacterBeatUnlock(int id, GameModeName gameModeName) const {
    const bool normal = gameModeName == GameModeName::beat_normal;
    return Has(normal ? ListCharacterBeatUnlockedID() : ListCharacterBeatHorrorUnlockedID(), id);
}

void GameData::ChangeDayDailyReward(int day) {
    // While Preferences::Known() is false, the day changes only in the record in memory, without
    // the setter.
    if (Preferences::Known()) return SetDayDailyReward(day);
    Data.DayDailyReward = day;
}

void GameData::AddListClaimReward(int id) {
    // The setter runs even when the id is already there, with the list unchanged. For a new
    // player, whose list is {-1}, claiming 2 gives {-1, 2}.
    SetListClaimReward(Has(ListClaimReward(), id) ? ListClaimReward() : With(ListClaimReward(), id));
}
