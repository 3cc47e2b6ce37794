#pragma once

#include <vector>

#include "player/type_mix_model.h"

// The player's twelve lists of unlocked Mix items, by step and family.
namespace UnlockLists {

const std::vector<int>& Of(TypeOption step, StateUnlock family);
// Saved at once.
void Add(TypeOption step, StateUnlock family, int id);

}  // namespace UnlockLists
