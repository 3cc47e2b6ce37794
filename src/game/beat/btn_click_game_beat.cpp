/*
 * Binds a tab's button to the handler that isTrending selects; a tap then switches the other tab
 * off and this one on.
 */
#include "game/beat/btn_click_game_beat.h"

void btnClickGameBeat::OnStart() {
    btnClick->onClick.Add(this,
                          isTrending ? &btnClickGameBeat::OnClickTrending : &btnClickGameBeat::OnClickCustom);
}

void btnClickGameBeat::TakeOverFrom(btnClickGameBeat& other) {
    other.offClick();
    Show(true);
}

void btnClickGameBeat::Show(bool selected) {
    objOn->SetActive(selected);
    objOff->SetActive(!selected);
    objTrending->SetActive(selected);
}
