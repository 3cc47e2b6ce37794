#pragma once

#include "scenes/common/character.h"

// Characters who are only there to dance. A dancer's pivot is between its feet.
namespace ui {

// One of the cast with its instrument, by its name in lower case.
Node AddCastDancer(Node parent, const std::string& name, float scale);
// A five-part character in that mix's skins.
Character AddMixDancer(Node parent, std::string name, const TypeMixModel& mix, float scale);

}  // namespace ui
