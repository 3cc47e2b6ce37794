/*
 * Builds one place on the stage: podium, dancer, waiting ring and buttons, all tied to a
 * CharacterBeatUIController, with a SlotLighting for the effects. The dancer exists in two forms
 * at the same spot, a pair of plain figures and a mix of separate parts. AddSlot creates both
 * components first, and the helpers then fill in their references. The heights are measured from
 * the slot's middle, with kFeetY as the common floor. The spotlight goes into another layer, so it
 * is returned beside the controller for the stage to place.
 */
#include "game/beat/game_beat_menu.h"
#include "game/config/game_config.h"
#include "game/config/skeleton_names.h"
#include "scenes/beat/beat_pieces.h"
#include "scenes/beat/slot_lighting.h"
#include "scenes/common/character.h"
#include "scenes/common/flourish.h"
#include "scenes/common/scene_frame.h"
#include "scenes/common/widgets.h"

namespace beat {
namespace {

using ui::Tone;

// Shared by the plain figures and the mix, so that both forms of the dancer are of one size.
constexpr float kFigureScale = 0.43f;
// Above the slot's middle.
constexpr float kFeetY = -108;
// Two fit across a slot.
constexpr float kTouchSize = 135;

// The icon is kept apart from its button because the controller needs it on its own, to swap
// pictures such as sound on and off.
struct Control {
    ui::Node button;
    ui::Node icon;
};

// A round button whose touch area is larger than its face.
Control AddControl(ui::Node parent, std::string name, Tone tone, std::string_view icon, float diameter) {
    const ui::Node button = ui::MakeButton(parent.AddChild(std::move(name)).Size(kTouchSize, kTouchSize));
    return {button, ui::AddRoundFace(button, "face", tone, icon, diameter)->Child(0)};
}

void AddControls(ui::Node root, CharacterBeatUIController& slot) {
    const ui::Node controls = root.AddPanel("controlObj").Hidden();
    slot.controlObj = controls;

    const Control sound = AddControl(controls, "soundBtn", Tone::Blue, "icons/sound_on", 112);
    // The two touch areas, centred 67.5 either side of the middle, fill the slot's width of 270
    // and meet without overlapping.
    slot.soundBtn = sound.button.At(ui::kBottom, -kTouchSize / 2, kTouchSize / 2);
    slot.soundIconImg = sound.icon;
    slot.soundOnSprite = Sprite::Load("icons/sound_on");
    slot.soundOffSprite = Sprite::Load("icons/sound_off");

    const Control solo = AddControl(controls, "headphoneBtn", Tone::Purple, "icons/solo_off", 112);
    slot.headphoneBtn = solo.button.At(ui::kBottom, kTouchSize / 2, kTouchSize / 2);
    slot.headphoneIconImg = solo.icon;
    slot.headphoneOnSprite = Sprite::Load("icons/solo_off");
    slot.headphoneOffSprite = Sprite::Load("icons/solo_on");

    // Each pair leans together, so that it is plain whose they are.
    ui::Node(sound.button->Child(0)).At(10, 0);
    // Only the faces move, not the touch areas. Their centres come to 57.5 either side of the
    // middle, which leaves a gap of 3 between faces 112 wide.
    ui::Node(solo.button->Child(0)).At(-10, 0);

    // On the podium's rim, which stays put while the dancer moves.
    const Control remove = AddControl(controls, "xBtn", Tone::Red, "icons/close", 68);
    // One and a half touch sizes up puts this area from 135 to 270 above the bottom, right on top
    // of the headphone button's. The face shifts below, yet stays inside it: 28 and half of 68
    // make 62, less than 67.5.
    slot.xBtn = remove.button.At(ui::kBottomRight, -kTouchSize / 2, kTouchSize * 1.5f);
    slot.xIconImg = remove.icon;
    ui::Node(remove.button->Child(0)).At(28, -22);
}

SpineUIAnimationController& AddPlainFigure(ui::Node parent, std::string name) {
    return ui::MakeFigure(parent.AddChild(std::move(name)),
                          GameConfig::Instance()->CharacterResourceData.DefaultDataAsset,
                          char_normal_SkeletonData_skin::default_skin);
}

// They duck into the podium, so they are cut off at its top.
void AddPlainFigures(ui::Node root, CharacterBeatUIController& slot, SlotLighting& lighting) {
    constexpr float kRestY = CharacterBeatUIController::kStandingY;
    constexpr float kToes = 10;
    // The window is 500 high, so adding 250 puts its lower edge at kFeetY less kToes. What sinks
    // below that line is masked, and the toes keep 10 to spare.
    const ui::Node window = root.AddChild("figures").Size(400, 500).At(0, kFeetY - kToes + 250).Masked();
    // The scale also shrinks the child's offset of kRestY, so the lift is lowered by the scaled
    // amount. At rest the two cancel out, and the figures' origin stands kToes above the window's
    // edge, at kFeetY, whatever kStandingY is.
    const ui::Node lift =
        window.AddChild("lift").At(ui::kBottom, 0, kToes - kRestY * kFigureScale).Scale(kFigureScale);
    const ui::Node figures = lift.AddChild("characterSpineRect").At(0, kRestY);
    slot.characterSpineRect = figures;
    slot.spineUIAnimationControllerFake = AddPlainFigure(figures, "silhouette");
    slot.spineUIAnimationController = AddPlainFigure(figures, "plainFigure");
    // Made transparent, not hidden, and given to the lighting as well as to the controller.
    lighting.plainFigure = ui::Node(slot.spineUIAnimationController->GetObject()).Opacity(0);
}

void AddMix(ui::Node root, CharacterBeatUIController& slot) {
    const ui::Character mix =
        ui::AddCharacter(root, "objCharacter", kFigureScale, CharacterBeatUIController::kOffsetDivisor);
    slot.objCharacter = mix.root.At(0, kFeetY).Hidden();
    slot.spineHead = mix.parts.Head;
    slot.spineEye = mix.parts.eyea;
    slot.spineMouth = mix.parts.Mouth;
    slot.spineBody = mix.parts.Body;
    slot.spineHeadPhone = mix.parts.HeadPhone;
}

void AddWaitingRing(ui::Node root, SlotLighting& lighting) {
    const ui::Node ring = root.AddImage("waiting", "ui/ring_back").At(0, kFeetY + 62).Scale(0.66f).Hidden();
    lighting.waiting = ui::BounceIn(ring);
    lighting.waitingRing = ring.AddImage("fill", "ui/ring_fill").Filled(Image::Fill::CounterClockwise);
    // Added after the fill, so the plate covers the middle of both ring pictures and lies behind
    // the note.
    ring.AddImage("plate", "ui/circle").Size(116, 116).Tint(theme::kNight);
    ui::Sway(ring.AddImage("note", "particles/notes").Size(80, 80).Contain(), 12, 1.2f);
}

}  // namespace

Slot AddSlot(ui::Node arena, ui::Node lights, const GameBeatMenu& menu) {
    const ui::Node root = arena.AddChild("slot").Size(kSlotSize).Touchable();
    auto& sound = AddSpeaker(root);
    auto& slot = root.Add<CharacterBeatUIController>();
    slot.audioObjectController = sound;
    // On the root, so that it covers the whole slot and not only the dancer.
    slot.mainEventTrigger = root.Add<EventTrigger>();

    auto& lighting = root.Add<SlotLighting>();
    lighting.slot = slot;
    // Read once, here, so AddTopBar must have set the menu's ring before the slots are added.
    lighting.cycleRing = menu.enduraceReplayImg.Get();
    const ui::Node light = lights.AddChild("light");
    // Set at the feet as the figures are, so that the offsets of the spotlight and rays count from
    // there. The light and the slot must be given the same place, or the beam misses its dancer.
    const ui::Node beam = light.AddChild("beam").At(0, kFeetY);
    lighting.spotlight = beam.AddImage("spotlight", "ui/spotlight").Size(330, 580).At(0, 250);
    lighting.soloRays =
        ui::Spin(
            ui::BounceIn(beam.AddImage("soloRays", "ui/rays").Size(760, 760).At(0, 190).Tint(theme::kYellow)),
            -30)
            .Hidden();

    // Centred 21 below the feet and 122 high, the podium has its top edge 40 above them, so the
    // dancer stands on its face and not on its rim.
    root.AddImage("podium", ui::Themed("ui/podium", IsSpooky())).Size(244, 122).At(0, kFeetY - 21);
    AddPlainFigures(root, slot, lighting);
    AddMix(root, slot);
    AddWaitingRing(root, lighting);
    AddControls(root, slot);

    // A child of the root and not of controlObj, so it can show while those controls are hidden.
    // It stands across the middle, where the sound and headphone buttons meet.
    const ui::Node add = AddControl(root, "objUp", Tone::Green, "icons/plus", 112).button;
    slot.objUp = add.At(ui::kBottom, 0, kTouchSize / 2);
    add.Add<BoppletBeat::GetCharacterPointer>().character = slot;
    return {slot, light};
}

}  // namespace beat
