/*
 * Answers the getters of the three value classes by passing each question through Ask to the
 * platform object behind the handle. PlainError is such an object made on this side, so an error
 * raised here reads like one from the platform.
 */
#include "services/admob_types.h"

namespace {

// Client is deduced from both arguments, so the question must be declared in the very class that
// the handle points to; an inherited member would not compile.
template <class Client, class Result>
Result Ask(const std::shared_ptr<Client>& client, Result (Client::*question)() const) {
    return client ? (*client.*question)() : Result();
}

class PlainError : public ILoadAdErrorClient {
public:
    PlainError(int code, std::string domain, std::string message)
        : code_(code), domain_(std::move(domain)), message_(std::move(message)) {}

    // Domain "ads", code 3 and message "no fill" give "ads 3: no fill".
    std::string ToString() const override { return domain_ + " " + std::to_string(code_) + ": " + message_; }
    int GetCode() const override { return code_; }
    std::string GetDomain() const override { return domain_; }
    std::string GetMessage() const override { return message_; }
    std::shared_ptr<IAdErrorClient> GetCause() const override { return nullptr; }
    std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const override { return nullptr; }

private:
    int code_;
    std::string domain_;
    std::string message_;
};

}  // namespace

std::string ResponseInfo::ToString() const {
    return Ask(client_, &IResponseInfoClient::ToString);
}

AdapterResponseInfo ResponseInfo::GetLoadedAdapterResponseInfo() const {
    return Ask(client_, &IResponseInfoClient::GetLoadedAdapterResponseInfo);
}

std::vector<AdapterResponseInfo> ResponseInfo::GetAdapterResponses() const {
    return Ask(client_, &IResponseInfoClient::GetAdapterResponses);
}

TextMap ResponseInfo::GetResponseExtras() const {
    return Ask(client_, &IResponseInfoClient::GetResponseExtras);
}

std::string ResponseInfo::GetMediationAdapterClassName() const {
    return Ask(client_, &IResponseInfoClient::GetMediationAdapterClassName);
}

std::string ResponseInfo::GetResponseId() const {
    return Ask(client_, &IResponseInfoClient::GetResponseId);
}

std::string AdError::ToString() const {
    return Ask(client_, &IAdErrorClient::ToString);
}

int AdError::GetCode() const {
    return Ask(client_, &IAdErrorClient::GetCode);
}

std::string AdError::GetDomain() const {
    return Ask(client_, &IAdErrorClient::GetDomain);
}

std::string AdError::GetMessage() const {
    return Ask(client_, &IAdErrorClient::GetMessage);
}

std::optional<AdError> AdError::GetCause() const {
    // Null comes back both without a client and from a client without a cause. Both end as
    // nullopt, so a walk along the causes can stop there.
    auto cause = Ask(client_, &IAdErrorClient::GetCause);
    if (!cause) return std::nullopt;
    return AdError(std::move(cause));
}

ResponseInfo LoadAdError::GetResponseInfo() const {
    // Asks through this class's own handle, since the base holds the same object only as an
    // IAdErrorClient, which knows no response.
    return ResponseInfo(Ask(client_, &ILoadAdErrorClient::GetResponseInfoClient));
}

std::shared_ptr<ILoadAdErrorClient> MakeAdErrorClient(int code, std::string domain, std::string message) {
    return std::make_shared<PlainError>(code, std::move(domain), std::move(message));
}
