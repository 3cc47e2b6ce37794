#pragma once

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

// Motion under a constant acceleration, in world space and on scaled time. Each routine calls `onUpdate`
// from its second step on, and ends by setting the exact end value and calling `onComplete`.
namespace Orvex::Assistants::ExtensionMethods::Animation2DUlts {

// Swells, or shrinks, to `endMutiple` times its scale at half time, when it calls `onMax`, and comes back.
Routine Elastic(Ref<Transform> transform, float time, Vec2 startScale, float endMutiple,
                Callback<> onComplete = {}, Callback<> onUpdate = {}, Callback<> onMax = {});

// Straight moves, from a speed to a speed or in a given time.
Routine MoveFast(Ref<Transform> transform, float startVelo, float endVelo, Vec2 posEnd,
                 Callback<> onComplete = {}, Callback<> onUpdate = {});
Routine MoveFastTime(Ref<Transform> transform, float startVelo, float time, Vec2 posEnd,
                     Callback<> onComplete = {}, Callback<> onUpdate = {});

// By the full difference, not the short way round.
Routine RotateFastTime(Ref<Transform> transform, float startVelo, float time, float angleEnd,
                       Callback<> onComplete = {}, Callback<> onUpdate = {});

// A throw that is drawn to `endPoint`.
Routine Pull(Ref<Transform> transform, Vec2 startPoint, Vec2 endPoint, Vec2 initVelo, float timeTaken,
             Callback<> onComplete = {}, Callback<> onUpdate = {});

}  // namespace Orvex::Assistants::ExtensionMethods::Animation2DUlts
