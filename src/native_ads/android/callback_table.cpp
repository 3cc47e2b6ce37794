/*
 * Turns calls from Java into raised events. A row, found by callback name, holds a log line and a
 * function that reads the arguments and raises one event. The constructor fills the common rows, a
 * client adds its own with On, and MakeProxy copies them all into the function that answers Java,
 * so the rows must be complete by then.
 */
#include "native_ads/android/callback_table.h"

#include "engine/platform/log.h"
#include "native_ads/android/result_readers.h"

namespace VSDK::Mediation::AdmobNative::Android {

CallbackTable::CallbackTable(const AdClientEvents& events, std::string logPrefix)
    : logPrefix_(std::move(logPrefix)) {
    On("onNativeAdLoaded", events.OnAdLoaded, "Ad Loaded.");
    On("onNativeAdFailedToLoad", events.OnAdFailedToLoad, "Failed to load ad.");
    On("onAdClicked", events.OnAdClicked, "Ad Clicked.");
    On("onAdImpression", events.OnAdDidRecordImpression, "Ad Impression recorded.");
    // The row made by operator[] has a null line, so a paid event is not logged here. Arguments 1,
    // 5000 and "USD" are raised as PrecisionType 1, 5000 and "USD"; the cast does not check the
    // number's range.
    rows_["onPaidEvent"].raise = [paid = events.OnPaidEvent](const JavaArgs& args) {
        paid.Raise({static_cast<PrecisionType>(args.at(0).As<int>()), args.at(1).As<std::int64_t>(),
                    args.at(2).As<std::string>()});
    };
}

// Assignment replaces a row of the same name, so a client can override one that the constructor
// set. The line is kept as a bare pointer and must outlive the proxy, as a string literal does.
void CallbackTable::On(const std::string& callback, const AdEvent<>& event, const char* line) {
    rows_[callback] = {line, [event](const JavaArgs&) { event.Raise(); }};
}

void CallbackTable::On(const std::string& callback, const AdEvent<std::string>& event) {
    rows_[callback] = {nullptr, [event](const JavaArgs& args) { event.Raise(args.at(0).As<std::string>()); }};
}

void CallbackTable::On(const std::string& callback, const AdEvent<LoadErrorEventData>& event,
                       const char* line) {
    // A null Java error is raised as a null LoadError, so listeners have to expect one.
    const auto raise = [event](const JavaArgs& args) {
        const auto error = args.at(0).As<JavaObject>();
        event.Raise({error ? std::make_shared<LoadAdErrorClient>(error) : nullptr});
    };
    rows_[callback] = {line, raise};
}

// The library gives no reason for a failed show.
void CallbackTable::On(const std::string& callback, const AdEvent<ShowErrorEventData>& event,
                       const char* line) {
    rows_[callback] = {line, [event](const JavaArgs&) { event.Raise({}); }};
}

JavaObject CallbackTable::MakeProxy(const JavaObject& callbackInterface) const {
    return Java::Bridge().MakeProxy(callbackInterface,
                                    [*this](std::string_view callback, const JavaArgs& args) {
                                        const auto found = rows_.find(callback);
                                        if (found == rows_.end()) return;
                                        const auto& [line, raise] = found->second;
                                        // Logged ahead of the raise, so the line precedes whatever
                                        // the listeners log. The prefix "NativeFullClient: " and
                                        // the line "Ad Clicked." give "NativeFullClient: Ad
                                        // Clicked."
                                        if (line && !logPrefix_.empty()) Log::Info("{}{}", logPrefix_, line);
                                        raise(args);
                                    });
}

}  // namespace VSDK::Mediation::AdmobNative::Android
