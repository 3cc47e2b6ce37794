/*
 * Ties an object's active state to the pool: switching it off queues it as free, and switching it
 * on from elsewhere takes it out of the queue.
 */
#include "kit/pool/base_pooling.h"

#include "kit/pool/pooling_manager.h"

namespace Vantrel::ObjectPool {

void BasePooling::Disable() {
    // This may already queue the object through OnDisable; PushToPooler ignores the second call.
    GetObject().SetActive(false);
    // Under a hidden parent there has been no OnDisable.
    ReturnToPool();
}

void BasePooling::CheckEnum() {
    // A string that names no key leaves poolName as it was.
    poolName = ParseEnum<ePoolTemplate>(poolNameString).value_or(poolName);
}

void BasePooling::OnEnable() {
    // PoolingManager clears the flag before it switches an object on, so its own requests skip
    // this.
    if (_isInPool && PoolingManager::IsInstanceValid()) PoolingManager::Instance()->OutThePooler(*this);
}

void BasePooling::OnDisable() {
    ReturnToPool();
}

Routine BasePooling::WaitDisable(float time) {
    co_await Seconds(time);
    Disable();
}

void BasePooling::ReturnToPool() {
    if (!GetObject().IsDoomed() && PoolingManager::IsInstanceValid())
        PoolingManager::Instance()->PushToPooler(*this);
}

}  // namespace Vantrel::ObjectPool
