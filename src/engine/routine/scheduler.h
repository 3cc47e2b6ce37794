#pragma once

#include <optional>
#include <string_view>

#include "engine/routine/routine.h"

class Component;

// Steps routines and delayed calls in the order they were started. Reached through Component.
namespace Scheduler {

enum class Kind { Routine, DelayedCall };

void Start(Component& owner, Kind kind, std::string_view name, Routine routine);
// Without a name: all of that kind.
void Stop(const Component& owner, Kind kind, std::optional<std::string_view> name);
void Step();

}  // namespace Scheduler
