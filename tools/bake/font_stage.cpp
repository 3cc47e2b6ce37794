/*
 * Hands the bytes of two installed fonts to the output; if one cannot be read, ReadFile throws.
 */
#include "bake/stages.h"

namespace bake {

void CopyFonts(Context& context) {
    context.output.Write("fonts/body.ttf",
                         ReadFile("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"));
    context.output.Write("fonts/title.ttf",
                         ReadFile("/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"));
}

}  // namespace bake
