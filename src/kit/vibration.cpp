/*
 * Init fetches Android's vibrator service once, and Vibrate uses it for every pulse.
 * VibrationManager adds the player's setting on top; direct calls to the namespace's functions do
 * not consult it.
 */
#include "kit/vibration.h"

#include "engine/platform/device.h"
#include "player/game_data.h"
#include "services/java_bridge.h"

namespace Vibration {
namespace {

JavaObject vibrator;

}  // namespace

void Init() {
    // The editor has no Android activity to ask, so the object stays empty and Vibrate does
    // nothing.
    vibrator = Device::IsEditor() ? JavaObject()
                                  : Java::CurrentActivity().Call<JavaObject>("getSystemService", "vibrator");
}

void Vibrate(int milliseconds) {
    // Android's method takes a Java long, hence the 64-bit value.
    if (vibrator) vibrator.Call("vibrate", std::int64_t{milliseconds});
}

}  // namespace Vibration

void VibrationManager::Vibrate(HapticType hapticType) {
    if (!GameData::Instance()->Vibrate()) return;
    // Without a default case, compilers can warn when a new HapticType is not handled.
    switch (hapticType) {
        case HapticType::None: return;
        case HapticType::VerySmall: return Vibration::VibrateVerySmall();
        case HapticType::Tiny: return Vibration::VibrateTiny();
        case HapticType::Small: return Vibration::VibrateSmall();
        case HapticType::Medium: return Vibration::VibrateMedium();
        case HapticType::Large: return Vibration::VibrateLarge();
        case HapticType::VeryLarge: return Vibration::VibrateVeryLarge();
        case HapticType::Huge: return Vibration::VibrateHuge();
        case HapticType::Gigantic: return Vibration::VibrateGigantic();
        case HapticType::Enormous: return Vibration::VibrateEnormous();
        case HapticType::Immense: return Vibration::VibrateImmense();
    }
}
