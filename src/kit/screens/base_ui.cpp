#include "kit/screens/base_ui.h"

#include "kit/screens/canvas_manager.h"

void BaseUI::Pop() {
    CanvasManager::Instance()->Pop(*this);
}
