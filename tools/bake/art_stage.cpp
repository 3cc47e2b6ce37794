/*
 * Checks the SVGs under art/ and makes a sprite of each, named by its path there. Faults are
 * gathered and thrown together, so that one run can report several.
 */
#include "bake/stages.h"
#include "bake/svg_check.h"

namespace bake {

void CollectArt(Context& context) {
    const fs::path folder = context.sources / "art";
    std::set<std::string> errors;
    for (const fs::path& file : ListFiles(folder, ".svg")) {
        const std::string svg = ReadFile(file);
        CheckSvg(svg, file, errors);
        const std::string name = NameWithin(folder, file);
        // Checked above, but left for the character stage to cut into layers.
        if (name.starts_with("parts/")) continue;
        try {
            context.AddSprite(name, SpriteFromSvg(svg, file));
        } catch (const Error& error) {
            errors.insert(error.what());
        }
    }
    ThrowIfAny(errors);
}

}  // namespace bake
