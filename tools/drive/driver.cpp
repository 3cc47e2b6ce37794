/*
 * Plays script lines on the engine as touches, keys and frames. RunLine picks the command by its
 * first word; those that touch an object first wait through WaitOut, which runs frames until a
 * check names no obstacle, and then send their input. The frames of waits, strokes and the monkey
 * go through RunFrames, which also gathers the stats. Since frames move objects, positions are
 * read only after the last wait.
 */
#include "drive/driver.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "drive/allocations.h"
#include "drive/monkey.h"
#include "drive/objects.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/scroll_view.h"

namespace {

// 3600 frames, a minute at kFrame each. The help text names the same limit.
constexpr int kPatienceInFrames = 60 * 60;
// A fifth of a second for each stretch between two points.
constexpr int kFramesPerStroke = 12;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // In blank text nothing is found, so all of it is removed; below, npos + 1 wraps to 0 and the
    // result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The first word and the rest.
std::pair<std::string_view, std::string_view> Split(std::string_view text) {
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trimmed(text.substr(end))};
}

double ParseAmount(std::string_view text) {
    // Stays -1 when nothing can be read, so empty text fails the range test. That test is written
    // with a '!' so that NaN fails it too, and its upper bound keeps the frame count well within
    // 64 bits.
    double amount = -1;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, amount).ptr != end || !(amount >= 0 && amount < 1e12))
        throw std::runtime_error("not a number from 0 up");
    return amount;
}

// Turns the wheel over a list to bring a point that is outside it, or at its very edge, to its middle.
void WheelTowards(Vec2 point, const ScrollView& list) {
    const Rect view = list.Viewport().WorldRect();
    // The wheel is turned at the middle of the view, so nothing is done if something that is not
    // part of the list lies on top there.
    const Object* under = Pointer::Raycast(view.Center());
    if (view.Grown(-4).Contains(point) || !under || !under->IsWithin(list.GetObject())) return;
    const Vec2 way = list.Viewport().ToWorld().Inverse().ApplyToVector(view.Center() - point);
    Input::Wheel(view.Center(), (list.vertical ? -way.y : way.x) / ScrollView::kWheelStep);
}

}  // namespace

Driver::Driver(Engine& engine, std::ostream& output, std::uint64_t seed)
    : engine_(engine), output_(output), random_(seed) {}

// Defined here because the header only declares Window, and deleting one needs the whole type.
Driver::~Driver() = default;

void Driver::RunLine(std::string_view line) {
    const auto [command, rest] = Split(Trimmed(line));
    if (command.empty() || command.starts_with('#')) return;
    // A command with an argument too many or too few matches no branch and ends in the error at
    // the bottom; ParseAmount refuses a missing number.
    const bool bare = rest.empty();
    if (command == "wait") {
        // Rounds to the nearest frame: 0.5 seconds are 30 frames, and 0.005 are none.
        RunFrames(std::llround(ParseAmount(rest) / kFrame));
    } else if (command == "until" && !bare) {
        WaitUntilActive(rest);
    } else if (command == "tap" && !bare) {
        TapAt(CenterOf(WaitUntilTouchable(rest)));
    } else if (const auto [from, to] = Split(rest); command == "drag" && !to.empty()) {
        Drag(from, to);
    } else if (command == "focus" && (rest == "on" || rest == "off")) {
        engine_.SetFocused(rest == "on");
        RunFrames(1);
    } else if (command == "back" && bare) {
        Input::Back();
        RunFrames(1);
    } else if (command == "shot" && !bare) {
        Capture().SavePng(std::string(rest));
    } else if (command == "tree" && bare) {
        PrintTree(output_);
    } else if (command == "monkey") {
        RunMonkey(std::llround(ParseAmount(rest)), engine_, random_, [this] { RunFrames(1); });
    } else if (command == "stats" && bare) {
        PrintStats();
    } else {
        throw std::runtime_error("not a script line; try --help");
    }
    output_.flush();
}

void Driver::RunFrames(std::int64_t frames) {
    for (; frames > 0; --frames) {
        if (runFrame_) {
            runFrame_();
            continue;
        }
        // Background frames stay out of the stats as well.
        if (!engine_.Focused()) {
            engine_.StepInBackground(kFrame);
            continue;
        }
        // Read right around the step, so that the driver's own allocations are not counted.
        const std::uint64_t allocationsBefore = AllocationCount();
        engine_.Step(kFrame);
        stats_.allocations += AllocationCount() - allocationsBefore;
        ++stats_.frames;
        stats_.seconds += engine_.FrameSeconds();
        stats_.worstSeconds = std::max(stats_.worstSeconds, engine_.FrameSeconds());
        stats_.drawCalls = std::max(stats_.drawCalls, engine_.Drawn().Batches().size());
    }
}

void Driver::TapAt(Vec2 position) {
    DragAlong({position});
}

void Driver::DragAlong(const std::vector<Vec2>& path) {
    // `path` needs at least one point. Each input is followed by a frame, so the engine meets them
    // one at a time: a tap takes 2 frames, a straight drag 1 + 12 + 1 = 14.
    Input::Press(path.front());
    RunFrames(1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (int frame = 1; frame <= kFramesPerStroke; ++frame) {
            Input::Move(Lerp(path[i - 1], path[i], 1.f * frame / kFramesPerStroke));
            RunFrames(1);
        }
    }
    Input::Release(path.back());
    RunFrames(1);
}

Bitmap Driver::Capture() {
    // Made for the first screenshot and kept for later ones.
    if (!window_) window_ = std::make_unique<Window>(Window::Kind::Offscreen, Screen::WindowSize());
    return window_->Capture(engine_.Drawn());
}

void Driver::WaitOut(const std::function<std::string()>& obstacle) {
    for (int frame = 0;; ++frame) {
        // Asked before any frame is run, so a wait that is already over costs no time.
        const std::string reason = obstacle();
        if (reason.empty()) return;
        if (frame == kPatienceInFrames)
            throw GaveUp(engine_.Focused() ? reason : "the app is in the background");
        RunFrames(1);
    }
}

Object& Driver::WaitUntilActive(std::string_view name) {
    WaitOut([&] { return FindActive(name) ? "" : fmt::format("no active object matches {}", name); });
    // No frame has run since the check that passed, so the object is still there.
    return *FindActive(name);
}

Object& Driver::WaitUntilTouchable(std::string_view name) {
    std::optional<Vec2> lastCenter;
    WaitOut([&]() -> std::string {
        const Object* object = FindActive(name);
        if (!object || !engine_.Focused()) return fmt::format("no active object matches {}", name);
        const Vec2 center = CenterOf(*object);
        // The difference between two checks is the speed, so the first check never passes. For an
        // object moving 10 to the right each frame, the test below looks 30 to the left of its
        // centre, at the part that will be under the finger three frames on.
        const std::optional<Vec2> before = std::exchange(lastCenter, center);
        const ScrollView* list = ListOf(*object);
        if (list && list->IsMoving()) return PathOf(list->GetObject()) + " keeps scrolling";
        if (std::string obstacle = ObstacleAt(center, *object); !obstacle.empty()) {
            // Turned only when the object has stood still since the last check, so one turn takes
            // effect before the next.
            if (list && before == center) WheelTowards(center, *list);
            return obstacle;
        }
        // A tap takes two frames, by when something that is flying in has left the spot.
        const bool stays = before && ObstacleAt(center - (center - *before) * 3, *object).empty();
        return stays ? "" : PathOf(*object) + " keeps moving";
    });
    return *FindActive(name);
}

void Driver::Drag(std::string_view fromName, std::string_view toName) {
    WaitUntilActive(toName);
    // This wait may run frames, and so scroll or remove the target, which is why that is looked up
    // again.
    const Object& item = WaitUntilTouchable(fromName);
    const Object* target = FindActive(toName);
    if (!target) throw GaveUp(fmt::format("{} has gone", toName));
    const Vec2 from = CenterOf(item);
    const Vec2 to = CenterOf(*target);

    // A hand that wants an item out of a list pulls it clear first, rather than along the list.
    const ScrollView* list = ListOf(item);
    if (list && !target->IsWithin(list->GetObject()) &&
        list->ClaimsDrag({.position = to, .pressPosition = from})) {
        constexpr float kClear = 60;
        // From x = 100 to x = 300 in a vertical list, the first stretch goes 60 to the right and
        // the second on to the target.
        const Vec2 aside = list->vertical ? Vec2{std::copysign(kClear, to.x - from.x), 0}
                                          : Vec2{0, std::copysign(kClear, to.y - from.y)};
        return DragAlong({from, from + aside, to});
    }
    DragAlong({from, to});
}

void Driver::PrintStats() {
    // Starts the next count from zero. With no frames run, the divisor of 1 below gives a mean of
    // 0.
    const Stats stats = std::exchange(stats_, {});
    output_ << fmt::format("frames={} mean_ms={:.3f} worst_ms={:.3f} draw_calls={} allocations={}\n",
                           stats.frames, 1000 * stats.seconds / std::max<std::int64_t>(stats.frames, 1),
                           1000 * stats.worstSeconds, stats.drawCalls, stats.allocations);
}
