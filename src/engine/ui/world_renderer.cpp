/*
 * Gives an object its own sorting order and the whole screen as clip, but keeps the inherited
 * state so that DrawMasked can apply the masks itself.
 */
#include "engine/ui/world_renderer.h"

#include "engine/platform/screen.h"

void WorldRenderer::Affect(ViewVisit& visit) {
    inherited_ = visit.state;
    visit.state.sortingOrder = sortingOrder;
    visit.state.clip = {{}, Screen::Size()};
}

void WorldRenderer::DrawMasked(DrawList& list, MaskInteraction interaction,
                               const std::function<void()>& draw) const {
    const Rect screen{{}, Screen::Size()};
    const Rect& mask = inherited_.clip;
    const auto drawIn = [&](const Rect& part) {
        if (part.Width() <= 0 || part.Height() <= 0) return;
        list.SetTintAndClip(inherited_.tint, part);
        draw();
    };
    // Four strips surround the mask without overlapping, so nothing is drawn twice. Strips that a
    // mask reaching the screen's edge leaves without extent are skipped.
    if (interaction == MaskInteraction::VisibleOutsideMask) {
        drawIn({screen.min, {screen.max.x, mask.min.y}});
        drawIn({{screen.min.x, mask.max.y}, screen.max});
        drawIn({{screen.min.x, mask.min.y}, {mask.min.x, mask.max.y}});
        drawIn({{mask.max.x, mask.min.y}, {screen.max.x, mask.max.y}});
    } else {
        drawIn(interaction == MaskInteraction::None ? screen : mask);
    }
    list.SetTintAndClip(inherited_.tint, screen);
}
