/*
 * Turns each score in the music folder into an Ogg clip, with one job per score that parses,
 * renders and encodes it on a worker thread. The text is read up front because it helps decide
 * whether the job is due.
 */
#include <algorithm>

#include "bake/music/ogg.h"
#include "bake/music/render.h"
#include "bake/stages.h"

namespace bake {
namespace {

constexpr const char* kSoundBank = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

}  // namespace

void RenderMusic(Context& context) {
    if (!fs::exists(kSoundBank)) throw Error(kSoundBank, "is missing; see packages.txt");
    std::vector<fs::path> files = ListFiles(context.sources / "music", ".score");
    // The longest first, so that no core is left working alone at the end.
    std::ranges::stable_sort(files, std::greater(), [](const fs::path& file) { return fs::file_size(file); });

    std::vector<Job> jobs;
    for (const fs::path& file : files) {
        const std::string key = file.stem().string();
        if (!context.clips.insert(key).second) throw Error(file, key, "is also made by another score");
        const std::string text = ReadFile(file);
        // The bank counts by its size, so one of another size bakes every clip again without its
        // bytes being read here.
        jobs.push_back({.files = {"audio/" + key + ".ogg"},
                        .inputs = Hash().Add(text).Add(fs::file_size(kSoundBank)),
                        .run = [file, text] {
                            // Parsing waits for the job, so a broken score does not stop the other
                            // clips.
                            const music::Score score = music::ParseScore(text, file.string());
                            return Job::Result{{music::EncodeOgg(music::Render(score, kSoundBank))}};
                        }});
    }
    context.output.Run(jobs);
}

}  // namespace bake
