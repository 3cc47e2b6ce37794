/*
 * Maps a step and a family to one of GameData's lists through two tables of member pointers. Of
 * and Add both look up their row with Find, so reading and adding reach the same list.
 */
#include "game/config/unlock_lists.h"

#include <array>

#include "player/game_data.h"

namespace UnlockLists {
namespace {

struct List {
    // The getters are inherited from SavedFields, and the address of an inherited member carries
    // the base class in its type.
    const std::vector<int>& (Vantrel::SaveData::SavedFields::*get)() const;
    void (GameData::*add)(int);
};

// In step order.
constexpr std::array<List, 6> kNormal{{
    {&GameData::ListUnlockHead, &GameData::AddListUnlockHead},
    {&GameData::ListUnlockEye, &GameData::AddListUnlockEyea},
    {&GameData::ListUnlockMouth, &GameData::AddListUnlockMouth},
    {&GameData::ListUnlockBody, &GameData::AddListUnlockBody},
    {&GameData::ListUnlockHeadPhone, &GameData::AddListUnlockHeadPhone},
    {&GameData::ListUnlockSong, &GameData::AddListUnlockSong},
}};
constexpr std::array<List, 6> kHorror{{
    {&GameData::ListUnlockHeadHorror, &GameData::AddListUnlockHeadHorror},
    {&GameData::ListUnlockEyeHorror, &GameData::AddListUnlockEyeaHorror},
    {&GameData::ListUnlockMouthHorror, &GameData::AddListUnlockMouthHorror},
    {&GameData::ListUnlockBodyHorror, &GameData::AddListUnlockBodyHorror},
    {&GameData::ListUnlockHeadPhoneHorror, &GameData::AddListUnlockHeadPhoneHorror},
    {&GameData::ListUnlockSongHorror, &GameData::AddListUnlockSongHorror},
}};

const List& Find(TypeOption step, StateUnlock family) {
    // The step's enum value is the row index, so the rows must keep the order of TypeOption. A
    // family other than Horror gets the normal table, and at() throws for an index past 5.
    return (family == StateUnlock::Horror ? kHorror : kNormal).at(static_cast<std::size_t>(step));
}

}  // namespace

const std::vector<int>& Of(TypeOption step, StateUnlock family) {
    return (*GameData::Instance().*Find(step, family).get)();
}

void Add(TypeOption step, StateUnlock family, int id) {
    (*GameData::Instance().*Find(step, family).add)(id);
}

}  // namespace UnlockLists
