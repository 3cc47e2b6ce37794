/*
 * Shows one panel as a message with a single OK or with a yes and no pair, and holds the callbacks
 * until a button is pressed. The panel is hidden before the callback runs; otherwise a message
 * opened by that callback would be hidden too.
 */
#include "kit/widgets/dialog_message.h"

#include "engine/ui/label.h"

void DialogMessage::OpenDialog(std::string_view title, std::string_view message, Callback<> ok) {
    Show(title, message, false);
    okAction = std::move(ok);
    // Drops the cancel callback of an earlier question.
    cancelAction = nullptr;
}

void DialogMessage::OpenDialog(std::string_view title, std::string_view message, std::string_view no,
                               std::string_view yes, Callback<> ok, Callback<> cancel) {
    Show(title, message, true);
    noText->SetText(no);
    yesText->SetText(yes);
    okAction = std::move(ok);
    cancelAction = std::move(cancel);
}

void DialogMessage::OnPressOkButton() {
    dialogPanel->SetActive(false);
    okAction();
}

void DialogMessage::OnPressCancelButton() {
    dialogPanel->SetActive(false);
    cancelAction();
}

void DialogMessage::Show(std::string_view title, std::string_view message, bool twoAnswers) {
    dialogPanel->SetActive(true);
    tileText->SetText(title);
    messageText->SetText(message);
    yesObj->SetActive(twoAnswers);
    noObj->SetActive(twoAnswers);
    okObj->SetActive(!twoAnswers);
}
