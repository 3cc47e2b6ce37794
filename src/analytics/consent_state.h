#pragma once
#include "engine/process_state.h"

// How the consent step at start has ended. It lies here because attribution reads it; GDPRPopup derives
// from it and sets it.
struct ConsentState {
    // The step has ended, in any way.
    static inline Fresh<bool> isConsentInfoUpdated{false};
    // The step has ended without error, whatever the player chose and even if no form was needed.
    static inline Fresh<bool> isUserSubjectToGDPR{false};
};
