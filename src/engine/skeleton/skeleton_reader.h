#pragma once

#include "engine/skeleton/skeleton_data.h"

// Reads the baked form, turning every name into an index. Throws JsonError when it is unsound.
SkeletonData ReadSkeleton(std::string name, const Json& json);
