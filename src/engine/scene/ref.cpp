#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/assets/reflect.h"

namespace {

struct Generations {
    std::deque<std::uint32_t> counters;  // a deque, because lifetimes point into it
    std::vector<std::uint32_t*> unused;
};

// Never destroyed: statics that hold a Ref or are Referable may go in any order at exit.
Generations& TheGenerations() {
    static auto* generations = new Generations;
    return *generations;
}

std::uint32_t* TakeCounter() {
    auto& [counters, unused] = TheGenerations();
    if (unused.empty()) return &counters.emplace_back(0);
    std::uint32_t* counter = unused.back();
    unused.pop_back();
    return counter;
}

}  // namespace

Referable::Referable() : life_(TakeCounter()) {}

Referable::~Referable() {
    ++*life_.generation_;
    TheGenerations().unused.push_back(life_.generation_);
}

void ThrowNullRef(const std::type_info& pointerType) {
    throw std::logic_error("null reference to " + TypeName(pointerType));
}
