#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Vantrel::ObjectPool {

REFLECT_ENUM(ePoolTemplate, None, ItemRewardUIShow, ItemShowUITemplate, ItemShowSpriteTemplate,
             ToastDisplayItem, ToastDisplayItem2);

// Base of every pooled object. It is free whenever it is switched off, by itself or with a parent.
class BasePooling : public Component {
public:
    // Each time the object is handed out.
    virtual void Init(const std::vector<std::any>& /*args*/) {}
    // Hands the object back: now, or after that much game time.
    virtual void Disable();
    virtual void Disable(float time) { StartRoutine(WaitDisable(time)); }

    bool IsInPool() const { return _isInPool; }
    void SetParrentTrans(Transform& holder) { parrentTrans = holder; }
    // Moves back under its key's holder.
    void ResetToParrent() { GetObject().SetParent(parrentTrans->GetObject()); }
    // The key's name wins over its number.
    void CheckEnum();

    void OnEnable() override;
    void OnDisable() override;

    // Set by the pool.
    ePoolTemplate poolName = ePoolTemplate::None;
    std::string poolNameString;
    int index = 0;  // its variant
    Ref<Transform> parrentTrans;

private:
    friend class PoolingManager;

    Routine WaitDisable(float time);
    void ReturnToPool();

    bool _isInPool = false;
    float templateRotation_ = 0;
};

}  // namespace Vantrel::ObjectPool

using Vantrel::ObjectPool::BasePooling;
using Vantrel::ObjectPool::ePoolTemplate;
