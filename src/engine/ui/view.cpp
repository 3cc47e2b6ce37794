/*
 * Walks the live object trees from the scene roots, gathers each graphic with the state it ends up
 * with, sorts them and draws them from the bottom up. State flows downwards: an object's visuals
 * alter a copy of what it inherited, and its children start from the result. The list is shared by
 * all calls and refilled by each Collect.
 */
#include "engine/ui/view.h"

#include <algorithm>
#include <limits>

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace View {
namespace {

std::vector<Shown> shown;

void Visit(const Object& object, const ViewState& inherited) {
    ViewVisit visit{inherited};
    // Graphics from here on belong to this object. Their state is filled in after the loop, since
    // a later component may still change it.
    const std::size_t first = shown.size();
    for (Component* component : object.Components()) {
        Visual* visual = component->IsLive() ? component->AsVisual() : nullptr;
        if (!visual) continue;
        visual->Affect(visit);
        if (Graphic* graphic = visual->AsGraphic())
            shown.push_back({graphic, {}, static_cast<int>(shown.size())});
    }
    for (std::size_t i = first; i < shown.size(); ++i) {
        shown[i].state = visit.state;
        if (!shown[i].graphic->maskable) shown[i].state.clip = {{}, Screen::Size()};
    }

    // A layout narrows the walk to the children near the clip, so long lists cost little.
    const auto [begin, end] =
        visit.layout ? visit.layout->ChildrenNear(visit.state.clip) : std::pair(0, object.ChildCount());
    for (int i = begin; i < end; ++i) {
        if (const Object& child = object.Child(i); child.ActiveInHierarchy()) Visit(child, visit.state);
    }
}

}  // namespace

const std::vector<Shown>& Collect() {
    shown.clear();
    const ViewState outermost{.clip = {{}, Screen::Size()}, .sortingOrder = std::numeric_limits<int>::min()};
    for (const Object* root : Scenes::Roots()) Visit(*root, outermost);

    // The sequence breaks ties, because a stable sort would allocate.
    auto depth = [](const Shown& each) { return std::pair(each.state.sortingOrder, each.sequence); };
    // Parents are gathered before their children, so at equal order a child lies on top.
    if (!std::ranges::is_sorted(shown, {}, depth)) std::ranges::sort(shown, {}, depth);
    return shown;
}

void Draw(DrawList& list) {
    list.Clear();
    for (const auto& [graphic, state, sequence] : Collect()) {
        if (state.tint.a * graphic->Alpha() <= 0 || state.clip.IsEmpty()) continue;
        list.SetTintAndClip(state.tint, state.clip);
        // A graphic that throws is logged, and the rest are still drawn.
        try {
            graphic->Draw(list);
        } catch (const std::exception& error) {
            Log::Exception(TypeName(typeid(*graphic)), error);
        }
    }
}

}  // namespace View
