/*
 * Loops a hand between two points and back, through their midpoint raised by arcHeight: (0, 0) and
 * (4, 0) with height 1 pass through (2, 1).
 */
#include "game/mix/change_anim_tut.h"

#include "engine/tween/tweens.h"

void changeAnimTut::MoveInArc() {
    const Vec2 from = point1->Position();
    const Vec2 to = point2->Position();
    const Vec2 top = (from + to) / 2 + Vec2{0, arcHeight};

    Transform& hand = GetTransform();
    Tweens::Kill(hand);
    hand.SetPosition(from);
    const Tween there = Tweens::Path(hand, {top, to}, duration).SetEase(Ease::InOutQuad);
    const Tween back = Tweens::Path(hand, {top, from}, duration).SetEase(Ease::InOutQuad);
    Tween::Sequence(hand, {there, back}).SetLoops(Tween::kForever).SurviveKillAll();
}
