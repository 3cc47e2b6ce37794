#pragma once

#include <string_view>

#include "core/singleton.h"
#include "engine/scene/signal.h"

class Label;

// A message with one answer or two. The scene binds its buttons to the three OnPress operations.
class DialogMessage : public SingletonComponent<DialogMessage> {
public:
    void OpenDialog(std::string_view title, std::string_view message, Callback<> ok);
    void OpenDialog(std::string_view title, std::string_view message, std::string_view no,
                    std::string_view yes, Callback<> ok, Callback<> cancel);

    // For OK and for yes.
    void OnPressOkButton();
    void OnPressCancelButton();
    void OnPressCloseButton() { OnPressCancelButton(); }

    Ref<Object> dialogPanel;
    Ref<Label> tileText;
    Ref<Label> messageText;
    Ref<Label> noText;
    Ref<Label> yesText;
    Ref<Object> okObj;
    Ref<Object> yesObj;
    Ref<Object> noObj;

private:
    void Show(std::string_view title, std::string_view message, bool twoAnswers);

    Callback<> okAction;
    Callback<> cancelAction;
};
