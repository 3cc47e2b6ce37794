/*
 * Builds the Java objects that an ad request needs and converts Java bundles and display sizes
 * back to C++ values. GetAdRequestJavaObject is the centre: it fills a builder with keywords, the
 * request agent, extras and mediation extras, then builds the request last.
 */
#include "native_ads/android/utils.h"

#include <fmt/core.h>

namespace VSDK::Mediation::AdmobNative::Android {

namespace {

// Creates the extras builder by its class name, so that class must exist in the app under exactly
// this name. The builder turns the string map into a bundle and also names the adapter that the
// bundle is for.
void AddMediationExtras(const JavaObject& requestBuilder, const MediationExtras& extras) {
    const JavaObject extrasBuilder = Java::New(extras.AndroidMediationExtraBuilderClassName);
    const JavaObject map = Java::New("java.util.HashMap");
    for (const auto& [key, value] : extras.Extras) map.Call("put", key, value);

    const auto bundle = extrasBuilder.Call<JavaObject>("buildExtras", map);
    // A builder that gives no bundle adds nothing to the request.
    if (!bundle) return;
    // The same bundle is registered for the adapter both as a network and as a custom event.
    for (const char* add : {"addNetworkExtrasBundle", "addCustomEventExtrasBundle"}) {
        requestBuilder.Call(add, extrasBuilder.Call<JavaObject>("getAdapterClass"), bundle);
    }
}

}  // namespace

DisplayMetrics::DisplayMetrics() {
    const JavaObject metrics = Java::New("android.util.DisplayMetrics");
    // getMetrics fills the object passed to it, so the fields can be read only after this call.
    Utils::GetCurrentActivityJavaObject()
        .Call<JavaObject>("getWindowManager")
        .Call<JavaObject>("getDefaultDisplay")
        .Call("getMetrics", metrics);
    Density = metrics.Get<float>("density");
    HeightPixels = metrics.Get<int>("heightPixels");
    WidthPixels = metrics.Get<int>("widthPixels");
}

namespace Utils {

JavaObject GetCurrentActivityJavaObject() {
    return Java::CurrentActivity();
}

std::string BuildVersionString(const std::string& nativePluginVersion) {
    const auto [major, minor, build] = kAdmobVersion;
    const std::string agent = AndroidSettings::kHostPrefix + fmt::format("{0}.{1}.{2}", major, minor, build);
    // An empty version drops the separator too, so the agent then ends with the three-part number.
    return nativePluginVersion.empty() ? agent : agent + "-native-" + nativePluginVersion;
}

JavaObject GetAdRequestJavaObject(const AdRequest& request, const std::string& nativePluginVersion) {
    const JavaObject builder = Java::New("com.google.android.gms.ads.AdRequest$Builder");
    for (const std::string& keyword : request.Keywords) builder.Call("addKeyword", keyword);
    builder.Call("setRequestAgent", BuildVersionString(nativePluginVersion));

    const JavaObject bundle = Java::New("android.os.Bundle");
    for (const auto& [key, value] : request.Extras) bundle.Call("putString", key, value);
    // Put after the request's own extras, so these values win if a request uses the same key.
    bundle.Call("putString", AndroidSettings::kHostMarker, "1");
    bundle.Call("putString", "adw", "true");
    builder.Call("addNetworkExtrasBundle", Java::Class("com.google.ads.mediation.admob.AdMobAdapter"),
                 bundle);

    for (const MediationExtras& extras : request.MediationExtras) AddMediationExtras(builder, extras);
    return builder.Call<JavaObject>("build");
}

TextMap GetDictionary(const JavaObject& bundle) {
    TextMap entries;
    if (!bundle) return entries;
    const auto keySet = bundle.Call<JavaObject>("keySet");
    const int size = keySet.Call<int>("size");
    // A Java Set has no access by index, so the keys are copied to an array first.
    const auto keys = keySet.Call<JavaObject>("toArray");
    for (int i = 0; i < size; ++i) {
        const std::string key = keys.TextAt(i);
        entries[key] = bundle.Call<std::string>("getString", key);
    }
    return entries;
}

int GetScreenWidth() {
    const DisplayMetrics metrics;
    // For example, 1080 pixels at density 2.625 give 411.4, which is cut to 411.
    return static_cast<int>(static_cast<float>(metrics.WidthPixels) / metrics.Density);
}

}  // namespace Utils

}  // namespace VSDK::Mediation::AdmobNative::Android
