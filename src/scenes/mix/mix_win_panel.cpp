/*
 * Builds the panel that celebrates a finished mix. The builder hangs a WinPopup on the given
 * panel, then stacks the dimmer, the arena, the falling confetti, the ribbon and the buttons,
 * later ones in front of earlier ones. On the way it hands the popup the nodes it works with, and
 * gives the body manager of the mixing screen the spot on the podium where the characters go. The
 * small helpers each dress one part and share the places and times at the top.
 */
#include "game/mix/body_manager.h"
#include "game/mix/label_outline.h"
#include "game/mix/mode_mix_control.h"
#include "game/mix/win_popup.h"
#include "kit/audio/audio_object_controller.h"
#include "scenes/ads/promotion.h"
#include "scenes/common/flourish.h"
#include "scenes/common/scene_frame.h"
#include "scenes/common/widgets.h"
#include "scenes/mix/mix_pieces.h"

namespace mix {
namespace {

// Lower than while mixing, to leave room for the jumps under the ribbon.
constexpr Vec2 kWinFeet = kFeet - Vec2{0, 40};
// Late enough for a second tap on Next to miss them.
constexpr float kButtonDelay = 0.5f;

void AddConfetti(ui::Node panel, ui::Node arena) {
    ParticleEffect& rain = ui::AddBurst(panel, "confetti", {"confetti", "confetti", "streamer"});
    ui::Node(rain.GetObject()).AtTop(100, -140);
    rain.playOnEnable = true;
    // Five pieces each quarter of a second make 20 a second. With lives of 3 to 4.5 seconds, some
    // 60 to 90 are in the air once the rain has settled.
    rain.repeatSeconds = 0.25f;
    rain.count = 5;
    rain.size = {40, 72};
    rain.lifetime = {3, 4.5f};
    rain.speed = {100, 400};
    rain.gravity = 800;

    ParticleEffect& fireworks = ui::AddBurst(arena, "fireworks", {"sparkle", "note", "notes", "heart"});
    fireworks.playOnEnable = true;
    fireworks.repeatSeconds = theme::kBarSeconds;
    fireworks.count = 36;
    fireworks.size = {56, 100};
    fireworks.lifetime = {1, 1.6f};
    fireworks.speed = {900, 1900};
    fireworks.spin = {-90, 90};
    fireworks.gravity = 400;
    fireworks.drag = 2.5f;
}

// Returns the speaker that the victory sound was wired to, so that the popup's fanfare and the
// sound share one controller.
AudioObjectController& AddFanfare(ui::Node panel) {
    auto& speaker = AddSpeaker(panel);
    auto& fanfare = panel.Add<SetAudioEnable>();
    fanfare.audioControl = speaker;
    fanfare.soundName = eSoundName::Victory;
    return speaker;
}

void AddPraise(ui::Node area) {
    const ui::Node ribbon = ui::AddRibbon(area, "Boppletastic!", 820, 150);
    ui::Sway(ui::BounceIn(ribbon), 2);
    const ui::Node title = ui::Node(*ribbon->Find("title")).Stretch({110, 4, 110, 44});
    title.Get<Label>().style.size = 88;
    auto& outline = title.Add<LabelOutline>();
    outline.label = title;
    outline.outlineWidth = 0.22f;
    outline.outlineColor = theme::kInk;
}

}  // namespace

// screen.bodyManager must be set before this is called, because tfWin is written through it.
void BuildWinPanel(ui::Node panel, ModeMixControl& screen) {
    auto& win = panel.Add<WinPopup>();
    win.objCharacter = screen.bodyManager;
    win.fanfare = AddFanfare(panel);

    panel.AddBox("dimmer", theme::kPartyDimmer);
    const ui::Node area = ui::AddSafeArea(panel);
    const ui::Node arena = AddArena(area);
    win.efflight = ui::BounceIn(arena.AddImage("efflight", "ui/rays").Tint(theme::kPink).Scale(1.9f));
    arena.AddImage("glow", "ui/glow").Size(1400, 1400).Tint(theme::kCream);
    for (const float side : {-1.f, 1.f}) {
        const ui::Node speaker = arena.AddImage("speaker", "stage/speaker").At(370 * side, kWinFeet.y + 70);
        ui::Pulse(speaker.Pivot(ui::kBottom).Scale(0.9f), 0.08f, theme::kBeatSeconds);
    }
    AddPodium(arena, kWinFeet);
    screen.bodyManager->tfWin = arena.AddChild("tfWin").At(kWinFeet.x, kWinFeet.y);
    AddConfetti(area, arena);
    AddPraise(area);

    AddMoregameStrip(area).At(ui::kBottom, 0, 170);

    // Side is -1 for left and 1 for right. The centres at -260 and 260 leave 20 units between two
    // buttons 500 wide. The bounce goes on the holder, not on the button's own node.
    const auto button = [&](const char* name, float side, ui::Tone tone, const char* icon, const char* text) {
        const ui::Node holder = area.AddChild("holder").At(ui::kBottom, 260 * side, 450);
        return ui::AddButton(ui::BounceIn(holder, kButtonDelay), name, tone, icon, text, {500, 180});
    };
    win.btnOneMore = button("btnOneMore", -1, ui::Tone::Yellow, "icons/replay", "One More");
    win.btnMixBeat = button("btnMixBeat", 1, ui::Tone::Green, "icons/stage", "Mix Beat");
}

}  // namespace mix
