#pragma once

#include <set>
#include <string>
#include <string_view>

#include "bake/files.h"

namespace bake {

// Adds to `errors` what the renderer would pass over in silence or name only at the end of the document: a
// tag left open, a reference to an id that is nowhere in the file or to another file, a colour that is no
// colour and path data that is no path. Each reads "FILE:LINE: what is wrong".
void CheckSvg(std::string_view svg, const fs::path& source, std::set<std::string>& errors);

}  // namespace bake
