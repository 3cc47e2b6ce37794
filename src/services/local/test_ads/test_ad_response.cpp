/*
 * Answers questions about a loaded test ad from nothing but its ad unit id.
 */
#include "services/local/test_ads/test_ad_response.h"

#include "services/local/local_support.h"

namespace {

class Response final : public IResponseInfoClient {
public:
    explicit Response(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

    std::string ToString() const override { return "A test ad for " + adUnitId_; }
    // No real adapter stands behind a test ad, so this info is built from null, and the list and
    // the extras below are empty.
    AdapterResponseInfo GetLoadedAdapterResponseInfo() const override { return nullptr; }
    std::vector<AdapterResponseInfo> GetAdapterResponses() const override { return {}; }
    TextMap GetResponseExtras() const override { return {}; }
    std::string GetMediationAdapterClassName() const override { return "TestAdAdapter"; }
    std::string GetResponseId() const override { return LocalId(adUnitId_); }

private:
    std::string adUnitId_;
};

}  // namespace

ResponseInfo TestAdResponse(std::string adUnitId) {
    // The shared pointer keeps the client alive for as long as the ResponseInfo holds it.
    return ResponseInfo(std::make_shared<Response>(std::move(adUnitId)));
}
