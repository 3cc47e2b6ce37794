#pragma once

// The stage, "GamePlayBeat", and its screen.
void RegisterBeatScene();
