/*
 * Hangs the long-lived services below one "DontDestroy" node, most on a child of their own.
 * AddKeptObjects sets the order: player data and config tables come first, then the loader and the
 * smaller managers, then audio, toasts, reporting, ads, promotion and guards. Audio and toasts are
 * built here, while the last four groups are filled in by functions that take the same node.
 */
#include "scenes/kept/kept_objects.h"

#include "game/config/game_config.h"
#include "game/start/dont_destroy.h"
#include "game/start/launch.h"
#include "game/start/scene_load_manager.h"
#include "kit/audio/audio_player.h"
#include "kit/skeleton/mix_skin_manager.h"
#include "kit/time_manager.h"
#include "kit/vibration.h"
#include "kit/widgets/animations.h"
#include "kit/widgets/toast_mgr.h"
#include "player/game_data.h"
#include "scenes/ads/ad_objects.h"
#include "scenes/ads/promotion.h"
#include "scenes/common/widgets.h"
#include "scenes/kept/guards.h"
#include "scenes/kept/reporting_objects.h"

namespace {

// Music and sounds have a speaker each, so settings on one leave the other alone. Only the music
// speaker's group is set; the other keeps its default.
void AddAudioPlayer(ui::Node kept) {
    const ui::Node node = kept.AddChild("AudioPlayer");
    auto& player = node.Add<AudioPlayer>();
    player.mixerAudioManager = node.Add<MixerAudioManager>();
    player.musicSpeaker = node.AddChild("musicSpeaker").Add<AudioSource>();
    player.musicSpeaker->group = AudioGroup::Music;
    player.soundSpeaker = node.AddChild("soundSpeaker").Add<AudioSource>();
    // Taps' sounds overlap on it: together they must not pass full scale.
    player.soundSpeaker->oneShotsShareLevel = true;
}

void BuildToast(ui::Node toast) {
    toast.Size(720, 144).Add<Image>(Sprite::Load("ui/toast"));
    // The text starts empty. Its insets leave 608 by 116 of the 720 by 144 plate.
    AddToastAnimation(toast.GetObject(),
                      toast.AddLabel("toastText", "", 48).Stretch({56, 12, 56, 16}).Get<Label>());
}

void AddToasts(ui::Node kept) {
    const ui::Node canvas = kept.AddCanvas("Toasts", theme::kToastOrder);
    auto& toasts = canvas.Add<ToastMgr>();
    // Just below the top bar, whose middle holds the Mix screen's steps.
    toasts.posSpawnToast = ui::AddSafeArea(canvas)
                               .AddChild("posSpawnToast")
                               .At(ui::kTop, 0, -theme::kTopBarHeight - theme::kToastBelowTopBar);
    toasts.toastDisplayItemTemplate = Template("Toast", BuildToast);
}

}  // namespace

void AddKeptObjects(ui::Node root) {
    const ui::Node kept = root.AddChild("DontDestroy");
    kept.Add<DontDestroy>();
    kept.AddChild("GameData").Add<GameData>();
    // The tables are loaded at once, because screen builders read them through
    // GameConfig::Instance(), as the Mix screen does for its dataMixNomal.
    kept.AddChild("GameConfig").Add<GameConfig>().LoadTables();
    auto& loader = kept.AddChild("SceneLoadManager").Add<SceneLoadManager>();
    // An empty firstScene leaves the loader's own start scene in place.
    if (!Launch::firstScene.empty()) loader.startScene = Launch::firstScene;
    kept.AddChild("TimeManager").Add<TimeManager>();
    kept.AddChild("VibrationManager").Add<VibrationManager>();
    kept.AddChild("MixSkinManager").Add<MixSkinManager>();
    AddAudioPlayer(kept);
    AddToasts(kept);
    AddReportingObjects(kept);
    AddAdObjects(kept);
    AddPromotionObjects(kept);
    AddGuards(kept);
}
