#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The values that travel with AdMob's requests and reports, shared by its own formats and the native ads.

using TextMap = std::map<std::string, std::string>;

// The version of the AdMob plug-in that this build speaks to.
struct AdmobVersion {
    int major;
    int minor;
    int build;
};
inline constexpr AdmobVersion kAdmobVersion{1, 0, 0};

// Extras for one mediated network, which a Java class of that network turns into a bundle.
struct MediationExtras {
    std::string AndroidMediationExtraBuilderClassName;
    TextMap Extras;
};

struct AdRequest {
    std::set<std::string> Keywords;
    TextMap Extras;
    std::vector<::MediationExtras> MediationExtras;
};

enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };

// One paid event.
struct AdValue {
    PrecisionType Precision = PrecisionType::Unknown;
    std::int64_t Value = 0;  // micros of the currency
    std::string CurrencyCode;
};

// A platform's own error and response objects, which the values below read.

class IAdErrorClient {
public:
    virtual ~IAdErrorClient() = default;

    virtual std::string ToString() const = 0;
    virtual int GetCode() const = 0;
    virtual std::string GetDomain() const = 0;
    virtual std::string GetMessage() const = 0;
    virtual std::shared_ptr<IAdErrorClient> GetCause() const = 0;
};

class IAdapterResponseInfoClient {
public:
    virtual ~IAdapterResponseInfoClient() = default;

    virtual std::string ToString() const = 0;
    virtual std::string AdapterClassName() const = 0;
    virtual std::shared_ptr<IAdErrorClient> AdError() const = 0;
    virtual std::string AdSourceId() const = 0;
    virtual std::string AdSourceName() const = 0;
    virtual std::string AdSourceInstanceId() const = 0;
    virtual std::string AdSourceInstanceName() const = 0;
    virtual TextMap AdUnitMapping() const = 0;
    virtual std::int64_t LatencyMillis() const = 0;
};
using AdapterResponseInfo = std::shared_ptr<IAdapterResponseInfoClient>;

class IResponseInfoClient {
public:
    virtual ~IResponseInfoClient() = default;

    virtual std::string ToString() const = 0;
    virtual AdapterResponseInfo GetLoadedAdapterResponseInfo() const = 0;
    virtual std::vector<AdapterResponseInfo> GetAdapterResponses() const = 0;
    virtual TextMap GetResponseExtras() const = 0;
    virtual std::string GetMediationAdapterClassName() const = 0;
    virtual std::string GetResponseId() const = 0;
};

class ILoadAdErrorClient : public IAdErrorClient {
public:
    virtual std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const = 0;
};

// Over no platform object, each part of these three reads as zero, empty or none.

// What the ad network answered for a request.
class ResponseInfo {
public:
    ResponseInfo() = default;
    explicit ResponseInfo(std::shared_ptr<IResponseInfoClient> client) : client_(std::move(client)) {}

    std::string ToString() const;
    AdapterResponseInfo GetLoadedAdapterResponseInfo() const;
    std::vector<AdapterResponseInfo> GetAdapterResponses() const;
    TextMap GetResponseExtras() const;
    std::string GetMediationAdapterClassName() const;
    std::string GetResponseId() const;

private:
    std::shared_ptr<IResponseInfoClient> client_;
};

class AdError {
public:
    AdError() = default;
    explicit AdError(std::shared_ptr<IAdErrorClient> client) : client_(std::move(client)) {}

    std::string ToString() const;
    int GetCode() const;
    std::string GetDomain() const;
    std::string GetMessage() const;
    std::optional<AdError> GetCause() const;

private:
    std::shared_ptr<IAdErrorClient> client_;
};

class LoadAdError : public AdError {
public:
    LoadAdError() = default;
    explicit LoadAdError(std::shared_ptr<ILoadAdErrorClient> client)
        : AdError(client), client_(std::move(client)) {}

    ResponseInfo GetResponseInfo() const;

private:
    std::shared_ptr<ILoadAdErrorClient> client_;
};

// An error that comes from this side of the platform: a code and two texts, without cause or response.
std::shared_ptr<ILoadAdErrorClient> MakeAdErrorClient(int code, std::string domain, std::string message);
