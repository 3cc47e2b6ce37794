/*
 * Supplies the common base of the scenes: audio, the canvas with its screen manager, speakers, and
 * the registration of screens.
 */
#include "scenes/common/scene_frame.h"

#include "engine/scene/template.h"
#include "kit/audio/audio_manager.h"
#include "kit/screens/canvas_manager.h"

ui::Node AddSceneFrame(ui::Node root, std::vector<eUIName> startMenu) {
    root.AddChild("AudioManager").Add<AudioManager>();
    const ui::Node canvas = root.AddCanvas("Canvas");
    canvas.Add<CanvasManager>().startMenu = std::move(startMenu);
    return canvas;
}

AudioObjectController& AddSpeaker(ui::Node node) {
    auto& source = node.Add<AudioSource>();
    auto& speaker = node.Add<AudioObjectController>();
    speaker.audioSource = source;
    return speaker;
}

// Nothing is built here: `build` runs when the template is instantiated, after the root has been
// stretched. Register a screen before anything opens it.
void RegisterScreen(eUIName name, void (*build)(ui::Node root)) {
    Template::Register("Screens/" + EnumName(name),
                       [build](Object& root) { build(ui::Node(root).Stretch()); });
}
