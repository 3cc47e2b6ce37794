#include "core/reflection_wrapper.h"

#include <cxxabi.h>

namespace Vantrel::ReflectionWrapper {

const std::type_info* GetBaseType(const std::type_info& type) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return single->__base_type;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
        return several->__base_info[0].__base_type;
    return nullptr;
}

}  // namespace Vantrel::ReflectionWrapper
