#include "engine/platform/input.h"

#include <algorithm>
#include <vector>

#include "engine/process_state.h"

namespace Input {
namespace {

// Every app starts untouched: what reached the last one is not for it.
Fresh<std::vector<Event>> queued;
Fresh<std::vector<Event>> current;

bool Happened(Event::Kind kind) {
    return std::ranges::find(*current, kind, &Event::kind) != current->end();
}

}  // namespace

bool PointerPressed() {
    return Happened(Event::Kind::Press);
}

bool BackPressed() {
    return Happened(Event::Kind::Back);
}

void Press(Vec2 position) {
    queued->push_back({Event::Kind::Press, position});
}

void Move(Vec2 position) {
    // A mouse may report many times a frame; only where it ends up matters.
    if (!queued->empty() && queued->back().kind == Event::Kind::Move) queued->pop_back();
    queued->push_back({Event::Kind::Move, position});
}

void Release(Vec2 position) {
    queued->push_back({Event::Kind::Release, position});
}

void Wheel(Vec2 position, float notches) {
    queued->push_back({Event::Kind::Wheel, position, notches});
}

void Back() {
    queued->push_back({Event::Kind::Back});
}

std::span<const Event> BeginFrame() {
    current->swap(*queued);
    queued->clear();
    return *current;
}

}  // namespace Input
