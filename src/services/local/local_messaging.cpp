/*
 * Answers a token request in a later frame, first through tokenReceived and then through the
 * handler, or through the handler alone when there is no network.
 */
#include "services/local/local_messaging.h"

#include "engine/platform/device.h"
#include "services/local/local_support.h"

void LocalMessaging::RequestToken(TextHandler done) {
    AnswerLater(WhileAlive([this, done] {
        if (!Device::NetworkReachable()) return done({.error = "no network"});
        const std::string token = LocalId("messaging");
        tokenReceived.Emit({token});
        done({token});
    }));
}

void LocalMessaging::RequestPermission(std::function<void()> done) {
    AnswerLater(std::move(done));
}
