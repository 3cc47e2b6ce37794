/*
 * Lays out one canvas with a backdrop, a logo, a dancer and a button that changes the greeting,
 * then, as its last step, loads another scene if the launch asked for one.
 */
#include "scenes/welcome_scene.h"

#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/node.h"
#include "game/start/launch.h"

void BuildWelcomeScene(Object& root) {
    constexpr Color kInk = Color::Hex(0x2b1b3d);
    const auto canvas = ui::Node(root).AddCanvas("Canvas");
    canvas.AddImage("backdrop", "backdrops/home");
    canvas.AddImage("logo", "ui/logo").At(ui::kTop, 0, -360);

    auto& dancer = canvas.AddChild("dancer").At(0, -300).Add<SkeletonGraphic>(
        SkeletonDataAsset::Load("cast/thumpo"), "S0");
    dancer.State().SetAnimation(0, "animation", true);

    const Ref<Label> greeting =
        canvas.AddLabel("greeting", "Tap the button", 64).AtBottom(120, 420).Outline(8, kInk);
    const auto button =
        canvas.AddImage("btnHello", "ui/button_green").Size(480, 170).At(ui::kBottom, 0, 280).Clickable();
    button.AddLabel("caption", "HELLO", 80).Font(Typeface::Title).Outline(9, kInk).Stretch({30, 10, 30, 30});
    button.Get<Button>().onClick.Add(*greeting, [greeting] { greeting->SetText("Hello!"); });

    // Without the second test, naming this very scene as the first one would make it load itself
    // again with each build.
    if (!Launch::firstScene.empty() && Launch::firstScene != root.Name()) Scenes::Load(Launch::firstScene);
}
