#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/scene/component.h"

// The event bus. From inside a component:
//     RegisterListener(this, EventID::Lose, &Stage::LoseEventRegisterListener);
//     PostEvent(this, EventID::BannerShowing, {true});
namespace Vantrel {

// Most events have no parameters. These do:
//     BannerShowing                        bool shown
//     ShowToast                            text
//     ShowSpendItemUI                      ItemResourceType, text, bool isSpend
//     Slomotion                            int factor, or nothing
//     HeadphonePlayAlone, CheckPlayOnly    Component* poster
REFLECT_ENUM(EventID, UpdateData, SetMusic, SetSound, SetVibrate, BuyRemoveAds, BannerShowing, UpdateSkin,
             StartGame, PauseGame, ContinueGame, Victory, Lose, PlayerDead, PlayerRevive, PlayerPause,
             PlayerContinue, StartTimeCountdown, EndTimeCountdown, CheckLanguage, ChangeCamera, Slomotion,
             ResetTime, UpdateCanvas, OnLandcrapeChange, OnPortraitChange, ShowToast, Mute, Unmute,
             ShowSpendItemUI, StartBeatFrame, ReplayAllBeatFrame, RemoveAllBeat, HeadphonePlayAlone,
             DisableNativeAdPubScale, CheckPlayOnly, OffSelect);

using EventParams = std::vector<std::any>;

// A parameter that was posted as a string or as a literal. Throws for anything else.
std::string ParamText(const std::any& param);

// A method of a component. It is never called once the component is gone.
class EventCallback {
public:
    template <class T, class Base>
    EventCallback(T* target, void (Base::*method)(Component* sender, const EventParams& param))
        : target_(static_cast<Base*>(target)), method_(static_cast<Method>(method)) {}

    bool IsAlive() const { return target_ && method_; }
    void operator()(Component* sender, const EventParams& param) const {
        (target_.Get()->*method_)(sender, param);
    }
    bool operator==(const EventCallback& other) const {
        return target_.Get() == other.target_.Get() && method_ == other.method_;
    }

private:
    using Method = void (Component::*)(Component*, const EventParams&);

    Ref<Component> target_;
    Method method_;
};

namespace EventDispatcher {

// A callback registered twice is called twice.
void RegisterListener(EventID eventID, EventCallback callback);
// Calls the listeners at once, in the order registered. One that throws is logged and removed.
void PostEvent(EventID eventID, Component* sender, const EventParams& param = {});
void RemoveListener(EventID eventID, EventCallback callback);
void RemoveListener(EventID eventID);
// Drops the listeners whose component is gone.
void RemoveRedundancies();
void ClearAllListener();

}  // namespace EventDispatcher

// The same with the component first. The event's type finds these: they need no qualifier.
inline namespace EventDispatcherExtension {

template <class T, class Method>
void RegisterListener(T* listener, EventID eventID, Method method) {
    EventDispatcher::RegisterListener(eventID, {listener, method});
}

template <class T, class Method>
void RemoveListener(T* listener, EventID eventID, Method method) {
    EventDispatcher::RemoveListener(eventID, {listener, method});
}

inline void RemoveListener(Component*, EventID eventID) {
    EventDispatcher::RemoveListener(eventID);
}

inline void PostEvent(Component* sender, EventID eventID, const EventParams& param = {}) {
    EventDispatcher::PostEvent(eventID, sender, param);
}

}  // namespace EventDispatcherExtension
}  // namespace Vantrel

using Vantrel::EventID;
using Vantrel::EventParams;
