#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

// Runs the answer on the main thread, in a later frame than this one, once that frame's starts have run.
void AnswerLater(std::function<void()> answer);

// An id that stays the same for this device and purpose.
std::string LocalId(std::string_view purpose);

// True when the app goes to the background, false when it returns.
Signal<bool>& AppPaused();
