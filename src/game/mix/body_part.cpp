/*
 * Dresses, hides and animates the skeletons of a character, one at a time or as a set. A skin name
 * is put together from a part word, an id and a theme suffix. Dances and idling share animation
 * track 0, so starting one replaces the other. Wear shows the parts before it changes their skins,
 * because a hidden part takes none, and then places eyes, mouth and headphones relative to the
 * head.
 */
#include "game/mix/body_part.h"

#include "engine/tween/tweens.h"
#include "game/config/game_config.h"
#include "player/game_data.h"

namespace {

constexpr std::string_view kIdle = "idle";

std::string_view PartWord(TypeOption type) {
    switch (type) {
        case TypeOption::Head: return "head";
        case TypeOption::Eyea: return "eye";
        case TypeOption::Mouth: return "mouth";
        case TypeOption::Body: return "body";
        case TypeOption::HeadPhone: return "item";
        default: return {};
    }
}

// The later themes borrow their eyes, and all but the spooky one share the classic mouths and headphones.
std::string_view SkinSuffix(TypeOption type, StateGame state) {
    // The order of these tests matters: a Horror mouth 3 becomes "mouth3_hor", while a Cat mouth 3
    // falls through to the shared "mouth3_nor".
    if (state == StateGame::Horror) return "_hor";
    if (type == TypeOption::Mouth || type == TypeOption::HeadPhone) return "_nor";
    const bool eyes = type == TypeOption::Eyea;
    switch (state) {
        case StateGame::Nomal: return "_nor";
        case StateGame::Brainrot: return "_nor2";
        case StateGame::Minecraft: return eyes ? "_nor2" : "_nor4";
        case StateGame::Cat: return eyes ? "_nor" : "_nor3";
        default: return {};
    }
}

}  // namespace

std::string BodyPart::SkinName(TypeOption type, int id, StateGame state) {
    std::string name(PartWord(type));
    if (name.empty()) return name;
    name += std::to_string(id);
    // Id 0 has no theme suffix, so a head gives "head0" in every theme, while eyes with id 2 in
    // Minecraft give "eye2_nor2".
    if (id != 0) name += SkinSuffix(type, state);
    return name;
}

void BodyPart::OnCreate() {
    HideAtRest();
    curScale = GetTransform().Scale();
}

void BodyPart::HideAtRest() {
    model->State().ClearTrack(0);
    // Clearing the track leaves the bones as last posed, so the setup pose has to be restored as
    // well.
    model->GetSkeleton().SetToSetupPose();
    GetObject().SetActive(false);
}

void BodyPart::ChangeSkin(int nameModel, StateGame state) {
    stateSelect = state;
    const std::string skin = SkinName(type, nameModel, state);
    if (!skin.empty()) spine->SetSkin({skin});
}

void BodyPart::AnimChangeSkin() {
    Tweens::Kill(GetTransform());
    // Starts from the stored scale, not the current one, so a squash that interrupts another still
    // ends at the resting size.
    GetTransform().SetScale({curScale.x, 0.8f});
    Tweens::ScaleY(GetTransform(), curScale.y, 0.2f).SetEase(Ease::OutBack).SurviveKillAll();
}

void BodyPart::MixSong(int idAnim) {
    Dance(idAnim, GameData::stateSelect);
}

void BodyPart::Dance(int idAnim, StateGame theme) {
    const auto& dances = GameConfig::Instance()->dataAnim.lsAnim;
    if (idAnim < 0 || idAnim >= std::ssize(dances)) return;
    const char* suffix = theme == StateGame::Horror ? "_hor" : "_nor";
    model->State().SetAnimation(0, dances[idAnim] + suffix, true);
}

void BodyPart::Idle(const BodyPart* leader) {
    const TrackEntry* lead = leader ? leader->model->State().Current(0) : nullptr;
    const double time = lead ? lead->time : 0;
    TrackEntry* entry = model->State().SetAnimation(0, kIdle, true);
    if (!entry || !lead) return;
    entry->time = time;
    // No blend from the previous animation: the part is on the leader's frame at once instead of
    // easing towards it.
    entry->mixDuration = 0;
}

void BodyPart::ResetModel() {
    HideAtRest();
    if (type != TypeOption::Head) return;
    GetObject().SetActive(true);
    spine->SetSkin({"head0"});
}

BodyPart* LsBody::Part(TypeOption type) const {
    switch (type) {
        case TypeOption::Head: return Head;
        case TypeOption::Eyea: return eyea;
        case TypeOption::Mouth: return Mouth;
        case TypeOption::Body: return Body;
        case TypeOption::HeadPhone: return HeadPhone;
        default: return nullptr;
    }
}

void LsBody::Wear(const TypeMixModel& mix, float offsetDivisor) const {
    for (BodyPart* part : All()) part->GetObject().SetActive(true);
    Head->ChangeSkin(mix.idHead, mix.stateSelect);
    eyea->ChangeSkin(mix.idEye, mix.stateSelect);
    Mouth->ChangeSkin(mix.idMouth, mix.stateSelect);
    Body->ChangeSkin(mix.idBody, mix.stateSelect);
    HeadPhone->ChangeSkin(mix.idHeadPhone, mix.stateSelect);

    const Vec2 head = Head->GetTransform().AnchoredPosition();
    // The offsets are head minus part, so subtracting them gives the part's place. With the head
    // at (0, 100), an offset of (20, 30) and a divisor of 2, the eyes land at (-10, 85). The
    // divisor must not be zero.
    eyea->GetTransform().SetAnchoredPosition(head - mix.rectEye / offsetDivisor);
    Mouth->GetTransform().SetAnchoredPosition(head - mix.rectMouth / offsetDivisor);
    HeadPhone->GetTransform().SetAnchoredPosition(head - mix.rectItem / offsetDivisor);
}
