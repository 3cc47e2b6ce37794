/*
 * Sets up the first scene of the game in two parts. The scene builder lays down the kept objects,
 * a frame that names the splash screen and the components that run the start, while the screen
 * builder fills that splash with art and a loading bar. RegisterStartScene ties each builder to
 * the name it is found by.
 */
#include "scenes/start/start_scene.h"

#include "game/start/load_home.h"
#include "game/start/scene_load_manager.h"
#include "game/start/splash_menu.h"
#include "game/start/splash_scene_manager.h"
#include "scenes/common/dancers.h"
#include "scenes/common/flourish.h"
#include "scenes/common/scene_frame.h"
#include "scenes/common/widgets.h"
#include "scenes/kept/kept_objects.h"

namespace {

void BuildSplashMenu(ui::Node root) {
    auto& screen = root.Add<SplashMenu>();
    ui::AddBackdrop(root, "splash");
    ui::Spin(root.AddImage("rays", "ui/rays").Tint(kWhite.WithAlpha(0.35f)).Scale(1.2f).At(0, 430));
    ui::Bob(ui::BounceIn(root.AddImage("logo", "ui/logo").Scale(0.94f).At(0, 430)));

    ui::AddCastDancer(root, "thumpo", 0.48f).At(-325, -350);
    ui::AddCastDancer(root, "strummel", 0.48f).At(325, -350);
    ui::AddCastDancer(root, "oolu", 0.56f).At(0, -420);

    const ui::Node bar = ui::AddCard(root, "bar", "ui/bar", {840, 72}).At(0, -600);
    // The left pivot holds the left edge still, so a change of width moves only the right end.
    const ui::Node fill =
        ui::AddCard(bar, "loadingFillImage", "ui/bar_fill_yellow", {816, 48}).Pivot(ui::kLeft);
    screen.loadingFillImage = fill;
    screen.loadingFillImageRect = fill;
    screen.percentTxt = ui::AddTitle(root, "percentTxt", "", 56).Size(840, 90).At(0, -700);
}

void BuildStartScene(ui::Node root) {
    AddKeptObjects(root);
    AddSceneFrame(root, {eUIName::SplashMenu}).Add<LoadHome>();
    root.AddChild("SplashSceneManager").Add<SplashSceneManager>();
}

}  // namespace

void RegisterStartScene() {
    Scenes::Register(SceneLoadManager::nameSceneSpl, BuildStartScene);
    RegisterScreen(eUIName::SplashMenu, BuildSplashMenu);
}
