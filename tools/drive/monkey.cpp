#include "drive/monkey.h"

#include <vector>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/routine/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/view.h"

namespace {

class Monkey {
public:
    Monkey(Engine& engine, RandomGenerator& random) : engine_(engine), random_(random) {}

    // What it does before one frame. Back keys and focus changes also come in the middle of a drag.
    void Act() {
        if (!engine_.Focused()) return engine_.SetFocused(OneIn(20));
        if (OneIn(900)) return engine_.SetFocused(false);
        if (OneIn(400)) Input::Back();

        if (framesToHold_ > 0) {
            position_ = Lerp(position_, goal_, 1.f / framesToHold_);
            --framesToHold_ > 0 ? Input::Move(position_) : Input::Release(position_);
        } else if (framesToRest_ > 0) {
            --framesToRest_;
        } else {
            BeginGesture();
        }
    }

private:
    bool OneIn(int cases) { return random_.Range(0, cases) == 0; }

    void BeginGesture() {
        // Mostly hasty, but now and then patient enough to see an animation or a countdown out.
        framesToRest_ = random_.Range(0, OneIn(25) ? 240 : 12);
        position_ = PickPoint();
        if (OneIn(25)) return Input::Wheel(position_, random_.Range(-5.f, 5.f));
        const bool drags = OneIn(4);
        goal_ = drags ? PickPoint() : position_;
        framesToHold_ = drags ? random_.Range(2, 20) : random_.Range(0, 4);
        Input::Press(position_);
        if (framesToHold_ == 0) Input::Release(position_);
    }

    // Mostly on something that a touch can reach, so that small buttons get their turn.
    Vec2 PickPoint() {
        std::vector<std::pair<const Object*, Rect>> targets;
        for (const auto& [graphic, state, sequence] : View::Collect()) {
            const Rect area = graphic->GetTransform().WorldRect().Intersection(state.clip);
            if (graphic->raycastTarget && !area.IsEmpty()) targets.emplace_back(&graphic->GetObject(), area);
        }
        for (int tries = OneIn(10) || targets.empty() ? 0 : 16; tries > 0; --tries) {
            const auto& [object, area] = targets[random_.Range(0, static_cast<int>(targets.size()))];
            if (const Vec2 point = PointIn(area); Pointer::Raycast(point) == object) return point;
        }
        return PointIn({{}, Screen::Size()});
    }

    Vec2 PointIn(const Rect& area) {
        return {random_.Range(area.min.x, area.max.x), random_.Range(area.min.y, area.max.y)};
    }

    Engine& engine_;
    RandomGenerator& random_;
    Vec2 position_;
    Vec2 goal_;
    int framesToHold_ = 0;
    int framesToRest_ = 0;
};

}  // namespace

void RunMonkey(std::int64_t frames, Engine& engine, RandomGenerator& random,
               const std::function<void()>& runFrame) {
    Monkey monkey(engine, random);
    for (; frames > 0; --frames) {
        monkey.Act();
        runFrame();
    }
    Pointer::Cancel();
    engine.SetFocused(true);
}
