/*
 * Follows links from one Java result object to the next and wraps each in its reader. Missing
 * objects become null pointers or empty collections, so callers can test the result without
 * touching Java.
 */
#include "native_ads/android/result_readers.h"

#include "native_ads/android/utils.h"

namespace VSDK::Mediation::AdmobNative::Android {

std::shared_ptr<IResponseInfoClient> LoadAdErrorClient::GetResponseInfoClient() const {
    // Passes the error itself, because the ResponseInfoClient constructor asks its source for
    // getResponseInfo.
    return std::make_shared<ResponseInfoClient>(error_);
}

std::shared_ptr<IAdErrorClient> AdapterResponseInfoClient::AdError() const {
    auto error = response_.Call<JavaObject>("getAdError");
    // The test comes before the wrapping, since a reader around a null object would look like a
    // real error.
    return error ? std::make_shared<AdErrorClient>(std::move(error)) : nullptr;
}

TextMap AdapterResponseInfoClient::AdUnitMapping() const {
    return Utils::GetDictionary(response_.Call<JavaObject>("getCredentials"));
}

AdapterResponseInfo ResponseInfoClient::GetLoadedAdapterResponseInfo() const {
    auto loaded = Ask<JavaObject>("getLoadedAdapterResponseInfo");
    return loaded ? std::make_shared<AdapterResponseInfoClient>(std::move(loaded)) : nullptr;
}

std::vector<AdapterResponseInfo> ResponseInfoClient::GetAdapterResponses() const {
    std::vector<AdapterResponseInfo> responses;
    const auto list = Ask<JavaObject>("getAdapterResponses");
    // A null list counts as size 0, so the loop is skipped and the result is empty.
    const int size = list ? list.Call<int>("size") : 0;
    for (int i = 0; i < size; ++i) {
        responses.push_back(std::make_shared<AdapterResponseInfoClient>(list.Call<JavaObject>("get", i)));
    }
    return responses;
}

TextMap ResponseInfoClient::GetResponseExtras() const {
    return Utils::GetDictionary(Ask<JavaObject>("getResponseExtras"));
}

}  // namespace VSDK::Mediation::AdmobNative::Android
