#pragma once

#include <memory>
#include <stdexcept>

#include "engine/assets/reflect.h"

// Where the game finds each outside service, by its interface. Filled before the first scene loads.
namespace Services {

template <class Interface>
inline std::shared_ptr<Interface> provided;

template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
    provided<Interface> = std::move(service);
}

template <class Interface>
Interface& Get() {
    if (!provided<Interface>) throw std::logic_error("nothing provides " + TypeName(typeid(Interface)));
    return *provided<Interface>;
}

}  // namespace Services
