/*
 * Runs each routine up to its first wait as soon as it is started, then steps it at most once a
 * frame from Step. A running routine may itself start or stop tasks, so stopping only marks a
 * task, and Step erases the marked ones after its loop.
 */
#include "engine/routine/scheduler.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/platform/log.h"
#include "engine/routine/time.h"
#include "engine/scene/component.h"

namespace Scheduler {
namespace {

// Held by pointer, so a Task stays in place when a nested Start makes the vector grow.
struct Task {
    Component* owner;  // which stops its tasks before it goes
    Kind kind;
    std::string name;
    std::optional<Routine> routine;
    std::uint64_t steppedInFrame = 0;
    bool stepping = false;
    bool stopped = false;
};

std::vector<std::unique_ptr<Task>> tasks;

void StepTask(Task& task) {
    task.steppedInFrame = Time::Frame();
    task.stepping = true;
    try {
        if (task.routine->Step(task.stopped)) task.stopped = true;
    } catch (const std::exception& error) {
        Log::Exception(TypeName(typeid(*task.owner)), error);
        task.stopped = true;
    }
    task.stepping = false;
    // Destroys the coroutine once it is no longer running; Stop leaves this to here when a routine
    // stops itself.
    if (task.stopped) task.routine.reset();
}

}  // namespace

void Start(Component& owner, Kind kind, std::string_view name, Routine routine) {
    Task& task = *tasks.emplace_back(
        std::make_unique<Task>(Task{&owner, kind, std::string(name), std::move(routine)}));
    StepTask(task);
    // If the routine started others that are still listed behind it, it is left for Step to erase.
    if (task.stopped && tasks.back().get() == &task) tasks.pop_back();
}

void Stop(const Component& owner, Kind kind, std::optional<std::string_view> name) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.stopped || task.owner != &owner || task.kind != kind || (name && task.name != *name))
            continue;
        task.stopped = true;
        if (!task.stepping) task.routine.reset();
    }
}

void Step() {
    // Goes by index because a step may append tasks; those have already run this frame and are
    // passed over.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (!task.stopped && task.steppedInFrame != Time::Frame()) StepTask(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

}  // namespace Scheduler
