#pragma once

#include <functional>
#include <string>

#include "engine/scene/signal.h"
#include "services/text_answer.h"

// The token addresses this device: keep it out of the log.
struct TokenReceivedEvent {
    std::string token;
};

struct MessageReceivedEvent {
    std::string title;
    std::string body;
};

// Push messages. Everything here happens on the main thread.
class MessagingService {
public:
    virtual ~MessagingService() = default;

    virtual void RequestToken(TextHandler done) = 0;
    // Asks the player to allow notifications.
    virtual void RequestPermission(std::function<void()> done) = 0;

    Signal<const TokenReceivedEvent&> tokenReceived;
    Signal<const MessageReceivedEvent&> messageReceived;
};
