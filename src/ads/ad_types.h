#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/scene/signal.h"

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// How a show request ended: the ad was shown or, for a rewarded ad, the reward was earned. It is called
// exactly once, perhaps inside the request and perhaps scenes later, so wrap it in WhileAlive.
using AdCallback = Callback<bool>;

// Extra analytics parameters of a request.
using AdTracking = std::map<std::string, std::any>;

// A flag as the ad logs spell it.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}
