#include "kit/widgets/android_back_button.h"

#include "engine/platform/input.h"
#include "engine/ui/button.h"

void AndroidBackButton::OnCreate() {
    button = GetObject().Get<Button>();
}

// All back buttons decide before any clicks, or closing a popup would uncover the next one for the same
// press.
void AndroidBackButton::OnUpdate() {
    due_ = Input::BackPressed() && button->IsUsable() &&
           Pointer::PressTarget(GetTransform().WorldRect().Center()) == &GetObject();
}

void AndroidBackButton::OnLateUpdate() {
    if (std::exchange(due_, false)) button->onClick.Emit();
}
