#pragma once

#include <vector>

#include "engine/ui/visual.h"

class DrawList;

// The walk over every scene that decides what is shown, in which order. Graphics outside any canvas lie
// below all canvases. On its way it fits canvases and refreshes layouts.
namespace View {

struct Shown {
    Graphic* graphic;
    ViewState state;
    int sequence;
};

// From the bottom up. Valid until the next call.
const std::vector<Shown>& Collect();
void Draw(DrawList& list);

}  // namespace View
