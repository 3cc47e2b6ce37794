#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bake/rig.h"

namespace bake {

// Spells out a move as a looping animation of the whole rig. A move is written in beats,
// each of its tracks once, however often it repeats; content/README.md describes the form.
nlohmann::json ExpandMove(const SourceNode& moves, const std::string& name, const Rig& rig);

}  // namespace bake
