/*
 * Draws a skeleton through its object's MeshRenderer, with its ghosts first so that they lie
 * behind it. GhostTrail copies the posed pieces and their placement at intervals, so a ghost stays
 * where it was left.
 */
#include "engine/skeleton/world_skeleton.h"

#include "engine/routine/time.h"

void WorldSkeleton::Draw(DrawList& list) {
    const auto* renderer = GetObject().Get<MeshRenderer>();
    if (!renderer || !renderer->Enabled()) return;
    renderer->DrawMasked(list, maskInteraction, [&] {
        if (const auto* trail = GetObject().Get<GhostTrail>()) trail->Draw(list);
        SkeletonView::Draw(list);
    });
}

void GhostTrail::OnLateUpdate() {
    // Older ghosts fade first. The new one below starts at full opacity.
    for (Ghost& ghost : ghosts_) ghost.opacity -= fadeSpeed * Time::Delta();

    auto* skeleton = GetObject().Get<WorldSkeleton>();
    if (spawning && skeleton && Time::Now() >= nextSpawn_) {
        nextSpawn_ = Time::Now() + spawnInterval;
        const auto pieces = skeleton->PosedPieces();
        ghosts_.push_back({{pieces.begin(), pieces.end()}, skeleton->ToWorld()});
    }
    // All fade equally fast, so the oldest is the faintest and checking the front is enough.
    while (!ghosts_.empty() && (ghosts_.front().opacity <= 0 || std::ssize(ghosts_) > maximumGhosts)) {
        ghosts_.pop_front();
    }
}

void GhostTrail::Draw(DrawList& list) const {
    const Color tint = color.ToColor();
    for (const Ghost& ghost : ghosts_) {
        WorldSkeleton::DrawPieces(list, ghost.pieces, ghost.toWorld, tint.WithAlpha(tint.a * ghost.opacity));
    }
}
