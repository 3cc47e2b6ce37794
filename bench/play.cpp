// Plays a driver script from standard input in a real window, in real time and with the sound device open.
// With --simulated it runs as the driver does, without a window. It knows a few more script lines:
//
//   listen SECONDS   let real time pass
//   hide SECONDS     minimise the window for that long, and print how many frames were shown meanwhile
//   save-mixes N     replace the saved mixes with that many
//   frames           print what the frames have cost since the last such line
//   memory           print the memory in use, what of it the decoded sounds take, how many native-ad clients
//                    wait for a load and how many mixes are saved

#include <algorithm>
#include <ctime>
#include <iostream>
#include <numeric>
#include <sstream>

#include <SDL.h>
#include <fmt/core.h>

#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/platform/allocator.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "memory.h"
#include "native_ads/ad_load.h"
#include "player/game_data.h"
#include "scenes/app.h"

namespace {

double Milliseconds(clockid_t clock = CLOCK_MONOTONIC) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// By the clock, which includes waits for the disk and for a free core, and as the main thread's processor
// time.
struct Cost {
    static Cost SoFar() { return {Milliseconds(), Milliseconds(CLOCK_THREAD_CPUTIME_ID)}; }
    Cost operator-(const Cost& other) const { return {clock - other.clock, cpu - other.cpu}; }

    double clock = 0;
    double cpu = 0;
};

// The graphics driver does its work when a frame is presented. All before that is the game's.
struct {
    int count = 0;
    Cost began;
    Cost ended;
} presented;

struct Tally {
    void Add(const Cost& cost, const std::string& line) {
        ++frames;
        total += cost.clock;
        if (cost.clock > worst.clock) worstLine = line;
        worst = {std::max(worst.clock, cost.clock), std::max(worst.cpu, cost.cpu)};
    }
    void Print(std::string_view name) const {
        fmt::print(
            "{0}_frames={1} {0}_mean_ms={2:.3f} {0}_worst_ms={3:.1f} {0}_worst_cpu_ms={4:.1f} at \"{5}\"\n",
            name, frames, total / std::max(frames, 1), worst.clock, worst.cpu, worstLine);
    }

    int frames = 0;
    double total = 0;
    Cost worst;
    std::string worstLine;
};

class Player {
public:
    Player(Engine& engine, Window* window) : driver_(engine, std::cout) {
        if (window) driver_.RunFramesWith([this, &engine, window] { RunFrame(engine, *window); });
    }

    void RunLine(const std::string& line) {
        line_ = line;
        std::string command;
        double amount = 0;
        std::istringstream(line) >> command >> amount;
        if (command == "listen") {
            Listen(amount);
        } else if (command == "hide") {
            Hide(amount);
        } else if (command == "save-mixes") {
            SaveMixes(amount);
        } else if (command == "frames") {
            std::exchange(sceneUp_, {}).Print("up");
            std::exchange(sceneChange_, {}).Print("change");
            std::exchange(rasterising_, {}).Print("raster");
        } else if (command == "memory") {
            PrintMemory();
            fmt::print("kept_ad_clients={} sounds_mb={:.1f} saved_mixes={}\n", AdLoad::KeptCount(),
                       Audio::DecodedBytes() / 1048576.0, GameData::Instance()->ListTypeMixModel().size());
        } else {
            driver_.RunLine(line);
        }
    }

private:
    void RunFrame(Engine& engine, Window& window) {
        const Ref<Object> scene = Scenes::ActiveRoot();
        const int before = presented.count;
        const Cost start = Cost::SoFar();
        window.RunFrame(engine);
        // The very first frame has a target of its own.
        if (presented.count == before || before == 0) return;
        (scene ? sceneUp_ : sceneChange_).Add(presented.began - start, line_);
        rasterising_.Add(presented.ended - presented.began, line_);
    }

    void Listen(double seconds) {
        for (const double end = Milliseconds() + 1000 * seconds; Milliseconds() < end;) driver_.RunFrames(1);
    }

    void Hide(double seconds) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_MinimizeWindow(window);
        Listen(1);
        // Without a window manager nobody answers that request. Unmapping the window is what one would do.
        if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) SDL_HideWindow(window);
        const int before = presented.count;
        const Cost start = Cost::SoFar();
        Listen(seconds);
        fmt::print("hidden_frames={} hidden_cpu_ms={:.1f}\n", presented.count - before,
                   (Cost::SoFar() - start).cpu);
    }

    static void SaveMixes(int count) {
        std::vector<TypeMixModel> mixes(count, Vantrel::SaveData::kFirstMix);
        for (int i = 1; i < count; ++i) {
            mixes[i].idHead = i % 7;
            mixes[i].idEye = i / 2 % 8;
            mixes[i].idMouth = i / 3 % 8;
            mixes[i].idBody = i % 8;
            mixes[i].idHeadPhone = i % 5;
        }
        GameData::Instance()->SetListTypeMixModel(mixes);
    }

    Driver driver_;
    std::string line_;
    Tally sceneUp_;
    Tally sceneChange_;
    Tally rasterising_;
};

}  // namespace

// The linker sends the game's calls through here.
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    presented.began = Cost::SoFar();
    __real_SDL_RenderPresent(renderer);
    presented.ended = Cost::SoFar();
    ++presented.count;
}

int main(int count, char** values) try {
    Allocator::SetUp();
    AppOptions options;
    bool simulated = false;
    for (Arguments arguments(count, values); !arguments.Empty();) {
        const std::string option = arguments.Take();
        simulated |= option == "--simulated";
        if (option != "--simulated") options.Read(option, arguments);
    }
    options.engine.seed = 1;
    options.engine.lockstep = simulated;
    options.engine.audio = AudioOutput::Device;

    App app(options);
    std::optional<Window> window;
    if (!simulated) window.emplace(Window::Kind::OnScreen, options.windowSize);
    Player player(app.GetEngine(), window ? &*window : nullptr);
    for (std::string line; std::getline(std::cin, line);) player.RunLine(line);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench-play: " << error.what() << '\n';
    return 2;
}
