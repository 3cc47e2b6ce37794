#include "game/mix/move_model.h"

#include <algorithm>

void MoveModel::Onmove() {
    CanDrag = true;
    rectrans->SetAnchoredPosition(postStart);
}

// The box holds the place before each move, so the part gives a little to a pull past the edge.
void MoveModel::OnDrag(const PointerEvent& event) {
    if (!CanDrag) return;
    rectrans->SetAnchoredPosition(InBox() + event.delta / mainCanvas->ScaleFactor());
}

// Or a quick flick would leave the eyes beside the face, and the mix be saved like that.
void MoveModel::OnEndDrag(const PointerEvent&) {
    if (CanDrag) rectrans->SetAnchoredPosition(InBox());
}

Vec2 MoveModel::InBox() const {
    return {std::clamp(SavePos().x, minX, maxX), std::clamp(SavePos().y, minY, maxY)};
}
