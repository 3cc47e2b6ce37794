#pragma once

#include "core/singleton.h"

REFLECT_ENUM(HapticType, None, VerySmall, Tiny, Small, Medium, Large, VeryLarge, Huge, Gigantic, Enormous,
             Immense);

// The phone's vibrator. Off a phone, and before Init, these do nothing.
namespace Vibration {

void Init();
void Vibrate(int milliseconds);

// clang-format off
inline void VibrateVerySmall() { Vibrate(35); }
inline void VibrateTiny() { Vibrate(40); }
inline void VibrateSmall() { Vibrate(45); }
inline void VibrateMedium() { Vibrate(50); }
inline void VibrateLarge() { Vibrate(60); }
inline void VibrateVeryLarge() { Vibrate(70); }
inline void VibrateHuge() { Vibrate(80); }
inline void VibrateGigantic() { Vibrate(90); }
inline void VibrateEnormous() { Vibrate(100); }
inline void VibrateImmense() { Vibrate(150); }
// clang-format on

}  // namespace Vibration

// Haptics that follow the player's setting.
class VibrationManager : public SingletonComponent<VibrationManager> {
public:
    void Vibrate(HapticType hapticType = HapticType::Medium);

    void OnStart() override { Vibration::Init(); }
};
