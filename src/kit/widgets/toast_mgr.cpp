/*
 * Turns each ShowToast event into a toast: the parameters become texts, a free toast or a new one
 * is picked, and its clip is triggered. A toast is free when its object is inactive, so toasts
 * shown close together each get their own.
 */
#include "kit/widgets/toast_mgr.h"

#include "engine/ui/animator.h"
#include "engine/ui/label.h"

void ToastDisplayItemController::ShowToast(const std::vector<std::string>& mess) {
    // This also marks the toast as taken.
    GetObject().SetActive(true);
    SetToastText(mess);
    animator->SetTrigger("open");
}

void ToastDisplayItemController::SetToastText(const std::vector<std::string>& mess) {
    toastText->SetText(mess.empty() ? "" : mess.front());
}

ToastDisplayItemController& ToastMgr::GetToastDisplayItem() {
    // Empty references are skipped, and a new toast is made only when none is free.
    for (ToastDisplayItemController* item : listToastDisplayItem) {
        if (item && !item->GetObject().ActiveInHierarchy()) return *item;
    }
    return *listToastDisplayItem.emplace_back(
        toastDisplayItemTemplate.Instantiate<ToastDisplayItemController>(posSpawnToast->GetObject()));
}

void ToastMgr::OnEnable() {
    RegisterListener(this, EventID::ShowToast, &ToastMgr::ShowToastEventRegisterListener);
}

void ToastMgr::OnDisable() {
    RemoveListener(this, EventID::ShowToast, &ToastMgr::ShowToastEventRegisterListener);
}

void ToastMgr::ShowToastEventRegisterListener(Component*, const EventParams& obj) {
    std::vector<std::string> mess;
    for (const std::any& param : obj) mess.push_back(Vantrel::ParamText(param));
    // An event without parameters shows nothing.
    if (!mess.empty()) Show(mess);
}
