#pragma once

#include "services/admob_types.h"
#include "services/java_bridge.h"

namespace VSDK::Mediation::AdmobNative::Android {

struct DisplayMetrics {
    // Measures the activity's display.
    DisplayMetrics();

    float Density;
    int HeightPixels;
    int WidthPixels;
};

namespace Utils {

JavaObject GetCurrentActivityJavaObject();
// The request agent.
std::string BuildVersionString(const std::string& nativePluginVersion = "");
JavaObject GetAdRequestJavaObject(const AdRequest& request, const std::string& nativePluginVersion = "");
// A null bundle is empty.
TextMap GetDictionary(const JavaObject& bundle);
// In density-independent units.
int GetScreenWidth();

}  // namespace Utils

}  // namespace VSDK::Mediation::AdmobNative::Android

namespace VSDK::Mediation::NativeAndroid::AdUtils {

using AdmobNative::Android::Utils::BuildVersionString;
using AdmobNative::Android::Utils::GetAdRequestJavaObject;

}  // namespace VSDK::Mediation::NativeAndroid::AdUtils
