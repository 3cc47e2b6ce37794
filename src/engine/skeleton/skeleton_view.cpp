/*
 * Advances the animation in OnUpdate but leaves posing to Draw, so a skeleton out of sight costs
 * little more than its clock. When the state reports that nothing moves, the view sleeps; the
 * callback given to the state wakes it.
 */
#include "engine/skeleton/skeleton_view.h"

#include "engine/render/draw_list.h"
#include "engine/routine/time.h"

SkeletonView::SkeletonView(SkeletonDataAsset asset, std::string_view initialSkin) {
    SetDataAsset(asset, initialSkin);
}

void SkeletonView::SetDataAsset(SkeletonDataAsset asset, std::string_view initialSkin) {
    // The old tracks go before the skeleton they were playing on is replaced.
    state_.ClearTracks();
    state_.onEvent.Clear();
    asset_ = asset;
    skeleton_ = Skeleton(asset.Data());
    if (const auto* skin = asset->FindSkin(initialSkin)) skeleton_.SetSkin(skin->name, {skin});
}

void SkeletonView::OnUpdate() {
    if (!state_.Update(Time::Delta() * timeScale)) SetAsleep(true);
}

void SkeletonView::Draw(DrawList& list) {
    const Affine toWorld = ToWorld();
    const Vec2 reach{skeleton_.Data().reach, skeleton_.Data().reach};
    // Tested before posing. The square spans the data's reach each way from the origin, so it
    // holds for every pose.
    if (skeleton_.color.a <= 0 || !list.CanShow(toWorld.Bounds({-reach, reach}))) return;
    DrawPieces(list, PosedPieces(), toWorld, skeleton_.color * GetColor());
}

Affine SkeletonView::ToWorld() const {
    return GetTransform().ToWorld() * Affine{{skeleton_.scale.x, 0}, {0, skeleton_.scale.y}};
}

std::span<const SkeletonPiece> SkeletonView::PosedPieces() {
    state_.Apply();
    return skeleton_.Pieces();
}

void SkeletonView::DrawPieces(DrawList& list, std::span<const SkeletonPiece> pieces, const Affine& toWorld,
                              Color tint) {
    for (const SkeletonPiece& piece : pieces) {
        if (piece.color.a > 0) list.AddSprite(*piece.sprite, toWorld * piece.place, piece.color * tint);
    }
}
