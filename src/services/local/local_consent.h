#pragma once

#include "engine/scene/object.h"
#include "services/consent_service.h"

// Asks for consent with a form of its own, TestConsentForm, and keeps the answer in the preferences.
class LocalConsent final : public ConsentService, public Referable {
public:
    explicit LocalConsent(bool required) : required_(required) {}

    void Update(const ConsentRequestParameters& parameters, Answer done) override;
    void LoadAndShowConsentFormIfRequired(Answer done) override;
    bool CanRequestAds() const override { return updated_ && !MustAsk(); }

private:
    bool MustAsk() const;
    void ShowForm(const Answer& done);

    bool required_;
    bool updated_ = false;
    Ref<Object> form_;
};
