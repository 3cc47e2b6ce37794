#pragma once

#include <functional>
#include <optional>
#include <string>

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

// AdMob's consent SDK. Each request is answered once, on the main thread, also while the game is frozen.
class ConsentService {
public:
    using Answer = std::function<void(const std::optional<FormError>& error)>;

    virtual ~ConsentService() = default;

    // Finds out whether this player has to be asked.
    virtual void Update(const ConsentRequestParameters& parameters, Answer done) = 0;
    // Answers when the form has been dismissed, or without showing it when it is not required.
    virtual void LoadAndShowConsentFormIfRequired(Answer done) = 0;
    virtual bool CanRequestAds() const = 0;
};
