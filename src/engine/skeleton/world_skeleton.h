#pragma once

#include <deque>

#include "engine/skeleton/skeleton_view.h"
#include "engine/ui/world_renderer.h"

// A skeleton in the world. It shows through the MeshRenderer on its object.
class WorldSkeleton : public SkeletonView {
public:
    explicit WorldSkeleton(SkeletonDataAsset asset = {}, std::string_view initialSkin = {})
        : SkeletonView(asset, initialSkin) {}

    void Draw(DrawList& list) override;

    MaskInteraction maskInteraction = MaskInteraction::None;

private:
    friend class GhostTrail;
};

// Leaves fading copies behind the world skeleton on its object.
class GhostTrail : public Component {
public:
    void OnLateUpdate() override;
    void OnDisable() override { ghosts_.clear(); }
    void Draw(DrawList& list) const;

    // When switched off, the ghosts already left still fade away.
    bool spawning = true;
    float spawnInterval = 1.f / 30;
    int maximumGhosts = 10;
    // Opacity lost in a second.
    float fadeSpeed = 3;
    Color32 color{255, 255, 255, 128};

private:
    struct Ghost {
        std::vector<SkeletonPiece> pieces;
        Affine toWorld;
        float opacity = 1;
    };

    std::deque<Ghost> ghosts_;  // oldest first
    double nextSpawn_ = 0;
};
