/*
 * Subscribes to the messaging service once the Firebase check has ended, even if it failed, and
 * forwards what arrives.
 */
#include "remote/firebase_messaging.h"

#include "remote/firebase_instance.h"
#include "services/services.h"

namespace Vantrel::FirebaseService {

void FirebaseMessaging::OnStart() {
    FirebaseInstance::CheckAndTryInit(WhileAlive([this] { Init(); }));
}

void FirebaseMessaging::Init() {
    auto& messaging = Services::Get<MessagingService>();
    messaging.tokenReceived.Add(this, &FirebaseMessaging::OnTokenReceived);
    messaging.messageReceived.Add(this, &FirebaseMessaging::OnMessageReceived);
}

void FirebaseMessaging::OnTokenReceived(const TokenReceivedEvent& event) {
    // Stored before the listeners are told, so FirebaseMessagingToken already gives them the new
    // one.
    token_ = event.token;
    (*EventOnTokenReceived)(event);
}

}  // namespace Vantrel::FirebaseService
