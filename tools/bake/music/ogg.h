#pragma once

#include <string>

#include "bake/music/audio.h"

namespace bake::music {

// The bytes of an Ogg Vorbis file. The same sound always gives the same bytes.
std::string EncodeOgg(const Audio& audio);

}  // namespace bake::music
