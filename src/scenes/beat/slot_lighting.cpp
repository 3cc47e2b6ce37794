/*
 * Derives the slot's whole look anew in each late update, so a change of state needs no call here;
 * the light's strength is all that carries over.
 */
#include "scenes/beat/slot_lighting.h"

#include <cmath>

#include "engine/routine/time.h"
#include "scenes/common/theme.h"

namespace beat {
namespace {

using State = BoppletBeat::CharacterBeatUIController::CharacterBeatState;

// Per second.
constexpr float kLightRate = 12;
constexpr float kFaint = 0.6f;

}  // namespace

void SlotLighting::OnLateUpdate() {
    const bool playing = slot->currentState == State::Playing;
    const bool waits = slot->HaveBeat() && !playing;
    const bool heard = playing && !slot->isMute;

    plainFigure->SetAlpha(slot->HaveBeat() ? 0 : kFaint);
    waiting->SetActive(waits);
    waitingRing->SetFillAmount(cycleRing->FillAmount());
    for (BodyPart* part : slot->Parts().All()) part->model->SetColor(waits ? theme::kWaitingTint : kWhite);
    soloRays->SetActive(slot->isPlayAlone && !slot->isMute);

    // Covers a fifth of the way in a frame of 1/60 second. The clamp stops a long frame from
    // overshooting.
    light_ = Lerp(light_, heard ? 1.f : 0.f, Clamp01(kLightRate * Time::UnscaledDelta()));
    if (!heard && light_ < 0.01f) light_ = 0;
    // Brightest on the beat: 1.5 seconds in gives 0.5, and so 0.825 of the light.
    const float sinceBeat =
        std::fmod(std::max(slot->SongTime(), 0.f), theme::kBeatSeconds) / theme::kBeatSeconds;
    const Color color = slot->isPlayAlone ? theme::kYellow : kWhite;
    spotlight->SetColor(color.WithAlpha(light_ * Lerp(1.f, 0.65f, sinceBeat)));
}

}  // namespace beat
