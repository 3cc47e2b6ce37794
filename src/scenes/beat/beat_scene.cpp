#include "scenes/beat/beat_scene.h"

#include "engine/assets/resources.h"
#include "game/beat/bopplet_beat_game_manager.h"
#include "game/beat/game_beat_menu.h"
#include "game/start/scene_load_manager.h"
#include "player/game_data.h"
#include "scenes/beat/beat_pieces.h"
#include "scenes/common/character.h"
#include "scenes/common/flourish.h"
#include "scenes/common/scene_frame.h"
#include "scenes/common/widgets.h"

namespace beat {
namespace {

// Every loop, spooky or not, is four bars at 100 beats a minute.
constexpr float kLoopSeconds = 9.6f;
constexpr float kBackRowY = kSlotSize.y / 2;
// On a tall screen the front row steps forward by up to this much.
constexpr float kStepForward = 220;
// The dancers reach out past their podiums, so the front row keeps this far from the sides.
constexpr float kSideRoom = 64;

ui::Node AddCurtains(ui::Node screen, std::string name, bool spooky) {
    const ui::Node frame = screen.AddPanel(std::move(name));
    for (const float side : {-1.f, 1.f}) {
        const ui::Node wing = frame.AddChild("wing").At(side < 0 ? ui::kTopLeft : ui::kTopRight, 0, 0);
        wing.GetTransform().SetScale({-side, 1});
        if (spooky) wing.AddImage("cobweb", "stage/cobweb").Size(220, 220).At(130, -260);
        wing.AddImage("curtain", ui::Themed("stage/curtain", spooky)).Size(130, 520).At(65, -260);
    }
    frame.AddImage("lights", ui::Themed("stage/lights", spooky)).At(ui::kTop, 0, -180);
    frame.AddImage("valance", ui::Themed("stage/valance", spooky)).At(ui::kTop, 0, -76);
    return frame;
}

void AddTopBar(ui::Node panel, GameBeatMenu& menu) {
    menu.backHomeBtn = ui::AddHomeButton(panel, "backHomeBtn");
    menu.settingBtn = ui::AddSettingsButton(panel, "settingBtn");

    const ui::Node replay = ui::MakeButton(panel.AddImage("replayBeatBtn", "ui/ring_back"));
    menu.replayBeatBtn = replay.At(ui::kTop, 0, -theme::kCornerInset);
    menu.enduraceReplayImg =
        replay.AddImage("enduraceReplayImg", "ui/ring_fill").Filled(Image::Fill::CounterClockwise);
    ui::AddRoundFace(replay, "face", ui::Tone::Pink, "icons/replay", 116);
}

void AddRiser(ui::Node arena) {
    for (const float side : {-1.f, 1.f}) {
        if (!IsSpooky()) {
            const ui::Node balloons = arena.AddImage("balloons", "stage/balloons").Scale(0.7f);
            ui::Sway(balloons.At(side * 490, kBackRowY + 10).Pivot(ui::kBottom), 4, 3.2f, side / 4);
        }
        arena.AddImage("speaker", ui::Themed("stage/speaker", IsSpooky()))
            .Scale(0.75f)
            .At(side * 500, kBackRowY - 186);
    }
    arena.AddImage("deck", ui::Themed("stage/deck", IsSpooky())).At(0, kBackRowY - 180);
}

// Three on the riser, then four in front.
void AddSlots(ui::Node room, GameBeatMenu& menu) {
    const Vec2 size = kSlotSize * Vec2{4, 2} + Vec2{2 * kSideRoom, 0};
    const ui::Node arena = ui::AddFitted(room, "arena", size, 1.12f, 2 * kStepForward);
    AddRiser(arena);
    const ui::Node lights = arena.AddPanel("lights");

    int key = 0;
    const auto addRow = [&](int count, float pitch, Vec2 anchor, float y) {
        for (int i = 0; i < count; ++i) {
            const Vec2 place{(i - (count - 1) / 2.f) * pitch, y};
            menu.listCharacterBeatUIControl.Add(key++, AddSlot(arena, lights, anchor, place, menu));
        }
    };
    addRow(3, kSlotSize.x + 12, ui::kCenter, kBackRowY);
    addRow(4, kSlotSize.x, ui::kBottom, kSlotSize.y / 2);
}

void AddTutorialHand(ui::Node screen, GameBeatMenu& menu) {
    menu.pointStart = screen.AddChild("pointStart");
    menu.pointEnd = screen.AddChild("pointEnd");
    menu.objtut = ui::AddSwingingHand(screen, "objtut", menu.pointStart, menu.pointEnd).Hidden();
}

void BuildBeatScreen(ui::Node root) {
    auto& menu = root.Add<GameBeatMenu>();
    menu.dataMixTrending = Resources::Load<std::vector<DataMixTrending>>("dataMixTrending");

    // Raised, so that the riser stands on its ground. The tray covers what that lays bare.
    ui::AddBackdrop(root, ui::PictureOf(IsSpooky() ? StateGame::Horror : GameData::stateSelect)).At(0, 220);
    const ui::Node stage = ui::AddSafeArea(root);
    menu.normalObj = {AddCurtains(root, "normalObj", ui::IsSpooky(GameData::stateSelect))};
    menu.horrorObj = {AddCurtains(root, "horrorObj", true)};
    const ui::Node panel = ui::AddSafeArea(root);

    AddTopBar(panel, menu);
    AddSlots(stage.AddChild("room").Stretch({0, theme::kTopBarHeight, 0, kTrayHeight + kTabHeight}), menu);
    AddMixTray(panel, menu);
    AddTutorialHand(root, menu);
    menu.objTutorial = AddHowToPlay(root);

    const ui::Node adLoading = root.AddBox("showAdLoadingObj", theme::kDimmer).Touchable().Hidden();
    menu.showAdLoadingObj = adLoading;
    menu.showAdLoadingTxt = ui::AddTitle(adLoading, "showAdLoadingTxt", "");
}

void BuildBeatScene(ui::Node root) {
    AddSceneFrame(root, {eUIName::GameBeatMenu});
    auto& manager = root.AddChild("BoppletBeatGameManager").Add<BoppletBeat::BoppletBeatGameManager>();
    manager.playOnStart = true;
    manager.timeRestartBeatNormal = kLoopSeconds;
    manager.timeRestartBeatHorror = kLoopSeconds;
}

}  // namespace

bool IsSpooky() {
    return ui::IsSpooky(GameData::stateSelect) || !BoppletBeat::BoppletBeatGameManager::IsNormalMode();
}

}  // namespace beat

void RegisterBeatScene() {
    Scenes::Register(SceneLoadManager::nameSceneGameBeat, beat::BuildBeatScene);
    RegisterScreen(eUIName::GameBeatMenu, beat::BuildBeatScreen);
}
