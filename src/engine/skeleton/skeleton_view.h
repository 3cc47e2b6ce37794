#pragma once

#include "engine/skeleton/animation_state.h"
#include "engine/ui/graphic.h"

// Plays a skeleton and draws it with its origin at the object's pivot, whatever the rectangle's size.
// It sleeps while nothing moves, and is posed only when it is drawn.
class SkeletonView : public Graphic {
public:
    SkeletonDataAsset DataAsset() const { return asset_; }
    // Starts afresh: new skeleton, empty tracks, no event listeners. None leaves nothing to draw.
    void SetDataAsset(SkeletonDataAsset asset, std::string_view initialSkin = {});
    // It has data. Until then the skeleton and its state can be used, but do nothing.
    bool IsReady() const { return static_cast<bool>(asset_); }

    Skeleton& GetSkeleton() { return skeleton_; }
    AnimationState& State() { return state_; }

    void OnUpdate() override;
    void Draw(DrawList& list) override;

    float timeScale = 1;

protected:
    SkeletonView(SkeletonDataAsset asset, std::string_view initialSkin);

    // From the skeleton's own space.
    Affine ToWorld() const;
    std::span<const SkeletonPiece> PosedPieces();
    static void DrawPieces(DrawList& list, std::span<const SkeletonPiece> pieces, const Affine& toWorld,
                           Color tint);

private:
    SkeletonDataAsset asset_;
    Skeleton skeleton_{asset_.Data()};
    AnimationState state_{skeleton_, [this] { SetAsleep(false); }};
};
