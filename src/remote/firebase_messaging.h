/*
 * Offers the push token and two static events to code that holds no reference to the component.
 * OnStart waits for the Firebase gate, then Init subscribes the two handlers, and nothing is
 * forwarded before that.
 */
#pragma once

#include <string>

#include "engine/process_state.h"
#include "engine/scene/component.h"
#include "services/messaging_service.h"

namespace Vantrel::FirebaseService {

// Keeps the push token and passes tokens and messages on.
class FirebaseMessaging : public Component {
public:
    static inline Fresh<Callback<const TokenReceivedEvent&>> EventOnTokenReceived{};
    static inline Fresh<Callback<const MessageReceivedEvent&>> EventOnMessageReceived{};

    static const std::string& FirebaseMessagingToken() { return token_; }

    void OnStart() override;

private:
    void Init();
    void OnTokenReceived(const TokenReceivedEvent& event);
    void OnMessageReceived(const MessageReceivedEvent& event) { (*EventOnMessageReceived)(event); }

    // Empty until the first token event.
    static inline Fresh<std::string> token_{};
};

}  // namespace Vantrel::FirebaseService
