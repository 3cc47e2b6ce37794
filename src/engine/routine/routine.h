#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

// Something a routine waits for. It is asked once a frame, from the frame after the wait began.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().wait = this;
    }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
public:
    NextFrame() {}
    bool IsOver() override { return true; }
};

// Scaled time: it stands still while the game is frozen.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    double end_;
};

class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool IsOver() override;

private:
    double end_;
};

// Tests at once, then every frame.
template <class Condition>
class Until final : public Wait {
    // g++ 12 destroys a lambda in a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference: the routine's locals stay");

public:
    explicit Until(Condition condition) : condition_(condition) {}
    bool IsOver() override { return condition_(); }
    bool await_ready() { return condition_(); }

private:
    Condition condition_;
};

// A coroutine that a component steps once a frame; see Component::StartRoutine. It does nothing until it is
// started. Write one as a function that takes its arguments by value, never as a capturing lambda.
// To run another routine inside it, name it first: `auto request = GetTexture(url, done); co_await request;`
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Runs on to the next wait if the present one is over and `stopped` stays false. True once it has ended.
    bool Step(const bool& stopped);

private:
    class Inner final : public Wait {
    public:
        Inner(Routine& routine, const bool& stopped) : routine_(routine), stopped_(stopped) {}
        bool IsOver() override { return routine_.Step(stopped_); }
        bool await_ready() { return IsOver(); }

    private:
        Routine& routine_;
        const bool& stopped_;
    };

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
    promise_type() = default;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    template <class W>
    requires std::is_base_of_v<Wait, W> W await_transform(W wait) { return wait; }
    Inner await_transform(Routine& routine) { return Inner(routine, *stopped); }

    Wait* wait = nullptr;
    const bool* stopped = nullptr;
    std::exception_ptr failure;
};
