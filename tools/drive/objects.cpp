/*
 * Finds objects in the live scenes by name, tells whether a touch at a point would reach them, and
 * prints the hierarchy. Searches and printing go down from the scene roots and leave out inactive
 * objects with all that is below them. The questions about masks, lists and paths climb from an
 * object through its parents instead.
 */
#include "drive/objects.h"

#include <algorithm>
#include <charconv>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/json.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"

namespace {

const std::string& ClassOf(const Component& component) {
    static std::unordered_map<std::type_index, std::string> names;
    // References into an unordered_map survive later insertions, so the name can be handed out by
    // reference.
    std::string& name = names[typeid(component)];
    if (name.empty()) name = TypeName(typeid(component));
    return name;
}

// Searches depth first, a parent before its children. The counter is shared by the whole search
// and drops only on a match: for "Card#2" it goes 2, 1, 0, and the object that finds it at 0 is
// returned. An object that matches by both name and component counts once.
Object* FindBelow(Object& object, std::string_view name, int& toSkip) {
    if (!object.ActiveInHierarchy()) return nullptr;
    auto isNamed = [name](const Component* component) { return ClassOf(*component) == name; };
    if ((object.Name() == name || std::ranges::any_of(object.Components(), isNamed)) && toSkip-- == 0)
        return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindBelow(*child, name, toSkip)) return found;
    }
    return nullptr;
}

bool IsMaskedAway(Vec2 position, const Object& object) {
    for (const Object* each = &object; each; each = each->Parent()) {
        const auto* mask = each->Get<Mask>();
        if (mask && mask->IsLive() && !each->GetTransform().WorldRect().Contains(position)) return true;
    }
    return false;
}

void PrintBelow(const Object& object, int depth, std::ostream& output) {
    if (!object.ActiveInHierarchy()) return;
    output << std::string(2 * depth, ' ') << object.Name();
    if (const auto* label = object.Get<Label>(); label && label->IsLive())
        output << ' ' << Json(label->Text()).Dump();
    if (const auto* button = object.Get<Button>(); button && !button->IsUsable()) output << " (disabled)";
    output << '\n';
    for (const Object* child : object.Children()) PrintBelow(*child, depth + 1, output);
}

}  // namespace

Object* FindActive(std::string_view name) {
    int toSkip = 0;
    // The last # splits the text, so an object whose own name is "a#b" is found as "a#b#0".
    if (const auto hash = name.rfind('#'); hash != name.npos) {
        const char* end = name.data() + name.size();
        const auto [stop, error] = std::from_chars(name.data() + hash + 1, end, toSkip);
        if (stop != end || error != std::errc() || toSkip < 0)
            throw std::runtime_error("a number must follow the #");
        name = name.substr(0, hash);
    }
    // The counter is not reset between roots, so numbering runs on from one root to the next.
    for (Object* root : Scenes::Roots()) {
        if (Object* found = FindBelow(*root, name, toSkip)) return found;
    }
    return nullptr;
}

std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

Vec2 CenterOf(const Object& object) {
    return object.GetTransform().WorldRect().Center();
}

ScrollView* ListOf(const Object& object) {
    for (const Object* each = object.Parent(); each; each = each->Parent()) {
        auto* view = each->Get<ScrollView>();
        // A view also holds things outside its content, such as a frame; those do not scroll with
        // it, so the search goes on outwards.
        if (view && view->IsLive() && view->Content() && object.IsWithin(view->Content()->GetObject()))
            return view;
    }
    return nullptr;
}

std::string ObstacleAt(Vec2 position, const Object& object) {
    if (!Rect{{}, Screen::Size()}.Contains(position)) return PathOf(object) + " is off the screen";
    const Object* hit = Pointer::Raycast(position);
    const Object* target = Pointer::PressTarget(position);
    // A button's caption counts as the button.
    const bool partOfTarget = target && object.IsWithin(*target) && !object.Get<PointerHandler>() &&
                              !IsMaskedAway(position, object);
    if (!hit) return "nothing takes a touch at " + PathOf(object);
    if (!hit->IsWithin(object) && !partOfTarget) return PathOf(*hit) + " is in the way";

    // The target may be null here, and may be a button above the object that would get the press
    // in its place.
    for (const Object* each : {&object, target}) {
        const Button* button = each ? each->Get<Button>() : nullptr;
        if (button && !button->IsUsable()) return "the button " + PathOf(*each) + " is not usable";
    }
    return {};
}

void PrintTree(std::ostream& output) {
    for (const Object* root : Scenes::Roots()) PrintBelow(*root, 0, output);
}
