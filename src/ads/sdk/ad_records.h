/*
 * Plain value types and enums for the ad layer, without behaviour; the Ad namespace at the end
 * lifts the common names out of Types and Analytics.
 */
#pragma once

#include <cstdint>
#include <string>

#include "analytics/tracking_types.h"

namespace VantrelSDK::Runtime::Ad::Types {

REFLECT_ENUM(AdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center);
REFLECT_ENUM(AdMediationType, None, Admob, Applovin, IronSource);
REFLECT_ENUM(AdActionType, AdLoaded, AdLoadFailed, AdPaid, AdImpressionRecorded, AdClicked,
             AdFullScreenContentOpened, AdFullScreenContentClosed, AdFullScreenContentFailed);
REFLECT_ENUM(AdAdapterAction, Initialized);
REFLECT_ENUM(BuildPlatform, Windows, Android, IOS);

struct AdActionInfo {
    AdTypes AdType{};
    AdActionType ActionType{};
    // The type is qualified because the member has the same name, which hides it inside the
    // struct.
    Types::AdPosition AdPosition{};
    std::string Message;
    std::int64_t Value = 0;
};

struct QorbReward {
    std::string Type;
    double Amount = 0;
};

struct NativeAd {};

}  // namespace VantrelSDK::Runtime::Ad::Types

// The words that the whole ad layer uses.
namespace VantrelSDK::Runtime::Ad {

using Analytics::Types::AdState;
using Types::AdNetworkType;
using Types::AdPosition;
using Types::AdTypes;

}  // namespace VantrelSDK::Runtime::Ad
