#include "core/singleton.h"

#include "engine/platform/log.h"

void LogMissingSingleton(const std::type_info& type) {
    Log::Error("{}is Null", TypeName(type));
}
