/*
 * Changes the character's look in an endless relay: each routine waits 0.2 seconds, dresses the
 * parts and starts the other one, so a full round takes about 0.4 seconds.
 */
#include "game/home/random_character_home.h"

#include "engine/routine/random.h"
#include "game/mix/body_part.h"

namespace {

constexpr float kLookSeconds = 0.2f;

}  // namespace

void RanDomCharacterHome::OnStart() {
    StartRoutine(startRanDomNomal());
    for (BodyPart* part : lsbodyRandom) part->GetObject().SetActive(true);
}

Routine RanDomCharacterHome::startRanDomNomal() {
    co_await Seconds(kLookSeconds);
    Wear(Random::Range(3, 8), StateGame::Nomal);
    StartRoutine(startRanDomHorror());
}

Routine RanDomCharacterHome::startRanDomHorror() {
    co_await Seconds(kLookSeconds);
    Wear(Random::Range(1, 7), StateGame::Horror);
    StartRoutine(startRanDomNomal());
}

void RanDomCharacterHome::Wear(int look, StateGame theme) {
    // The parts share one number, so that they show the same look.
    for (BodyPart* part : lsbodyRandom) part->ChangeSkin(look, theme);
}
