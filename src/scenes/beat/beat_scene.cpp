#include "scenes/beat/beat_scene.h"

#include <optional>
#include <utility>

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
constexpr float kBackPitch = kSlotSize.x + 12;
// The dancers reach out past their podiums, so the rows' ends keep this far from the sides.
constexpr float kSideRoom = 64;
constexpr float kMaxScale = 1.12f;
// On a tall screen the rows move apart by up to this much.
constexpr float kSpreading = 440;

// Three on the riser and four in front fill a phone's width. A taller screen has the room for larger
// dancers in rows of two, so the stage takes whichever shows them larger.
struct Arrangement {
    // The arena's size before it grows.
    Vec2 size;
    bool inPairs;
};
constexpr Arrangement kInARow{{kSlotSize.x * 4 + 2 * kSideRoom, kSlotSize.y * 2}, false};
constexpr Arrangement kInPairs{{kBackPitch * 2 + kSlotSize.x + 2 * kSideRoom, kSlotSize.y * 3}, true};
// The speakers stand beside the riser's buttons, or clear of the reach of the first pair's dancers.
constexpr float kRiserFlankX = 500;
constexpr float kPairFlankX = kBackPitch / 2 + kSlotSize.x / 2 + kSideRoom + 74;

struct Place {
    Vec2 anchor;
    Vec2 centre;
};

Place RiserPlace(bool inPairs) {
    return inPairs ? Place{ui::kTop, {0, -kSlotSize.y / 2}} : Place{ui::kCenter, {0, kSlotSize.y / 2}};
}

// Beside the riser, or beside the first pair, on the lawn.
Place FlankPlace(float side, bool inPairs) {
    return inPairs ? Place{ui::kCenter, {side * kPairFlankX, 0}}
                   : Place{ui::kCenter, {side * kRiserFlankX, kSlotSize.y / 2}};
}

Place SlotPlace(int key, bool inPairs) {
    if (key < 3) {
        const Place riser = RiserPlace(inPairs);
        return {riser.anchor, riser.centre + Vec2{(key - 1) * kBackPitch, 0}};
    }
    if (!inPairs) return {ui::kBottom, {(key - 4.5f) * kSlotSize.x, kSlotSize.y / 2}};
    const float x = ((key - 3) % 2 - 0.5f) * kBackPitch;
    return key < 5 ? Place{ui::kCenter, {x, 0}} : Place{ui::kBottom, {x, kSlotSize.y / 2}};
}

// Fits the arena into its room as the window changes, and places the riser and the slots with their lights.
class StageLayout : public Component {
public:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

    Ref<Transform> riser;
    std::vector<Ref<Transform>> flanks;
    std::vector<Ref<Transform>> slots;
    std::vector<Ref<Transform>> lights;

private:
    void Fit() {
        const auto scaleFor = [&](const Arrangement& arrangement) {
            return ui::FittingScale(GetTransform(), arrangement.size, kMaxScale);
        };
        const Arrangement& arrangement = scaleFor(kInPairs) > scaleFor(kInARow) ? kInPairs : kInARow;
        ui::FitToParent(GetTransform(), arrangement.size, kMaxScale, kSpreading);
        if (std::exchange(inPairs_, arrangement.inPairs) == arrangement.inPairs) return;

        const auto place = [](Transform& transform, Place at) {
            ui::Node(transform.GetObject()).At(at.anchor, at.centre.x, at.centre.y);
        };
        place(*riser, RiserPlace(arrangement.inPairs));
        for (std::size_t side = 0; side < flanks.size(); ++side)
            place(*flanks[side], FlankPlace(side == 0 ? -1 : 1, arrangement.inPairs));
        for (std::size_t key = 0; key < slots.size(); ++key) {
            const Place at = SlotPlace(static_cast<int>(key), arrangement.inPairs);
            place(*slots[key], at);
            place(*lights[key], at);
        }
    }

    std::optional<bool> inPairs_;
};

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

struct Riser {
    ui::Node deck;
    // A speaker under balloons on each side.
    std::vector<ui::Node> flanks;
};

Riser AddRiser(ui::Node arena) {
    Riser riser{.deck = arena.AddChild("riser"), .flanks = {}};
    for (const float side : {-1.f, 1.f}) {
        const ui::Node flank = arena.AddChild("flank");
        if (!IsSpooky()) {
            const ui::Node balloons = flank.AddImage("balloons", "stage/balloons").Scale(0.7f);
            ui::Sway(balloons.At(-side * 10, 10).Pivot(ui::kBottom), 4, 3.2f, side / 4);
        }
        flank.AddImage("speaker", ui::Themed("stage/speaker", IsSpooky())).Scale(0.75f).At(0, -186);
        riser.flanks.push_back(flank);
    }
    riser.deck.AddImage("deck", ui::Themed("stage/deck", IsSpooky())).At(0, -180);
    return riser;
}

void AddSlots(ui::Node room, GameBeatMenu& menu) {
    const ui::Node arena = room.AddChild("arena").Size(kInARow.size);
    auto& layout = arena.Add<StageLayout>();
    const Riser riser = AddRiser(arena);
    layout.riser = riser.deck;
    for (const ui::Node& flank : riser.flanks) layout.flanks.emplace_back(flank);
    const ui::Node lights = arena.AddPanel("lights");
    for (int key = 0; key < 7; ++key) {
        const Slot slot = AddSlot(arena, lights, menu);
        menu.listCharacterBeatUIControl.Add(key, slot.controller);
        layout.slots.emplace_back(slot.controller.GetTransform());
        layout.lights.emplace_back(slot.light);
    }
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
