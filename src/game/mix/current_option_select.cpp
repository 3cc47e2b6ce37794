/*
 * Shows which step is current and which are done, with setStart returning the strip to its first
 * step.
 */
#include "game/mix/current_option_select.h"

void CurrentOptionSelect::setStart() {
    for (int step = 0; step < std::ssize(objTick); ++step) {
        objTick[step]->SetActive(false);
        txtCurrent[step]->GetObject().SetActive(false);
        Highlight(step, false);
    }
    Highlight(0, true);
}

void CurrentOptionSelect::setOffImg(int id) {
    objTick.at(id)->SetActive(true);
    Highlight(id, false);
    // The id must not be the last step's, since `at` throws when id + 1 is past the end.
    Highlight(id + 1, true);
}

void CurrentOptionSelect::Highlight(int step, bool current) {
    lsImgOption.at(step)->SetSprite((current ? lsSpriteOn : lsSpriteOff).at(step));
    objPan.at(step)->SetActive(current);
    if (current) txtCurrent.at(step)->GetObject().SetActive(true);
}
