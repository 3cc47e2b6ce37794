/*
 * Dresses the parts with unscaled offsets, then starts the same dance on all.
 */
#include "game/mix/mix_dancer.h"

void MixDancer::OnStart() {
    parts_.Wear(mix_, 1);
    for (BodyPart* part : parts_.All()) part->Dance(mix_.idSong, mix_.stateSelect);
}
