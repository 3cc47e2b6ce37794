#include "bake/stages.h"

namespace bake {

void CollectArt(Context& context) {
    const fs::path folder = context.sources / "art";
    for (const fs::path& file : ListFiles(folder, ".svg")) {
        const std::string name = NameWithin(folder, file);
        if (!name.starts_with("parts/")) context.AddSprite(name, SpriteFromSvg(ReadFile(file), file));
    }
}

}  // namespace bake
