/*
 * Gives the animation and skin names as shared constants, so that a misspelt name fails to compile
 * instead of failing at run time. The strings themselves must match the skeleton data letter for
 * letter.
 */
#pragma once

// The animations and skins that the cast's skeletons have.

namespace BeatCharacterAnimNames {
inline constexpr const char* animation_anim = "animation";
inline constexpr const char* animation2_anim = "animation2";
inline constexpr const char* idle_anim = "idle";
}  // namespace BeatCharacterAnimNames

namespace BeatCharacterSkinNames {
inline constexpr const char* S0_skin = "S0";
inline constexpr const char* S1_skin = "S1";
inline constexpr const char* S2_skin = "S2";
inline constexpr const char* S3_skin = "S3";
}  // namespace BeatCharacterSkinNames

namespace char_normal_SkeletonData {
inline constexpr const char* idle_anim = "idle";
}

namespace char_normal_SkeletonData_skin {
inline constexpr const char* default_skin = "default";
}
