/*
 * Updates the consent information at the start, shows the form if one is required and records the
 * outcome. Both the failed and the completed path end in Finish, which releases the frozen time.
 */
#include "game/start/gdpr_popup.h"

#include "engine/platform/log.h"
#include "engine/routine/time.h"
#include "services/services.h"

bool GDPRPopup::CanRequestAds() {
    return Services::Get<ConsentService>().CanRequestAds();
}

void GDPRPopup::OnStart() {
    Services::Get<ConsentService>().Update(
        {}, WhileAlive([this](const std::optional<FormError>& error) { OnConsentInfoUpdated(error); }));
}

void GDPRPopup::OnConsentInfoUpdated(const std::optional<FormError>& consentError) {
    // A failed update ends here, before time is frozen or a form is asked for.
    if (consentError) return Finish(consentError);
    cacheTimeScale = Time::Freeze();
    Services::Get<ConsentService>().LoadAndShowConsentFormIfRequired(
        WhileAlive([this](const std::optional<FormError>& error) { Finish(error); }));
}

void GDPRPopup::Finish(const std::optional<FormError>& formError) {
    if (formError) Log::Error("{}", formError->Message);
    // Set after an error too: it tells that the step is over, not that it succeeded.
    isConsentInfoUpdated = true;
    isUserSubjectToGDPR = !formError;
    cacheTimeScale.Release();
}
