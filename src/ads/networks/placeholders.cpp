/*
 * Both managers fetch the shared settings at start and log an error when their own entry is empty;
 * if HasSettings refuses, they stop before reading a field.
 */
#include "ads/networks/placeholders.h"

#include "ads/api.h"
#include "engine/platform/log.h"
#include "remote/vantrel_settings.h"

void AdvertyManager::OnStart() {
    vantrelSettings = API::Instance()->GetVantrelSettings();
    if (!AdsManager::HasSettings(vantrelSettings.get())) return;
    if (vantrelSettings->advertyApiKey.empty()) Log::Error("VantrelSettings AdvertyApiKey is EMPTY!!!");
}

void NativeAdsAdmobManager::OnStart() {
    nativeLoaded = false;
    vantrelSettings = API::Instance()->GetVantrelSettings();
    if (!AdsManager::HasSettings(vantrelSettings.get())) return;
    admobNativeID = vantrelSettings->admobNativeID;
    // This reports a list with no entries; a blank entry inside the list passes.
    if (admobNativeID.empty()) Log::Error("AdmobNativeId is EMPTY");
}
