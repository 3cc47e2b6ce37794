#include "engine/routine/routine.h"

#include "engine/routine/time.h"

namespace {

// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double kSlack = 1e-5;

}  // namespace

Seconds::Seconds(float seconds) : end_(Time::Now() + seconds - kSlack) {}

bool Seconds::IsOver() {
    return Time::Now() >= end_;
}

RealSeconds::RealSeconds(float seconds) : end_(Time::UnscaledNow() + seconds - kSlack) {}

bool RealSeconds::IsOver() {
    return Time::UnscaledNow() >= end_;
}

bool Routine::Step(const bool& stopped) {
    if (!handle_ || handle_.done()) return true;
    promise_type& promise = handle_.promise();
    promise.stopped = &stopped;
    if ((promise.wait && !promise.wait->IsOver()) || stopped) return false;
    promise.wait = nullptr;
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return handle_.done();
}
