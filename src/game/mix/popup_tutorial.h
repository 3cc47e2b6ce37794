#pragma once

#include "engine/ui/button.h"

// A panel of advice that the player taps away.
class PopupTutorial : public Component {
public:
    Ref<Button> btnClose;

    void OnStart() override {
        btnClose->onClick.Add(*this, [this] { GetObject().SetActive(false); });
    }
};
