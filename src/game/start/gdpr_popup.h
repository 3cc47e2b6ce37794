#pragma once

#include "analytics/consent_state.h"
#include "engine/routine/hold.h"
#include "engine/scene/component.h"
#include "services/consent_service.h"

// The consent step. The game stands still while the form may be showing, and never beyond its answer.
class GDPRPopup : public Component, public ConsentState {
public:
    static bool CanRequestAds();

    void OnStart() override;
    void OnConsentInfoUpdated(const std::optional<FormError>& consentError);

private:
    void Finish(const std::optional<FormError>& formError);

    Hold cacheTimeScale;
};
