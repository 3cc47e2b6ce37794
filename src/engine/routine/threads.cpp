/*
 * Moves work between threads through two kinds of queue. Actions for the main thread gather in one
 * list, which RunPosted empties in a batch. Each worker has its own queue and thread, guarded by
 * one mutex, with one condition variable that signals every change of state. Outside lockstep a
 * worker takes jobs as they come; in lockstep it waits until SettleAll opens its turn, and the
 * main thread blocks until the queue is empty or a job overruns.
 */
#include "engine/routine/threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/log.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::thread::id mainThread = std::this_thread::get_id();
std::mutex postedMutex;
std::vector<std::function<void()>> posted;
std::atomic<bool> inLockstep = false;
// Read by the main thread alone.
Clock::duration longestSettle{};

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    // Takes the whole batch, so that actions run without the lock and may post again; what they
    // post waits for the next RunPosted.
    return std::exchange(posted, {});
}

void RunLogged(std::string_view where, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Exception(where, error);
    }
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(action));
}

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void MainThread::RunPosted() {
    for (const auto& action : TakePosted()) RunLogged("Posted action", action);
}

void MainThread::DropPosted() {
    TakePosted();
}

class Worker::Thread {
public:
    // Never destroyed, because a worker may be a static itself.
    static std::vector<Thread*>& All() {
        static auto* all = new std::vector<Thread*>;
        return *all;
    }

    Thread() { All().push_back(this); }
    ~Thread() {
        Stop();
        std::erase(All(), this);
    }

    void Post(std::function<void()> job) {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
        // The thread starts with the first job. After Stop the check above returns first, so no
        // new thread can appear while the old one is joined.
        if (!thread_.joinable()) thread_ = std::thread(&Thread::Run, this);
        changed_.notify_all();
    }

    // False when there was nothing to wait for. A job that overruns is left to finish in its own time, and
    // the jobs behind it wait for the next settling after that.
    bool Settle() {
        std::unique_lock lock(mutex_);
        // A job that has already carried over counts as nothing to wait for; otherwise SettleAll
        // would keep coming round for it.
        if (Idle() || carried_) return false;
        settling_ = true;
        changed_.notify_all();
        while (!Idle()) {
            // Work is queued but not yet picked up, so started_ still belongs to an earlier job
            // and gives no deadline.
            if (!busy_) {
                changed_.wait(lock);
            } else if (Clock::now() < started_ + longestSettle) {
                changed_.wait_until(lock, started_ + longestSettle);
            } else {
                carried_ = true;
                Log::Warning("A worker's job has run for {} ms: the frames go on without it",
                             std::chrono::duration_cast<std::chrono::milliseconds>(longestSettle).count());
                break;
            }
        }
        settling_ = false;
        return true;
    }

    bool CarriesOver() {
        const std::lock_guard lock(mutex_);
        return carried_;
    }

    void Stop() {
        // Outlives the lock, so the dropped jobs are destroyed after the join with the mutex free.
        std::deque<std::function<void()>> dropped;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            dropped.swap(jobs_);
            changed_.notify_all();
        }
        // Not joinable if no job was ever posted or an earlier Stop has joined it, so stopping
        // twice does no harm.
        if (thread_.joinable()) thread_.join();
    }

private:
    bool Idle() const { return jobs_.empty() && !busy_; }

    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            // Stopping comes before queued jobs. In lockstep a queued job also needs settling_,
            // which Settle sets and clears under this mutex.
            changed_.wait(lock,
                          [this] { return stopping_ || (!jobs_.empty() && (settling_ || !inLockstep)); });
            if (stopping_) return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            started_ = Clock::now();
            // Wakes Settle, which can now wait with a deadline counted from started_.
            changed_.notify_all();
            lock.unlock();
            // The job is moved into a temporary, so its captures are destroyed before the lock is
            // retaken; their destructors may then post here without deadlock.
            RunLogged("Worker", std::exchange(job, nullptr));
            lock.lock();
            busy_ = carried_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    Clock::time_point started_;  // the running job
    bool carried_ = false;       // the running job overran a settling
    bool settling_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Worker::Worker() : thread_(std::make_unique<Thread>()) {}

Worker::~Worker() {
    // Here, so that a job that posts to its own worker still finds it whole.
    thread_->Stop();
}

void Worker::Post(std::function<void()> job) {
    thread_->Post(std::move(job));
}

bool Worker::CarriesOver() const {
    return thread_->CarriesOver();
}

void Worker::SetLockstep(bool lockstep, std::chrono::milliseconds longest) {
    inLockstep = lockstep;
    longestSettle = longest;
}

void Worker::SettleAll() {
    // A job may hand work to a worker that has had its turn.
    for (bool worked = true; worked;) {
        worked = false;
        // The |= does not short-circuit, so each worker gets its turn in a pass; the loop ends
        // after a pass in which none had work to wait for.
        for (Thread* thread : Thread::All()) worked |= thread->Settle();
    }
}

void Worker::StopAll() {
    for (std::size_t i = 0; i < Thread::All().size(); ++i) Thread::All()[i]->Stop();
}
