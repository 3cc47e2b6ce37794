#include "ads/ads_fake.h"

#include "ads/api.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

void AdsFake::OnStart() {
    closeButton->onClick.Add(this, &AdsFake::CloseButton);
}

bool AdsFake::IsBanner() const {
    return GetObject().Name().find("Banner") != std::string::npos;
}

void AdsFake::Init(std::string_view title, AdCallback onClosed, int waitingTime) {
    GetObject().SetAsLastSibling();
    closeAction = std::move(onClosed);
    titleAds->SetText(title);
    if (!IsBanner()) timeScale.Begin();
    timeToClose = waitingTime;
    // Comes after timeToClose is set, because the routine counts that member down.
    RestartRoutine("TimeCountDown", TimeCountDown());
}

Routine AdsFake::TimeCountDown() {
    for (; timeToClose > 0; --timeToClose) {
        closeButton->GetObject().SetActive(false);
        timeText->style.size = 150;
        timeText->SetText(std::to_string(timeToClose));
        co_await RealSeconds(1);
    }
    closeButton->GetObject().SetActive(true);
    timeText->style.size = 50;
    timeText->SetText("SUCCESSFULLY");
}

void AdsFake::CloseButton() {
    if (!IsBanner()) API::Instance()->ActiveLoading(false);
    GetObject().SetActive(false);
    timeScale.End();
    // Answered last, so the callback finds the fake hidden and its pause ended.
    closeAction.CallOnce(true);
}
