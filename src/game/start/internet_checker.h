#pragma once

#include "core/singleton.h"
#include "engine/routine/hold.h"

class Button;

// Looks for the network at the start and whenever the app comes back.
class InternetChecker : public SingletonComponent<InternetChecker> {
public:
    bool HasTurnOffInternet() const;

    void OnStart() override { Check(); }
    void OnFocus(bool focused) override;

    Ref<Object> noInternetPopup;

private:
    void Check();
};

// Freezes the game until a retry finds the network.
class InternetPopUp : public Component {
public:
    void RetryClick();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { currentTimeScale.Release(); }

    Ref<Button> retryButton;

private:
    Hold currentTimeScale;
};
