#pragma once

// Home, with its menu, the theme cards and the stage's tutorial popup.
void RegisterHomeScene();
