#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// What outlives an engine: the flags, queues, caches and switches that live as long as the process. Each
// registers how it starts, and every new Engine starts them all afresh, as an app start would, so that
// nothing one engine left behind reaches the next.
namespace ProcessState {

// From any thread, usually at static initialisation. The starts run in the order registered.
void OnStart(std::function<void()> start);
// For the engine, before it opens anything.
void StartAll();

// Registers a start at static initialisation, for state that a Fresh cannot hold:
//     const ProcessState::Starter clockStarts([] { clock = {}; });
struct Starter {
    explicit Starter(std::function<void()> start) { OnStart(std::move(start)); }
};

}  // namespace ProcessState

// A value that starts at the value it was declared with whenever an engine starts:
//     static inline Fresh<bool> apiStarted{false};
// It reads and assigns as the value itself; members are reached through -> or *. Only for statics: it is
// registered for the life of the process.
template <class T>
class Fresh {
public:
    template <class... Args>
    explicit Fresh(Args&&... args) : initial_(std::forward<Args>(args)...), value_(initial_) {
        ProcessState::OnStart([this] { value_ = initial_; });
    }
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;

    template <class U>
    requires std::is_assignable_v<T&, U&&> Fresh& operator=(U&& value) {
        value_ = std::forward<U>(value);
        return *this;
    }

    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    const T initial_;
    T value_;
};
