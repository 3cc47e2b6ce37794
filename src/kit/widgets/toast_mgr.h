#pragma once

#include <string>
#include <vector>

#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "engine/scene/template.h"

class Animator;
class CanvasGroup;
class Label;

// One toast. AddToastAnimation, in animations.h, sets one up.
class ToastDisplayItemController : public Component {
public:
    // Both show the first text.
    void ShowToast(const std::vector<std::string>& mess);
    void SetToastText(const std::vector<std::string>& mess);
    // For the clip's last event.
    void Disable() { GetObject().SetActive(false); }

    Ref<Animator> animator;
    Ref<Transform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> toastText;
};

// Shows the text of every ShowToast event, reusing toasts that have finished.
class ToastMgr : public SingletonComponent<ToastMgr> {
public:
    void Show(const std::vector<std::string>& mess) { GetToastDisplayItem().ShowToast(mess); }
    ToastDisplayItemController& GetToastDisplayItem();

    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> posSpawnToast;
    Template toastDisplayItemTemplate;

private:
    void ShowToastEventRegisterListener(Component* sender, const EventParams& obj);

    std::vector<Ref<ToastDisplayItemController>> listToastDisplayItem;
};
