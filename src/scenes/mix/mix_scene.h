#pragma once

// The scene "ModeMixMonter" and its screen.
void RegisterMixScene();
