/*
 * Builds the Java world that client code sees through JavaBridge. Each class is a HostObject in
 * classes_, holding static fields, static methods and, under "<init>", its constructors. The
 * host's own constructor fills that table, then lets the AdMob and native-ad definitions add
 * theirs. FindClass hands out the class object, and New calls "<init>" on it.
 */
#include "services/local/java/local_java_host.h"

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "services/local/java/admob_classes.h"
#include "services/local/java/native_ad_library.h"

namespace {

constexpr float kDensity = 2.75f;

// The client's side of a callback interface: passes each call by name to the handler and gives
// back an empty value, so a callback cannot return a result.
class Proxy : public JavaPeer {
public:
    explicit Proxy(JavaBridge::Handler handler) : handler_(std::move(handler)) {}

    JavaValue Call(std::string_view method, const JavaArgs& args) override {
        handler_(method, args);
        return {};
    }

private:
    JavaBridge::Handler handler_;
};

// Fills the caller's object in place, because getMetrics takes the metrics as an argument and
// returns nothing. Throws through HostCast if that is not a HostObject.
void Measure(const JavaObject& metrics) {
    auto& fields = HostCast<HostObject>(metrics);
    fields.SetField("density", kDensity);
    fields.SetField("widthPixels", static_cast<int>(Screen::Size().x));
    fields.SetField("heightPixels", static_cast<int>(Screen::Size().y));
}

JavaObject MakeWindowManager() {
    auto display = std::make_shared<HostObject>();
    display->Method("getMetrics", Measure);
    return MakeHostRecord({{"getDefaultDisplay", JavaObject(display)}});
}

JavaObject MakeResources() {
    auto resources = std::make_shared<HostObject>();
    // Makes new metrics at each call, so they follow the current screen size.
    resources->Method("getDisplayMetrics", [] {
        const JavaObject metrics = MakeHostObject();
        Measure(metrics);
        return metrics;
    });
    return JavaObject(resources);
}

}  // namespace

LocalJavaHost::LocalJavaHost() {
    Define(AndroidSettings::kPlayerClass).SetField("currentActivity", MakeActivity());
    Constructor("android.util.DisplayMetrics", [] { return MakeHostObject(); });
    Define("com.google.android.gms.ads.identifier.AdvertisingIdClient")
        .Method("getAdvertisingIdInfo", [](const JavaObject& /*activity*/) {
            return MakeHostRecord({{"getId", Device::UniqueId()}});
        });
    DefineAdmobClasses(*this);
    DefineNativeAdLibrary(*this);
}

JavaObject LocalJavaHost::FindClass(std::string_view name) {
    const auto found = classes_.find(name);
    if (found == classes_.end()) throw JavaException("no such class: " + std::string(name));
    return JavaObject(found->second);
}

// Constructors with different numbers of arguments share the name "<init>" and are told apart by
// args.size(). An unknown class throws in FindClass.
JavaObject LocalJavaHost::New(std::string_view className, const JavaArgs& args) {
    return FindClass(className).Peer().Call("<init>", args).As<JavaObject>();
}

JavaObject LocalJavaHost::MakeProxy(const JavaObject& interfaceClass, Handler handler) {
    if (!interfaceClass) throw JavaException("a proxy needs an interface");
    return MakeHostObject<Proxy>(std::move(handler));
}

// A second call with the same name gives the same object, so constructors and static members can
// be added one by one.
HostObject& LocalJavaHost::Define(const std::string& className) {
    auto& defined = classes_[className];
    if (!defined) defined = std::make_shared<HostObject>();
    return *defined;
}

JavaObject LocalJavaHost::MakeActivity() {
    auto packages = std::make_shared<HostObject>();
    // Reads installedApps at the time of the call, so packages added after construction count too.
    // One that is not in the set gives a null handle.
    packages->Method("getLaunchIntentForPackage", [this](const std::string& package) {
        return installedApps.contains(package) ? MakeHostRecord({{"getPackage", package}}) : JavaObject();
    });

    auto vibrator = std::make_shared<HostObject>();
    vibrator->Method("vibrate", [this](std::int64_t milliseconds) {
        if (onVibrate) onVibrate(milliseconds);
    });

    auto activity = std::make_shared<HostObject>();
    activity->Answer("getPackageManager", JavaObject(packages));
    activity->Answer("getWindowManager", MakeWindowManager());
    activity->Answer("getResources", MakeResources());
    activity->Method("getSystemService", [vibrator](const std::string& name) {
        return name == "vibrator" ? JavaObject(vibrator) : JavaObject();
    });
    return JavaObject(activity);
}
