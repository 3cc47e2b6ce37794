// Turns the text sources under content/ into the files that the game loads.

#include <chrono>

#include <fmt/core.h>

#include "bake/stages.h"

namespace bake {
namespace {

// They run from first to last over one Context, so a stage can rely on the names made by those
// before it and no others.
constexpr void (*kStages[])(Context&) = {
    CollectArt, CollectEmoji, BakeCharacters, RenderSprites, RenderMusic, CopyFonts, CopyTables,
};

void Bake(const fs::path& sources, const fs::path& folder) {
    const auto start = std::chrono::steady_clock::now();
    if (!fs::is_directory(sources)) throw Error(sources, "is not a folder");

    // The running program's own bytes are hashed too, so a rebuilt baker counts as a change even
    // when the sources stay the same.
    Output output(folder, Hash().Add(ReadFile("/proc/self/exe")));
    Context context{sources, output};
    for (const auto stage : kStages) stage(context);
    // Not reached if a stage throws.
    output.RemoveStale();

    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    if (output.WrittenCount() > 0)
        fmt::print("Baked {} files in {:.1f} s\n", output.WrittenCount(), taken.count());
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bopplet-bake SOURCE_DIR OUT_DIR\n");
        // Wrong usage exits with 2, a failed bake with 1.
        return 2;
    }
    try {
        bake::Bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
