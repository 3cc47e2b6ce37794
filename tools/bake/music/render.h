#pragma once

#include <filesystem>

#include "bake/music/audio.h"
#include "bake/music/score.h"

namespace bake::music {

// Plays, mixes and masters a score. The same score always gives the same samples.
Audio Render(const Score& score, const std::filesystem::path& soundBank);

}  // namespace bake::music
