#pragma once

#include "engine/scene/template.h"
#include "kit/pool/base_pooling.h"

namespace Vantrel::ObjectPool {

// A scene's own keys, whose objects are made in advance.
struct PoolAssetItem {
    ePoolTemplate key = ePoolTemplate::None;
    std::vector<Template> ListPooling;  // the variants
    int amount = 10;                    // of each
    std::string _key = "None";          // only a label
};

struct PoolAsset {
    std::vector<PoolAssetItem> poolAsset;
};

// The keys that any scene may ask for: the resource "PoolingTable".
struct ItemPooling {
    std::vector<std::string> resourcePaths;  // registered templates
    REFLECT(resourcePaths)
};

struct PoolSerializer {
    std::string key;  // the name of an ePoolTemplate
    ObjectPool::ItemPooling ItemPooling;
    REFLECT(key, ItemPooling)
};

struct PoolingTable {
    std::vector<PoolSerializer> Serializers;
    REFLECT(Serializers)
};

}  // namespace Vantrel::ObjectPool
