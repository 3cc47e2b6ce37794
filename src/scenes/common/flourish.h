#pragma once

#include "engine/ui/node.h"

// Small touches of life. They run on the unscaled clock and are no tweens, so nothing freezes or kills them.
// Each works from the place, scale or angle that the node has when it is first shown, and owns that value
// from then on: to pulse a button, which scales itself when pressed, pulse its icon or a parent.
namespace ui {

// `phase` is a share of the period, to keep neighbours out of step.
Node Bob(Node node, float height = 12, float period = 2.4f, float phase = 0);
Node Pulse(Node node, float growth = 0.06f, float period = 1.2f, float phase = 0);
Node Sway(Node node, float degrees = 5, float period = 2.4f, float phase = 0);
Node Spin(Node node, float degreesPerSecond = -15);
// Springs up to its size whenever it is shown.
Node BounceIn(Node node, float delay = 0);

}  // namespace ui
