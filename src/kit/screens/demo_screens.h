#pragma once

#include "kit/screens/base_ui.h"

// The least that a screen and a popup need: starting points for new ones.

class DemoMenu : public BaseUI {
public:
    void Close() { Pop(); }
};

class DemoPopup : public BaseUI {
public:
    void Close() { Pop(); }
};

// Marks a screen's background.
class TypeBackGround : public Component {
public:
    int state = 0;
};
