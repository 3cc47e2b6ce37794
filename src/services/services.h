#pragma once

#include <memory>
#include <stdexcept>

#include "engine/assets/reflect.h"
#include "engine/process_state.h"

// Where the game finds each outside service, by its interface. Filled before the first scene loads, and
// empty again at every engine start: each app start provides its own.
namespace Services {

template <class Interface>
inline Fresh<std::shared_ptr<Interface>> provided;

template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
    provided<Interface> = std::move(service);
}

template <class Interface>
Interface& Get() {
    const std::shared_ptr<Interface>& service = provided<Interface>;
    if (!service) throw std::logic_error("nothing provides " + TypeName(typeid(Interface)));
    return *service;
}

}  // namespace Services
