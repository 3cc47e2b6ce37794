#pragma once

// Call it every frame: it counts the seconds since the last touch and, after twenty, expands the native
// banner and starts again.
void ExpandBannerWhenIdle(float& idleSeconds, bool mayExpand = true);
