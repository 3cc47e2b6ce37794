#include "game/beat/select_beat_item_ui_controller.h"

namespace BoppletBeat {

void SelectBeatItemUIController::Init(int index, const TypeMixModel& info) {
    typeMixModer = info;
    Index = index;
    UpdateUI();
}

void SelectBeatItemUIController::UpdateUI() {
    dressed_ = GetObject().ActiveInHierarchy();
    if (dressed_) LsBody{Head, Body, Eye, HeadPhone, Mouth}.Wear(typeMixModer, kOffsetDivisor);
}

// Hidden parts take no skins, so a card in a tab that starts hidden is dressed when that is first shown.
void SelectBeatItemUIController::OnStart() {
    if (!dressed_) UpdateUI();
}

void SelectBeatItemUIController::SelectBeatItem(bool select) {
    IsSelected = select;
    objOff->SetActive(select);
}

}  // namespace BoppletBeat
