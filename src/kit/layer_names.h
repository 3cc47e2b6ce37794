#pragma once

// The names of the layers and tags.

namespace LayerName {
inline constexpr const char* Default = "Default";
inline constexpr const char* UI = "UI";
inline constexpr const char* Character = "Character";
inline constexpr const char* Ground = "Ground";
inline constexpr const char* Obstacle = "Obstacle";
inline constexpr const char* Attack = "Attack";
}  // namespace LayerName

namespace TagName {
inline constexpr const char* Untagged = "Untagged";
inline constexpr const char* Player = "Player";
inline constexpr const char* Obstacle = "Obstacle";
}  // namespace TagName
