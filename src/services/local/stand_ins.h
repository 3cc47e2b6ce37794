#pragma once

#include "services/local/stand_in_settings.h"

// Provides a local stand-in for every outside service. Call it once the engine has started.
void ProvideStandIns(const StandInSettings& settings);
