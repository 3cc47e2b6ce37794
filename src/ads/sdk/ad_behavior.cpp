/*
 * Keeps one ad format's state and decides from it whether the next load or show is admitted. The
 * On steps write State, the flags, the retry count and the show time; CanShow and CanLoad read
 * them back through Allows. A step does not check which one came before it, it just writes its own
 * outcome.
 */
#include "ads/sdk/ad_behavior.h"

#include "ads/sdk/ad_manager.h"
#include "engine/routine/time.h"
#include "remote/vantrel_logger.h"

namespace VantrelSDK::Runtime::Ad::Behaviors {

float AdBehavior::TimeIngame() {
    return static_cast<float>(Time::UnscaledNow());
}

bool AdBehavior::IsRemoved() {
    return Managers::AdManager::IsAdsRemovePurchased;
}

std::string AdBehavior::ClassName() const {
    return TypeName(typeid(*this));
}

std::string AdBehavior::Line(std::string_view suffix) const {
    return fmt::format("Behavior {}{}", ClassName(), suffix);
}

void AdBehavior::Note(std::string_view suffix) const {
    VantrelLogger::Log(Line(suffix));
}

bool AdBehavior::CanShow() const {
    return Allows(&AdBehavior::IsDue);
}

bool AdBehavior::CanLoad() const {
    return Allows(&AdBehavior::HasAttemptsLeft);
}

// First and Last give the same answer and differ only in whether the test runs, and so logs, once
// ads are removed. Never skips the purchase check altogether.
bool AdBehavior::Allows(bool (AdBehavior::*test)() const) const {
    if (removeAds_ == RemoveAds::First && IsRemoved()) return false;
    return (this->*test)() && !(removeAds_ == RemoveAds::Last && IsRemoved());
}

bool AdBehavior::IsDue() const {
    if (IsShowing) {
        VantrelLogger::LogWarning(Line(": Ad is showing"));
        return false;
    }
    Note(": Ad is not showing");
    if (State == AdState::RequestShow) {
        VantrelLogger::LogWarning(Line(": Ad is requesting to show"));
        return false;
    }
    Note(": Ad is not requesting to show");

    const float now = TimeIngame();
    // With an interval of 30 and a last show at 100, a request at 112 is refused with 18 seconds
    // to wait, and one at 130 passes. The default interval of -1 refuses nothing, and the initial
    // LastShowTime of -1000 lets a first show pass early in the session.
    if (const float elapsed = now - LastShowTime; elapsed < ShowInterval) {
        VantrelLogger::LogWarning(fmt::format("Behavior {0}: need to wait {1}s before showing next ad",
                                              ClassName(), ShowInterval - elapsed));
        return false;
    }
    VantrelLogger::Log(fmt::format("Behavior {0}: ShowInterval is {1} and LastShowTime is {2}, Time is {3}",
                                   ClassName(), ShowInterval, LastShowTime, now));
    return true;
}

// With a limit of 3, counts 0 to 2 pass and 3 is refused until a successful load or a destroy
// resets the count.
bool AdBehavior::HasAttemptsLeft() const {
    if (LoadRetryAttempt < MaxRetryAttempt) return true;
    VantrelLogger::LogError(
        fmt::format("Behavior {0}: Ad load failed {1} times", ClassName(), LoadRetryAttempt));
    return false;
}

// Display, failure, close and destroy may all call the action; CallOnce lets the first of them
// answer the caller and mutes the rest.
void AdBehavior::SetOnClosedAction(Callback<bool> action) {
    // Copies of a Callback share what it has captured.
    OnClosedAction = [action](bool displayed) mutable { action.CallOnce(displayed); };
    Note(": Set on closed action");
}

void AdBehavior::OnLoadStart() {
    State = AdState::RequestLoad;
    IsLoaded = false;
    Note(": Ad load start");
}

void AdBehavior::OnLoadSuccess() {
    State = AdState::Loaded;
    IsLoaded = true;
    LoadResetRetry();
    Note(": Ad load success");
}

void AdBehavior::OnLoadFailed(const std::string& error) {
    State = AdState::LoadFailed;
    IsLoaded = false;
    ++LoadRetryAttempt;
    VantrelLogger::LogError(fmt::format("Behavior {0}: Ad load failed: {1} {2} / {3}", ClassName(), error,
                                        LoadRetryAttempt, MaxRetryAttempt));
}

void AdBehavior::OnShowStart() {
    State = AdState::RequestShow;
    Note(": Ad show start");
}

// Kept apart from OnShowSuccess so that the interstitial can record a display without the freeze.
// The ad is used up, hence IsLoaded goes false, and the show interval counts from here, not from
// the request or the close.
void AdBehavior::MarkShown() {
    State = AdState::ShowSuccess;
    IsShowing = true;
    IsLoaded = false;
    LastShowTime = TimeIngame();
}

void AdBehavior::OnShowSuccess() {
    MarkShown();
    Note(": Ad show success");
}

// LastShowTime stays as it was, so a failed show does not start a new interval.
void AdBehavior::OnShowFailed(const std::string& error) {
    State = AdState::ShowFailed;
    VantrelLogger::LogError(Line(": Ad show failed: ") + error);
}

void AdBehavior::OnClosed() {
    State = AdState::Close;
    IsShowing = false;
    Note(": Ad closed");
}

void AdBehavior::OnDestroyed() {
    State = AdState::None;
    IsShowing = false;
    LoadResetRetry();
    Note(": Ad destroyed");
}

bool NativeBannerBehavior::CanRefresh() const {
    return !IsRemoved() && IsShowing && TimeIngame() - LastRefreshTime >= RefreshInterval;
}

void NativeBannerBehavior::OnShowSuccess() {
    AdBehavior::OnShowSuccess();
    // Restarts the clock, so a full RefreshInterval passes before the first refresh: shown at 50
    // with an interval of 10, CanRefresh turns true at 60.
    Refresh();
}

void NativeBannerBehavior::OnClosed() {
    AdBehavior::OnClosed();
    Refresh();
}

}  // namespace VantrelSDK::Runtime::Ad::Behaviors
