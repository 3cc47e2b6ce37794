#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/ref.h"
#include "native_ads/native_mobile_ads.h"

// A list of listeners that any thread may change or raise. A raise calls the list as it stood when the raise
// began. Copies of an event are handles to the same list.
template <class... Args>
class AdEvent {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { Insert({std::move(listener), nullptr, list_}); }

    // For main-thread delivery: never called once the owner is gone.
    template <class Function>
    void Add(const Referable& owner, Function listener) {
        Insert({owner.WhileAlive(std::move(listener)), &owner, list_});
    }
    template <class T, class Method>
    void Add(T* owner, Method method) {
        Add(*owner, std::bind_front(method, owner));
    }

    void Remove(const Referable& owner) {
        Change([&](Entries& entries) {
            std::erase_if(entries, [&](const Entry& entry) { return entry.owner == &owner; });
        });
    }

    void Raise(Args... args) const { list_->Raise(args...); }

    // Passes each raise of the source on to this event through RaiseAction, for as long as this one exists.
    template <class... From, class Convert>
    void Forward(AdEvent<From...>& source, Convert convert) {
        const std::weak_ptr<List> target = list_;
        const auto forward = [target, convert](From... data) {
            NativeMobileAds::RaiseAction([target, ... converted = convert(data)] {
                if (const auto list = target.lock()) list->Raise(converted...);
            });
        };
        source.Insert({forward, nullptr, target});
    }
    void Forward(AdEvent& source) { Forward(source, std::identity()); }

private:
    template <class...>
    friend class AdEvent;

    struct Entry {
        Listener call;
        const Referable* owner;
        std::weak_ptr<void> neededBy;  // the entry is dropped once this is gone
    };
    using Entries = std::vector<Entry>;

    struct List {
        void Raise(Args... args) {
            std::unique_lock lock(mutex);
            const auto standing = entries;
            lock.unlock();
            for (const Entry& entry : *standing) entry.call(args...);
        }

        std::mutex mutex;  // guards the pointer; what it points at never changes
        std::shared_ptr<const Entries> entries = std::make_shared<Entries>();
    };

    void Insert(Entry entry) {
        Change([&](Entries& entries) {
            std::erase_if(entries, [](const Entry& each) { return each.neededBy.expired(); });
            entries.push_back(std::move(entry));
        });
    }

    template <class Edit>
    void Change(Edit edit) {
        const std::lock_guard lock(list_->mutex);
        auto next = std::make_shared<Entries>(*list_->entries);
        edit(*next);
        list_->entries = std::move(next);
    }

    std::shared_ptr<List> list_ = std::make_shared<List>();
};
