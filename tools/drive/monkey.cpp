#include "drive/monkey.h"

#include <map>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/routine/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/view.h"

namespace {

const Object* HandlerOf(const Object& object, bool ofDrags) {
    for (const Object* each = &object; each; each = each->Parent()) {
        if (ofDrags ? each->Get<DragHandler>() != nullptr : each->Get<PointerHandler>() != nullptr)
            return each;
    }
    return nullptr;
}

// Leaves or covers the screen, or throws away what has been built on it.
bool Undoes(const Object& button) {
    for (const char* word :
         {"Home", "settingBtn", "btnSetting", "Reset", "replayBeat", "xBtn", "objUp", "ChangeScene"}) {
        if (button.Name().find(word) != std::string::npos) return true;
    }
    return false;
}

class Monkey {
public:
    Monkey(Engine& engine, RandomGenerator& random) : engine_(engine), random_(random) {}

    // What it does before one frame. Back keys and focus changes also come in the middle of a drag.
    void Act() {
        if (!engine_.Focused()) return engine_.SetFocused(OneIn(20));
        if (OneIn(900)) return engine_.SetFocused(false);
        if (OneIn(settled_ ? 1500 : 500)) settled_ = !settled_;
        if (!settled_ && OneIn(120)) Input::Back();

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
        framesToRest_ = random_.Range(0, OneIn(30) ? 300 : 10);
        const bool drags = OneIn(3);
        position_ = PickPoint(drags && !OneIn(4));
        if (OneIn(25)) return Input::Wheel(position_, random_.Range(-5.f, 5.f));
        goal_ = !drags ? position_ : OneIn(2) ? PickPoint(false) : PointIn({{}, Screen::Size()});
        framesToHold_ = drags ? random_.Range(2, 20) : random_.Range(0, 4);
        Input::Press(position_);
        if (framesToHold_ == 0) Input::Release(position_);
    }

    // Mostly on something that answers a touch. It chooses among names first, so that forty cards do not
    // crowd out the one button that leads on.
    Vec2 PickPoint(bool toDrag) {
        std::map<std::string_view, std::vector<std::pair<const Object*, Rect>>> targets;
        for (const auto& [graphic, state, sequence] : View::Collect()) {
            const Rect area = graphic->GetTransform().WorldRect().Intersection(state.clip);
            const Object* handler =
                graphic->raycastTarget ? HandlerOf(graphic->GetObject(), toDrag) : nullptr;
            if (handler && !area.IsEmpty() && !(settled_ && Undoes(*handler)))
                targets[handler->Name()].emplace_back(&graphic->GetObject(), area);
        }
        for (int tries = OneIn(12) || targets.empty() ? 0 : 16; tries > 0; --tries) {
            const auto& [object, area] = AnyOf(AnyOf(targets).second);
            if (const Vec2 point = PointIn(area); Pointer::Raycast(point) == object) return point;
        }
        return PointIn({{}, Screen::Size()});
    }

    template <class Range>
    const typename Range::value_type& AnyOf(const Range& range) {
        return *std::next(range.begin(), random_.Range(0, static_cast<int>(range.size())));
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
    // While settled it keeps off the ways out, or it would never get to the end of anything.
    bool settled_ = true;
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
