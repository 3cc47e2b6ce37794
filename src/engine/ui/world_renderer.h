#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/ui/visual.h"

// How something in the world takes the masks above it.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Puts what its object draws in the world: sorted among the canvases by an order of its own.
class WorldRenderer : public Visual {
public:
    void Affect(ViewVisit& visit) override;

    // Calls `draw` once for each part of the screen that the masks leave to it.
    void DrawMasked(DrawList& list, MaskInteraction interaction, const std::function<void()>& draw) const;

    int sortingOrder = 0;
    // All layers lie at one depth, so only the order sorts.
    std::string sortingLayerName = "Default";
    int sortingLayerId = 0;

private:
    ViewState inherited_;
};

// Shows the world skeleton on its object, while it is enabled.
class MeshRenderer : public WorldRenderer {};

// Takes the particle effect on its object out of the UI's order and masks.
class ParticleRenderer : public WorldRenderer {
public:
    MaskInteraction maskInteraction = MaskInteraction::None;
};
