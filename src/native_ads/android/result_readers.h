/*
 * Wraps Java error and response objects in C++ readers that hold a reference and convert values on
 * request. An error leads to its cause and, for load errors, to a response, which in turn leads to
 * adapter responses and their errors. Absence is handled where one reader makes the next, and by
 * Ask inside ResponseInfoClient.
 */
#pragma once

#include "services/admob_types.h"
#include "services/java_bridge.h"

// These present Java's error and response objects to AdMob's values. Every read asks the Java object.
namespace VSDK::Mediation::AdmobNative::Android {

// The interface is a parameter so that plain errors and load errors share these reads, though they
// implement different interfaces.
template <class Interface>
class ErrorReader : public Interface {
public:
    explicit ErrorReader(JavaObject error) : error_(std::move(error)) {}

    std::string ToString() const override { return error_.Call<std::string>("toString"); }
    int GetCode() const override { return error_.Call<int>("getCode"); }
    std::string GetDomain() const override { return error_.Call<std::string>("getDomain"); }
    std::string GetMessage() const override { return error_.Call<std::string>("getMessage"); }
    std::shared_ptr<IAdErrorClient> GetCause() const override {
        // A cause is wrapped as a plain error even when this object is a load error. It can have a
        // cause of its own, so callers can walk the chain until they get nullptr.
        auto cause = error_.Call<JavaObject>("getCause");
        return cause ? std::make_shared<ErrorReader<IAdErrorClient>>(std::move(cause)) : nullptr;
    }

protected:
    // Protected because LoadAdErrorClient reads the response information from it.
    JavaObject error_;
};

using AdErrorClient = ErrorReader<IAdErrorClient>;

class LoadAdErrorClient : public ErrorReader<ILoadAdErrorClient> {
public:
    using ErrorReader::ErrorReader;

    std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const override;
};

// Has no null check of its own, unlike ResponseInfoClient. GetLoadedAdapterResponseInfo tests the
// object before it makes one of these.
class AdapterResponseInfoClient : public IAdapterResponseInfoClient {
public:
    explicit AdapterResponseInfoClient(JavaObject response) : response_(std::move(response)) {}

    std::string ToString() const override { return Text("toString"); }
    std::string AdapterClassName() const override { return Text("getAdapterClassName"); }
    std::shared_ptr<IAdErrorClient> AdError() const override;
    std::string AdSourceId() const override { return Text("getAdSourceId"); }
    std::string AdSourceName() const override { return Text("getAdSourceName"); }
    std::string AdSourceInstanceId() const override { return Text("getAdSourceInstanceId"); }
    std::string AdSourceInstanceName() const override { return Text("getAdSourceInstanceName"); }
    TextMap AdUnitMapping() const override;
    std::int64_t LatencyMillis() const override { return response_.Call<std::int64_t>("getLatencyMillis"); }

private:
    std::string Text(const char* method) const { return response_.Call<std::string>(method); }

    JavaObject response_;
};

class ResponseInfoClient : public IResponseInfoClient {
public:
    // Reads the response information of a Java ad or load error, which may have none.
    explicit ResponseInfoClient(const JavaObject& source)
        : info_(source.Call<JavaObject>("getResponseInfo")) {}

    std::string ToString() const override { return Ask<std::string>("toString"); }
    AdapterResponseInfo GetLoadedAdapterResponseInfo() const override;
    std::vector<AdapterResponseInfo> GetAdapterResponses() const override;
    TextMap GetResponseExtras() const override;
    std::string GetMediationAdapterClassName() const override {
        return Ask<std::string>("getMediationAdapterClassName");
    }
    std::string GetResponseId() const override { return Ask<std::string>("getResponseId"); }

private:
    // Without response information this gives the default value of Result, such as an empty string
    // for GetResponseId, so the getters need no check of their own.
    template <class Result>
    Result Ask(const char* method) const {
        return info_ ? info_.Call<Result>(method) : Result();
    }

    // May be null for the whole life of the reader, so read it through Ask.
    JavaObject info_;
};

}  // namespace VSDK::Mediation::AdmobNative::Android
