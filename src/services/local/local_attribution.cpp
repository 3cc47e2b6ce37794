/*
 * Records attribution calls in a file and answers them as a server would, depending on the
 * network. Init must come before Start, which uses the app id and listener it stored. Start,
 * SendEvent and LogAdRevenue all go through Send, which writes first and emits the response code
 * later.
 */
#include "services/local/local_attribution.h"

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "services/local/local_support.h"

namespace {

constexpr int kAccepted = 200;
constexpr int kNoAnswer = 0;

Json ToJson(const AttributionValues& values) {
    return Json::Members(values.begin(), values.end());
}

}  // namespace

void LocalAttribution::Init(const std::string& /*devKey*/, const std::string& appId,
                            ConversionListener* listener, Lifetime life) {
    appId_ = appId;
    listener_ = listener;
    listenerLife_ = life;
}

void LocalAttribution::Start() {
    Send("start", Json::Members{{"appId", appId_}, {"consent", Json::From(consent_)}}, requestResponse);
    AnswerLater(WhileAlive([this] {
        // The listener is a plain pointer owned elsewhere, so its lifetime is checked when the
        // answer is due, not when Start was called.
        if (!listener_ || !listenerLife_.Alive()) return;
        if (Device::NetworkReachable()) {
            listener_->onConversionDataSuccess(R"({"af_status":"Organic"})");
        } else {
            listener_->onConversionDataFail("no network");
        }
    }));
}

std::string LocalAttribution::DeviceId() const {
    return LocalId("attribution");
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    Send(name, ToJson(values), inAppResponse);
}

void LocalAttribution::LogAdRevenue(const AttributionAdRevenue& revenue,
                                    const AttributionValues& parameters) {
    // The revenue's own fields are set last and so replace parameters of the same name.
    Json params = ToJson(parameters);
    params["monetization_network"] = revenue.monetizationNetwork;
    params["mediation_network"] = EnumName(revenue.mediationNetwork);
    params["currency"] = revenue.currency;
    params["revenue"] = revenue.revenue;
    Send("ad_revenue", std::move(params), inAppResponse);
}

void LocalAttribution::DebugLog(const std::string& source, const std::string& text) {
    if (debug_) Log::Info("Attribution: {}: {}", source, text);
}

// The record is written even without a network; only the code differs, and the network is checked
// when the answer is given. WhileAlive drops the answer if this object is gone, since response is
// only a reference.
void LocalAttribution::Send(const std::string& name, Json params, Signal<int>& response) {
    file_.Append(Json::Members{{"event", name}, {"params", std::move(params)}});
    AnswerLater(
        WhileAlive([&response] { response.Emit(Device::NetworkReachable() ? kAccepted : kNoAnswer); }));
}
