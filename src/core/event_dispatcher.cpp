#include "core/event_dispatcher.h"

#include <algorithm>
#include <map>

#include "engine/platform/log.h"

namespace Vantrel {

std::string ParamText(const std::any& param) {
    if (const auto* literal = std::any_cast<const char*>(&param)) return *literal;
    return std::any_cast<std::string>(param);
}

namespace EventDispatcher {
namespace {

struct Listener {
    std::uint64_t serial;  // rises along each list, so a post can find its place again after any change
    EventCallback callback;
};

std::map<EventID, std::vector<Listener>> _listenersDict;
std::uint64_t lastSerial = 0;

const Listener* ListenerAfter(EventID eventID, std::uint64_t serial) {
    const auto entry = _listenersDict.find(eventID);
    if (entry == _listenersDict.end()) return nullptr;
    const auto next = std::ranges::upper_bound(entry->second, serial, {}, &Listener::serial);
    return next == entry->second.end() ? nullptr : &*next;
}

template <class Test>
void RemoveFirst(EventID eventID, Test matches) {
    const auto entry = _listenersDict.find(eventID);
    if (entry == _listenersDict.end()) return;
    auto& listeners = entry->second;
    if (const auto found = std::ranges::find_if(listeners, matches); found != listeners.end())
        listeners.erase(found);
    if (listeners.empty()) _listenersDict.erase(entry);
}

void WarnIfUnheard(EventID eventID) {
    if (!_listenersDict.contains(eventID))
        Log::Warning("RemoveListener, event : {0}, no listener found", EnumName(eventID));
}

}  // namespace

void RegisterListener(EventID eventID, EventCallback callback) {
    _listenersDict[eventID].push_back({++lastSerial, callback});
}

void PostEvent(EventID eventID, Component* sender, const EventParams& param) {
    const std::uint64_t newest = lastSerial;
    std::uint64_t serial = 0;
    while (const Listener* next = ListenerAfter(eventID, serial)) {
        serial = next->serial;
        if (serial > newest) break;
        try {
            if (const EventCallback callback = next->callback; callback.IsAlive()) callback(sender, param);
        } catch (const std::exception& error) {
            Log::Error("Error when PostEvent : {0}, message : {1}", EnumName(eventID), error.what());
            RemoveFirst(eventID, [serial](const Listener& each) { return each.serial == serial; });
        }
    }
}

void RemoveListener(EventID eventID, EventCallback callback) {
    WarnIfUnheard(eventID);
    RemoveFirst(eventID, [&](const Listener& each) { return each.callback == callback; });
}

void RemoveListener(EventID eventID) {
    WarnIfUnheard(eventID);
    _listenersDict.erase(eventID);
}

void RemoveRedundancies() {
    for (auto& [eventID, listeners] : _listenersDict) {
        std::erase_if(listeners, [](const Listener& each) { return !each.callback.IsAlive(); });
    }
    std::erase_if(_listenersDict, [](const auto& entry) { return entry.second.empty(); });
}

void ClearAllListener() {
    _listenersDict.clear();
}

}  // namespace EventDispatcher
}  // namespace Vantrel
