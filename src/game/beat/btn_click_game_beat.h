#pragma once

#include "engine/ui/button.h"

// A tab over the stage's cards: it shows its own list and hides the other's.
class btnClickGameBeat : public Component {
public:
    void OnClickCustom() { TakeOverFrom(*btnTrending); }
    void OnClickTrending() { TakeOverFrom(*btnCustom); }
    void offClick() { Show(false); }

    void OnStart() override;

    Ref<Button> btnClick;
    Ref<btnClickGameBeat> btnTrending;
    Ref<btnClickGameBeat> btnCustom;
    // Its two looks.
    Ref<Object> objOn;
    Ref<Object> objOff;
    // Its list, whichever tab it is.
    Ref<Object> objTrending;
    bool isTrending = false;

private:
    void TakeOverFrom(btnClickGameBeat& other);
    void Show(bool selected);
};
