/*
 * Logs duplicate keys for Dict, so that its header needs no logging include.
 */
#include "core/dict.h"

#include "engine/platform/log.h"

namespace Vantrel::Helper {

void LogDuplicateKey(const std::string& key) {
    Log::Error("The dictionary already contains the key {}", key);
}

}  // namespace Vantrel::Helper
