#pragma once

#include <set>

#include "services/local/java/host_object.h"

// Plays the Android host: the activity with its services, the advertising id, AdMob's request classes and
// the native-ad library. Classes are defined, and objects made, on the main thread.
class LocalJavaHost : public JavaBridge {
public:
    LocalJavaHost();

    JavaObject FindClass(std::string_view name) override;
    JavaObject New(std::string_view className, const JavaArgs& args) override;
    JavaObject MakeProxy(const JavaObject& interfaceClass, Handler handler) override;

    // The class of that name, made if need be, to which static members can be added.
    HostObject& Define(const std::string& className);
    // The function takes the constructor's arguments and gives the new JavaObject.
    template <class Function>
    void Constructor(const std::string& className, Function function) {
        Define(className).Method("<init>", std::move(function));
    }

    // The packages that have a launch intent.
    std::set<std::string> installedApps;
    // Hears the length of each vibration, in milliseconds.
    std::function<void(std::int64_t)> onVibrate;

private:
    JavaObject MakeActivity();

    std::map<std::string, std::shared_ptr<HostObject>, std::less<>> classes_;
};
