#pragma once

#include <map>

#include "native_ads/ad_clients.h"
#include "services/java_bridge.h"

namespace VSDK::Mediation::AdmobNative::Android {

// The full name of one of the library's classes.
inline std::string LibraryClass(const char* name) {
    return AndroidSettings::kNativeAdPackage + name;
}

// Which of the library's callbacks raises which event, after which log line. The proxy made from it holds
// the events and not their client, so a callback may safely outlive the client. Other callbacks are ignored.
class CallbackTable {
public:
    // Starts with the callbacks that every client answers alike. Without a prefix nothing is logged.
    CallbackTable(const AdClientEvents& events, std::string logPrefix);

    void On(const std::string& callback, const AdEvent<>& event, const char* line = nullptr);
    void On(const std::string& callback, const AdEvent<std::string>& event);
    void On(const std::string& callback, const AdEvent<LoadErrorEventData>& event,
            const char* line = nullptr);
    void On(const std::string& callback, const AdEvent<ShowErrorEventData>& event, const char* line);

    JavaObject MakeProxy(const JavaObject& callbackInterface) const;
    // Of NativeAdCallback.
    JavaObject MakeProxy() const { return MakeProxy(Java::Class(LibraryClass("NativeAdCallback"))); }

private:
    struct Row {
        const char* line;
        std::function<void(const JavaArgs&)> raise;
    };

    std::string logPrefix_;
    std::map<std::string, Row, std::less<>> rows_;
};

}  // namespace VSDK::Mediation::AdmobNative::Android
