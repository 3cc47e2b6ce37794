#pragma once

#include "services/admob_types.h"

// What a stand-in says of the test ad that it has loaded for an ad unit.
ResponseInfo TestAdResponse(std::string adUnitId);
