#pragma once

// The scene that the game starts in, and its splash screen.
void RegisterStartScene();
