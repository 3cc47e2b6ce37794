#include "bake/stages.h"

namespace bake {

void CollectArt(Context& context) {
    const fs::path folder = context.sources / "art";
    for (const fs::path& file : ListFiles(folder, ".svg")) {
        context.AddSprite(NameWithin(folder, file), SpriteFromSvg(ReadFile(file), file));
    }
}

}  // namespace bake
