#pragma once

#include <deque>
#include <map>

#include "core/singleton.h"
#include "kit/pool/pool_asset.h"

namespace Vantrel::ObjectPool {

// Keeps copies of templates, to be switched on and off instead of made and destroyed.
class PoolingManager : public SingletonComponent<PoolingManager> {
public:
    static constexpr int kAnyVariant = -1;

    using Component::GetObject;
    // Position and rotation are in world space. A scale of 0 stands for 1, a rotation of 0 for the
    // template's. Null for an unknown key or variant, and when there is no parent and the manager is hidden.
    BasePooling* GetObject(ePoolTemplate objectName, Object* parent = nullptr, Vec2 position = {},
                           Vec2 scale = {}, float rotation = 0, int index = kAnyVariant);

    // For BasePooling.
    void PushToPooler(BasePooling& item);
    void OutThePooler(BasePooling& item);

    void OnCreate() override;

    PoolAsset Serializers;

private:
    using Queue = std::deque<Ref<BasePooling>>;

    void Learn(ePoolTemplate key, std::vector<Template> variants);
    bool MakeKnown(ePoolTemplate key);
    Queue* QueueOf(BasePooling& item);
    BasePooling* TakeFree(Queue& queue, bool mustShowInPlace);
    BasePooling& Make(ePoolTemplate key, int variant);

    std::map<ePoolTemplate, std::vector<Template>> dictPoolItem;
    std::map<ePoolTemplate, std::vector<Queue>> DisPoolers;  // the free objects of each variant
    std::map<ePoolTemplate, std::vector<Ref<BasePooling>>> ListObj;
    std::map<ePoolTemplate, Ref<Object>> parentPoolers;
};

}  // namespace Vantrel::ObjectPool

using Vantrel::ObjectPool::PoolingManager;
