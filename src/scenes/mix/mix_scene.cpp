/*
 * Assembles the Mix screen from its layers and wires them to one ModeMixControl, which is added to
 * the root first and passed to the builders by reference. The play and win panels lie at the back;
 * the character, effects and hints lie in a front layer, so they do not vanish when a panel is
 * switched off. The scene is built apart from the screen and holds the frame, the manager and its
 * speaker.
 */
#include "scenes/mix/mix_scene.h"

#include "game/config/game_config.h"
#include "game/mix/emoji_vfx_show.h"
#include "game/mix/manager_mix_monter.h"
#include "game/mix/mode_mix_control.h"
#include "game/start/scene_load_manager.h"
#include "player/game_data.h"
#include "scenes/common/character.h"
#include "scenes/common/flourish.h"
#include "scenes/common/scene_frame.h"
#include "scenes/common/widgets.h"
#include "scenes/mix/mix_pieces.h"

namespace mix {

// `layer` should be a safe area, as it is for both calls in this file: a layer of another size
// would scale differently, and kFeet would fall elsewhere. The cap of 1.15 stops the arena at 1035
// by 1219.
ui::Node AddArena(ui::Node layer) {
    const ui::Node room = layer.AddChild("room").Stretch({0, theme::kTopBarHeight, 0, kTrayHeight});
    return ui::AddFitted(room, "arena", {900, 1060}, 1.15f);
}

ui::Node AddPodium(ui::Node arena, Vec2 feet) {
    // The picture's middle goes 34 below the feet, at -419 for kFeet, so the character stands on
    // its upper part.
    return arena.AddImage("podium", "ui/podium_large").At(feet.x, feet.y - 34);
}

namespace {

using ui::Tone;

void BuildPlayPanel(ui::Node panel, ModeMixControl& screen) {
    AddPodium(AddArena(panel), kFeet);
    screen.btnHome = ui::AddHomeButton(panel, "btnHome");
    screen.btnSetting = ui::AddSettingsButton(panel, "btnSetting");
    AddProgressStrip(panel, screen);

    // Measured from the foot: 96 above the tray, so 756. The right-hand button takes the same
    // inset negated.
    constexpr Vec2 kCorner{theme::kCornerInset, kTrayHeight + 96};
    screen.btnRanDom = ui::AddRoundButton(panel, "btnRanDom", Tone::Yellow, "icons/dice")
                           .At(ui::kBottomLeft, kCorner.x, kCorner.y);
    screen.btnRanDom->disabledTint = kWhite.WithAlpha(0.4f);
    screen.btnReset = ui::AddRoundButton(panel, "btnReset", Tone::Red, "icons/reset")
                          .At(ui::kBottomRight, -kCorner.x, kCorner.y);
    AddItemTray(panel, screen);
}

ParticleEffect& AddSparkles(ui::Node arena) {
    ParticleEffect& sparkles = ui::AddBurst(arena, "selectVFX", {"sparkle"});
    // The effect is a component, so its object is wrapped in a Node to be sized and placed.
    ui::Node(sparkles.GetObject()).Size(240, 240).At(0, 60);
    sparkles.colors = {kWhite, kWhite, theme::kYellow};
    sparkles.count = 18;
    sparkles.size = {60, 130};
    sparkles.speed = {1800, 2800};
    sparkles.lifetime = {0.4f, 0.7f};
    // Drag quickly brakes the fast start, and without gravity the sparkles do not fall.
    sparkles.drag = 5;
    sparkles.gravity = 0;
    return sparkles;
}

ParticleEffect& AddNextConfetti(ui::Node layer) {
    ParticleEffect& confetti = ui::AddBurst(layer, "nextBtnVFX", {"confetti", "sparkle", "note", "heart"});
    ui::Node(confetti.GetObject()).Size(400, 60).At(ui::kBottom, 0, 110);
    confetti.direction = {60, 120};
    confetti.speed = {2400, 4400};
    confetti.size = {48, 84};
    return confetti;
}

void AddEmojis(ui::Node arena) {
    const ui::Node group = arena.AddChild("emojiGrp").At(340, 400).Scale(0.85f);
    auto& show = group.Add<EmojiVFXshow>();
    show.emojiGrp = group;
    // A std::string, since two plain literals could not be joined with +: "cool" gives
    // "reactions/cool".
    for (const std::string mood : {"cool", "laugh", "love", "sing", "starry", "wink", "wow"}) {
        const ui::Node emoji = group.AddImage(mood, "reactions/" + mood).Hidden();
        show.listEmoji.push_back(ui::Sway(ui::BounceIn(emoji), 12, theme::kBeatSeconds));
    }
}

ui::Node AddDragHint(ui::Node layer) {
    const ui::Node hint = ui::AddCard(layer, "objTxtDrag", "ui/bubble", {560, 130});
    // At scale 0 the hint is unseen but still switched on, so it has to be scaled up, not shown.
    hint.At(ui::kBottom, 0, kTrayHeight + 50).Scale(0);
    // With its pivot at the bottom, the hand swings about its lower end.
    ui::Sway(hint.AddImage("icon", "ui/hand").Size(80, 100).At(ui::kLeft, 84, 6).Pivot(ui::kBottom), 22,
             0.9f);
    ui::AddText(hint, "label", "Drag to move!", 50).Stretch({140, 10, 30, 20}).NoWrap();
    return hint;
}

// The screen places this below and to the right of its target, so the finger reaches back from there. It
// points down, which keeps it on the screen and off a button's words.
ui::Node AddTutorialHand(ui::Node layer) {
    // The screen moves only `pointer`. The offset, turn and bounce belong to `reach` and the
    // bobbing to the finger, so placing the hand disturbs none of them.
    const ui::Node pointer = layer.AddChild("objtutStep").At(ui::kBottom, 0, 0).Hidden();
    const ui::Node reach = ui::BounceIn(pointer.AddChild("reach").At(-66, 116).Rotate(155).Scale(0.8f), 0.4f);
    // The negative width scale mirrors the hand.
    ui::Bob(ui::AddHand(reach, "finger"), 16, 0.7f).GetTransform().SetScale({-1, 1});
    return pointer;
}

void BuildMixScreen(ui::Node root) {
    auto& screen = root.Add<ModeMixControl>();
    // Needs the config object and its tables, which AddKeptObjects makes ready.
    screen.datamix = GameConfig::Instance()->dataMixNomal;

    ui::AddBackdrop(root, ui::PictureOf(GameData::stateSelect));
    const ui::Node playPanel = root.AddPanel("objGamePlay");
    const ui::Node winPanel = root.AddPanel("objWin").Hidden();
    // The character is in both, so it stands in front of them.
    const ui::Node front = ui::AddSafeArea(root);
    const ui::Node arena = AddArena(front);

    screen.objGamePlay = playPanel;
    screen.objWin = winPanel;
    BuildPlayPanel(ui::AddSafeArea(playPanel), screen);
    AddMixedCharacter(arena, screen);
    BuildWinPanel(winPanel, screen);
    // Made after the character in the same arena, so the sparkles and emojis appear in front of
    // it.
    screen.selectVFX = AddSparkles(arena);
    AddEmojis(arena);
    screen.objTxtDrag = AddDragHint(front);
    screen.objtutStep = AddTutorialHand(front);
    screen.nextBtnVFX = AddNextConfetti(front);
}

void BuildMixScene(ui::Node root) {
    AddSceneFrame(root);
    const ui::Node manager = root.AddChild("ManagerMixMonter");
    // The speaker sits on the manager's own node and is made first, to be handed over.
    auto& beat = AddSpeaker(manager);
    manager.Add<ManagerMixMonter>().audioObjectController = beat;
}

}  // namespace
}  // namespace mix

// Two names, two builders: the scene's brings the frame and manager, and the screen's brings what
// is played on.
void RegisterMixScene() {
    Scenes::Register(SceneLoadManager::nameSceneMonterMix, mix::BuildMixScene);
    RegisterScreen(eUIName::ModeMixMonter, mix::BuildMixScreen);
}
