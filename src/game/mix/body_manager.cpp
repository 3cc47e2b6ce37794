/*
 * Drives the character being mixed: steps switch its parts on, choices change their skins, and the
 * whole body glides or jumps between marked places.
 */
#include "game/mix/body_manager.h"

#include "engine/tween/tweens.h"

namespace {

constexpr float kCloseUpScale = 1.3f;
constexpr float kGlideSeconds = 1;

}  // namespace

void BodyManager::OnStart() {
    GlideTo(*tfStart, kCloseUpScale);
    Show(*lsbodyGame.Head);
}

void BodyManager::StepSelect(TypeOption type) {
    // A step for which Part gives null has nothing to show and is passed over.
    if (BodyPart* part = lsbodyGame.Part(type)) Show(*part);
    if (type == TypeOption::Body) GlideTo(*tfPosBody, 1);
}

void BodyManager::ChangeModel(TypeOption type, int nameModel, StateGame state) {
    if (BodyPart* part = lsbodyGame.Part(type)) part->ChangeSkin(nameModel, state);
}

void BodyManager::AnimChangeModel(TypeOption type) {
    if (BodyPart* part = lsbodyGame.Part(type)) part->AnimChangeSkin();
}

void BodyManager::MixSong(int id) {
    for (BodyPart* part : lsbodyGame.All()) part->MixSong(id);
}

void BodyManager::ResetModel() {
    JumpTo(*tfStart, kCloseUpScale);
    for (BodyPart* part : lsbodyGame.All()) part->ResetModel();
    lsbodyGame.Head->Idle();
}

void BodyManager::MovetfWin() {
    JumpTo(*tfWin, 1);
}

void BodyManager::Show(BodyPart& part) {
    // A part that is already on is left alone, so returning to its step doesn't restart its idle.
    if (part.GetObject().ActiveSelf()) return;
    part.GetObject().SetActive(true);
    part.Idle(lsbodyGame.Head);
}

// In the parent's space, so that it still arrives when a banner moves the whole layout meanwhile.
void BodyManager::GlideTo(const Transform& place, float scale) {
    Transform& own = GetTransform();
    const Vec2 way = GetObject().Parent()->GetTransform().ToLocal(place.Position()) - own.LocalPosition();
    // An earlier glide must end first, or two tweens would pull at the same transform. The
    // distance is added to the anchored position: from local 100 to 160 is 60, so an anchor at 20
    // goes to 80.
    Tweens::Kill(own);
    Tweens::MoveAnchored(own, own.AnchoredPosition() + way, kGlideSeconds);
    Tweens::Scale(own, scale, kGlideSeconds);
}

void BodyManager::JumpTo(const Transform& place, float scale) {
    // A glide still running would drag the body away from the place set below. Unlike GlideTo,
    // this stops every tween, not only those of this transform.
    Tweens::KillAll();
    GetTransform().SetPosition(place.Position());
    GetTransform().SetScale(scale);
}
