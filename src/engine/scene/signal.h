#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

// A list of listeners, each tied to an owner and never called after it. A listener may add or remove
// listeners, or destroy the signal, while it runs; those it adds are first called by the next Emit.
template <class... Args>
class Signal {
public:
    void Add(const Referable& owner, std::function<void(Args...)> call) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->life.Alive(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{&owner, owner.Life(), std::move(call)}));
    }

    template <class T, class Base>
    void Add(T* owner, void (Base::*method)(Args...)) {
        Add(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(const Referable& owner) {
        for (auto& listener : listeners_) {
            if (listener->owner == &owner) listener->life = {};
        }
    }

    void Clear() {
        for (auto& listener : listeners_) listener->life = {};
        listeners_.clear();
    }

    void Emit(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->life.Alive()) listener->call(args...);
        }
    }

private:
    struct Listener {
        const Referable* owner;
        Lifetime life;
        std::function<void(Args...)> call;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

// One assignable callback. Calling an empty one does nothing, and it may be replaced while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    requires(!std::same_as<F, Callback> && std::invocable<F&, Args...>) Callback(F call) {
        if (Function function(std::move(call)); function)
            call_ = std::make_shared<Function>(std::move(function));
    }

    explicit operator bool() const { return call_ != nullptr; }

    void operator()(Args... args) const {
        if (const auto call = call_) (*call)(args...);
    }

    // Empties the slot first, so that an answer is given once however the callback re-enters.
    void CallOnce(Args... args) {
        if (const auto call = std::exchange(call_, nullptr)) (*call)(args...);
    }

private:
    using Function = std::function<void(Args...)>;
    std::shared_ptr<Function> call_;
};
