#pragma once

#include <optional>

#include "engine/scene/signal.h"
#include "native_ads/ad_clients.h"

template <class Ad>
class AdLoadCallback;

namespace AdLoad {

struct Held;

// Where one owner's loads of one kind keep a client whose load failed, for it may still report a later load.
// The owner's next load into the slot lets it go, and so does the slot's end, so a slot keeps at most one.
class Slot {
public:
    Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    template <class Ad>
    friend class ::AdLoadCallback;

    std::shared_ptr<Held> held_;
};

}  // namespace AdLoad

// Gets a new ad object or the error, at every load that the client reports: possibly more than once.
// It gets neither when the platform has no such kind of ad. Loads whose callback names no slot share one
// for their kind.
template <class Ad>
class AdLoadCallback : public Callback<std::shared_ptr<Ad>, std::optional<LoadAdError>> {
    using Base = Callback<std::shared_ptr<Ad>, std::optional<LoadAdError>>;

public:
    using Base::Base;
    AdLoadCallback(Base call, const AdLoad::Slot& slot) : Base(std::move(call)), slot_(slot.held_) {}

    std::shared_ptr<AdLoad::Held> SlotState() const { return slot_.lock(); }

private:
    std::weak_ptr<AdLoad::Held> slot_;
};

// What the four kinds of ad object share in loading.
namespace AdLoad {

// Ad objects own their client. Until the first of them exists, or while its latest load has failed, it is
// kept here. All from any thread.
void Begin(const std::shared_ptr<Held>& slot, std::shared_ptr<void> client);
void Abandon(const void* client);
void Loaded(const std::weak_ptr<Held>& slot, const void* client);
void Failed(const std::weak_ptr<Held>& slot, const std::shared_ptr<void>& client);
std::shared_ptr<Held> Ownerless(const std::type_info& kind);
// Those loading and those failed.
std::size_t KeptCount();

// Both log an error when they answer false.
bool CheckCallback(bool given);
bool CheckAdUnitId(const std::string& adUnitId);

// Subscribes the callback to the client for the client's whole life, then calls `load`.
template <class Ad, class Client, class Load>
void Start(const std::shared_ptr<Client>& client, const AdLoadCallback<Ad>& callback, Load load) {
    auto held = callback.SlotState();
    if (!held) held = Ownerless(typeid(Ad));
    const std::weak_ptr<Held> slot = held;
    const std::weak_ptr<Client> weak = client;
    client->OnAdLoaded.Add([slot, weak, callback] {
        auto reporter = weak.lock();
        if (!reporter) return;
        Loaded(slot, reporter.get());
        // Made on the reporting thread, so that it misses none of the reports that follow.
        auto ad = std::make_shared<Ad>(std::move(reporter));
        NativeMobileAds::RaiseAction([callback, ad = std::move(ad)] { callback(ad, std::nullopt); });
    });
    // A client that has been let go has a newer load in its place, or nobody left to hear it.
    client->OnAdFailedToLoad.Add([slot, weak, callback](const LoadErrorEventData& data) {
        const auto reporter = weak.lock();
        if (!reporter) return;
        Failed(slot, reporter);
        NativeMobileAds::RaiseAction(
            [callback, error = LoadAdError(data.LoadError)] { callback(nullptr, error); });
    });

    Begin(held, client);
    try {
        load();
    } catch (...) {
        Abandon(client.get());
        throw;
    }
}

}  // namespace AdLoad
