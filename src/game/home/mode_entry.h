#pragma once

// The ways out of Home that its buttons, the theme cards and the tutorial popup share.
namespace ModeEntry {

// If the remote record wants the banner out of the way when a mode opens.
void CollapseBanner();

// These choose the play mode, load its scene and report the button.
void BeatNormal();
void BeatHorror();
void GuessVoice();

}  // namespace ModeEntry
