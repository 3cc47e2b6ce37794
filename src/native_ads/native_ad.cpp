/*
 * Connects the public events of an ad object to those of its client, in three groups, so that an
 * ad class can take just the groups that suit it. The RegisterAdEvents methods link each public
 * event to its client event, and the RemoveListeners methods take one owner's handlers off those
 * same public events. An event added to a group has to appear in both of its methods.
 */
#include "native_ads/native_ad.h"

void NativeAd::RegisterAdEvents(AdClientEvents& client) {
    OnAdClicked.Forward(client.OnAdClicked);
    OnAdImpressionRecorded.Forward(client.OnAdDidRecordImpression);
    OnAdPaid.Forward(client.OnPaidEvent);
}

void NativeAd::RemoveListeners(const Referable& owner) {
    OnAdClicked.Remove(owner);
    OnAdImpressionRecorded.Remove(owner);
    OnAdPaid.Remove(owner);
}

void FullScreenContentEvents::RegisterAdEvents(AdClientEvents& client,
                                               AdEvent<ShowErrorEventData>& failedToPresent) {
    OnAdFullScreenContentOpened.Forward(client.OnAdDidPresentFullScreenContent);
    OnAdFullScreenContentClosed.Forward(client.OnAdDidDismissFullScreenContent);
    // The client's event data is turned into an AdError on the way, so listeners need not know the
    // client's type.
    OnAdFullScreenContentFailed.Forward(
        failedToPresent, [](const ShowErrorEventData& data) { return AdError(data.ShowError); });
}

void FullScreenContentEvents::RemoveListeners(const Referable& owner) {
    OnAdFullScreenContentOpened.Remove(owner);
    OnAdFullScreenContentClosed.Remove(owner);
    OnAdFullScreenContentFailed.Remove(owner);
}

void AdViewEvents::RegisterAdEvents(AdViewClientEvents& client) {
    OnViewUpdated.Forward(client.OnViewUpdated);
    OnAdOpened.Forward(client.OnAdOpened);
    OnAdClosed.Forward(client.OnAdClosed);
}

void AdViewEvents::RemoveListeners(const Referable& owner) {
    OnViewUpdated.Remove(owner);
    OnAdOpened.Remove(owner);
    OnAdClosed.Remove(owner);
}
