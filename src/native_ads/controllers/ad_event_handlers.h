#pragma once

#include "engine/scene/signal.h"
#include "services/admob_types.h"

namespace VSDK::Extensions::NativeAds::Handlers {

// The slots of one ad, as a record.
struct AdEventHandlers {
    Callback<> OnAdLoaded;
    Callback<std::string> OnAdLoadFailed;
    Callback<> OnAdOpened;
    Callback<> OnAdClosed;
    Callback<AdValue> OnAdPaid;
    Callback<> OnAdClicked;
};

}  // namespace VSDK::Extensions::NativeAds::Handlers
