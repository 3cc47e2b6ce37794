/*
 * Hands out objects by key and variant, from a queue of free ones where possible and from a new
 * copy otherwise. A key must pass through Learn first, either for a scene's row in OnCreate or at
 * the first request, by way of the PoolingTable resource. Objects come back through PushToPooler
 * when they are switched off. An object's _isInPool flag and its place in a queue have to change
 * together.
 */
#include "kit/pool/pooling_manager.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/routine/random.h"

namespace Vantrel::ObjectPool {
namespace {

constexpr float kNearZero = 1e-5f;

}  // namespace

void PoolingManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (GetObject().IsDoomed()) return;

    for (const PoolAssetItem& row : Serializers.poolAsset) {
        // When two rows share a key, the first one's variants stand and the second only adds
        // copies of them.
        if (!dictPoolItem.contains(row.key)) Learn(row.key, row.ListPooling);
        for (int variant = 0; variant < std::ssize(row.ListPooling); ++variant) {
            // Handing back waits for the loop below, or each request would get the same copy
            // again. With 2 variants and an amount of 10 this makes 20 objects.
            for (int made = 0; made < row.amount; ++made) GetObject(row.key, nullptr, {}, {}, 0, variant);
        }
    }
    for (const auto& [key, items] : ListObj) {
        // Disable is virtual and may lead to new objects of this key, which would grow the list
        // during the loop; hence the copy.
        for (BasePooling* item : std::vector(items)) {
            if (!item) continue;
            item->ResetToParrent();
            item->Disable();
        }
    }
}

BasePooling* PoolingManager::GetObject(ePoolTemplate objectName, Object* parent, Vec2 position, Vec2 scale,
                                       float rotation, int index) {
    // MakeKnown comes first because the at() below throws for a key that was not learned.
    if (!MakeKnown(objectName) || (!parent && !GetObject().ActiveInHierarchy())) return nullptr;
    std::vector<Queue>& queues = DisPoolers.at(objectName);
    const int variant = index == kAnyVariant ? Random::Range(0, static_cast<int>(queues.size())) : index;
    // This also turns away a key that has no variants, whatever index was drawn.
    if (variant < 0 || variant >= std::ssize(queues)) return nullptr;

    BasePooling* item = TakeFree(queues[variant], !parent);
    if (!item) item = &Make(objectName, variant);
    // Cleared before SetActive, so that OnEnable does not search the queue for an object that has
    // already left it.
    item->_isInPool = false;
    if (parent) item->GetObject().SetParent(*parent);

    Transform& transform = item->GetTransform();
    transform.SetPosition(position);
    transform.SetScale(scale.Length() < kNearZero ? Vec2{1, 1} : scale);
    // Whole turns count as 0 too: 360 leaves a remainder of 0 and so gives the template's
    // rotation.
    transform.SetWorldRotation(std::abs(std::remainder(rotation, 360.f)) < kNearZero ? item->templateRotation_
                                                                                     : rotation);
    // Init runs on an object that is already switched on, so it comes after OnEnable.
    item->GetObject().SetActive(true);
    item->Init({});
    return item;
}

void PoolingManager::PushToPooler(BasePooling& item) {
    // Disable can report the same object twice; without this check it would be queued twice and
    // handed out to two callers.
    if (item._isInPool) return;
    // An object whose key or index has no queue is just left switched off.
    if (Queue* queue = QueueOf(item)) {
        queue->emplace_back(item);
        item._isInPool = true;
    }
}

void PoolingManager::OutThePooler(BasePooling& item) {
    Queue* queue = QueueOf(item);
    if (!queue) return;
    const auto found = std::find(queue->begin(), queue->end(), &item);
    if (found == queue->end()) return;
    // Brings the object to the front, where it can be popped: taking c out of a, b, c, d leaves d,
    // a, b.
    std::rotate(queue->begin(), found, queue->end());
    queue->pop_front();
    item._isInPool = false;
}

// Fills three maps together. The other methods test only dictPoolItem and then rely on the key's
// queues and holder being there.
void PoolingManager::Learn(ePoolTemplate key, std::vector<Template> variants) {
    // One queue for each variant, counted before the next line moves the list away.
    DisPoolers[key].resize(variants.size());
    dictPoolItem[key] = std::move(variants);
    Object& holder = GetObject().AddChild(EnumName(key) + "Parent");
    holder.GetTransform().SetPosition({});
    parentPoolers[key] = holder;
}

bool PoolingManager::MakeKnown(ePoolTemplate key) {
    if (dictPoolItem.contains(key)) return true;
    const auto rows = Resources::Find<PoolingTable>("PoolingTable").value_or(PoolingTable()).Serializers;
    const auto row = std::ranges::find(rows, EnumName(key), &PoolSerializer::key);
    if (row == rows.end()) return false;

    std::vector<Template> variants;
    for (const std::string& path : row->ItemPooling.resourcePaths) {
        // One template that fails to load leaves the whole key unknown, and the next request tries
        // again.
        if (!variants.emplace_back(Template::Load(path))) return false;
    }
    Learn(key, std::move(variants));
    return true;
}

PoolingManager::Queue* PoolingManager::QueueOf(BasePooling& item) {
    // The name may have been changed since the last call, and it decides which queue is meant.
    item.CheckEnum();
    if (!MakeKnown(item.poolName)) return nullptr;
    std::vector<Queue>& queues = DisPoolers.at(item.poolName);
    return item.index >= 0 && item.index < std::ssize(queues) ? &queues[item.index] : nullptr;
}

// An object under a hidden parent cannot serve where it is; it stays free for a request that moves it.
BasePooling* PoolingManager::TakeFree(Queue& queue, bool mustShowInPlace) {
    // Objects that are gone or doomed leave first, since the search below follows each pointer.
    std::erase_if(queue, [](const BasePooling* item) { return !item || item->GetObject().IsDoomed(); });
    const auto found = std::ranges::find_if(queue, [&](const BasePooling* item) {
        return !mustShowInPlace || item->GetObject().Parent()->ActiveInHierarchy();
    });
    if (found == queue.end()) return nullptr;
    BasePooling* item = *found;
    queue.erase(found);
    return item;
}

// Needs a learned key and a variant in range. It fills in what QueueOf later needs to find the
// object's queue again.
BasePooling& PoolingManager::Make(ePoolTemplate key, int variant) {
    Object& holder = *parentPoolers.at(key);
    auto& item = dictPoolItem.at(key)[variant].Instantiate<BasePooling>(holder);
    item.poolName = key;
    item.poolNameString = EnumName(key);
    item.index = variant;
    item.SetParrentTrans(holder.GetTransform());
    // Read before GetObject turns the copy, as this is the rotation that a request of 0 restores.
    item.templateRotation_ = item.GetTransform().Rotation();
    ListObj[key].emplace_back(item);
    return item;
}

}  // namespace Vantrel::ObjectPool
