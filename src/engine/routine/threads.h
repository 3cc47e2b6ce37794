#pragma once

#include <chrono>
#include <functional>
#include <memory>

// The one way back from other threads.
namespace MainThread {

// From any thread. Actions run at the start of the next frame, in the order posted.
void Post(std::function<void()> action);
bool IsCurrent();

// For the engine's frame loop.
void RunPosted();
void DropPosted();

}  // namespace MainThread

// A thread that runs jobs one after another, in the order posted. Made and destroyed on the main thread.
// A job must own what it touches, or belong to whoever owns the worker.
class Worker {
public:
    Worker();
    // Waits for the job that is running and drops the rest.
    ~Worker();

    // From any thread. A job that throws is logged.
    void Post(std::function<void()> job);
    // True from the settling that a job has overrun until that job returns.
    bool CarriesOver() const;

    // In lockstep, jobs run only inside SettleAll, one worker at a time, so that a run can be replayed. A job
    // that runs for longer than `longestSettle` carries over.
    static void SetLockstep(bool lockstep, std::chrono::milliseconds longestSettle);
    // Returns when every worker has run out of jobs, or is held up by one that has carried over. That one
    // finishes when it may; the jobs behind it run in a later SettleAll.
    static void SettleAll();
    // Joins every worker; jobs posted to them afterwards are dropped.
    static void StopAll();

private:
    class Thread;
    std::unique_ptr<Thread> thread_;
};
