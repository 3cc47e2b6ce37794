#pragma once

#include "services/messaging_service.h"

// Hands out a token while there is a network. No message ever comes.
class LocalMessaging : public MessagingService, public Referable {
public:
    void RequestToken(TextHandler done) override;
    void RequestPermission(std::function<void()> done) override;
};
