/*
 * Fills the content tables and works out, from the remote price lists, which characters are free.
 * At start a routine waits until both the remote data and the save are loaded, then adds the free
 * characters of the normal and the horror mode to the save.
 */
#include "game/config/game_config.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "player/game_data.h"
#include "remote/firebase_remote.h"

using AnalyticID::GameModeName;

namespace {

const std::vector<ItemBeatCharacter>& PricesOf(GameModeName mode) {
    const FirebaseRemote& remote = *FirebaseRemote::Instance();
    return mode == GameModeName::beat_normal
               ? remote.GetItemBeatCharacterConfig().listItemBeatCharacter
               : remote.GetItemBeatHorrorCharacterConfig().listItemBeatCharacter;
}

}  // namespace

void GameConfig::LoadTables() {
    ForEachMember(*this, []<class Table>(std::string_view name, Table& table) {
        table = Resources::Load<Table>(name);
    });
}

void GameConfig::OnStart() {
    StartRoutine(WaitUnlockCharacters());
}

Routine GameConfig::WaitUnlockCharacters() {
    co_await Until([] { return FirebaseRemote::IsFirebaseGetDataCompleted() && GameData::allDataLoaded; });
    CheckCharacterBeatUnlock(GameModeName::beat_normal);
    CheckCharacterBeatUnlock(GameModeName::beat_horror);
}

void GameConfig::CheckCharacterBeatUnlock(GameModeName gameModeName) const {
    std::vector<int> free;
    for (const ItemBeatCharacter& price : PricesOf(gameModeName)) {
        // A price of 0 or less means free. An id without a resource entry is skipped, so that no
        // character without content is unlocked.
        if (price.RewardAdCount <= 0 && CharacterResourceData.GetCharacterResourceInfo(price.Id))
            free.push_back(price.Id);
    }
    GameData::Instance()->UnlockCharacterBeats(free, gameModeName);
}

bool GameConfig::IsCharacterBeatRewardAd(int id, GameModeName gameModeName) const {
    const auto& prices = PricesOf(gameModeName);
    const auto price = std::ranges::find(prices, id, &ItemBeatCharacter::Id);
    // An id missing from the price list gives false. With RewardAdCount 2 the answer is true until
    // the save holds the character for this mode.
    return price != prices.end() && price->RewardAdCount > 0 &&
           !GameData::Instance()->CheckCharacterBeatUnlock(id, gameModeName);
}
