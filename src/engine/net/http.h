#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http_limits.h"
#include "engine/routine/threads.h"

// Sent URL-encoded, or in parts when it has a file.
struct HttpForm {
    struct File {
        std::string field;
        std::string fileName;
        std::string content;
        std::string mimeType = "application/octet-stream";
    };
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<File> files;
};

// A GET, unless it has a body or a form to POST. Only http and https are spoken, also after a redirect.
struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent as it stands; its type is a URL-encoded form unless a header says otherwise.
    std::optional<std::string> body;
    std::optional<HttpForm> form;
    std::size_t maxResponseBytes = 16 << 20;
};

struct HttpResponse {
    // A protocol error is an HTTP error status.
    enum class Result { Success, ConnectionError, ProtocolError, DataProcessingError };

    Result result = Result::ConnectionError;
    int status = 0;
    // Safe to log: it never quotes the address, which may carry a key.
    std::string error;
    std::string body;

    bool Succeeded() const { return result == Result::Success; }
};

namespace Http {

// Blocks, so it is for workers. Gives up as a phone's client does, on the engine's limits, with a connection
// error that it also logs as a warning; returns at once when stopped or at the engine's exit.
HttpResponse Send(const HttpRequest& request, std::stop_token stop = {});

// For the engine.
void Open(const HttpLimits& limits);
void AbortAll();

}  // namespace Http

// A request under way in the background, aborted when this goes. In a routine:
//     HttpCall call({.url = url});
//     co_await Until([&] { return call.IsDone(); });
class HttpCall {
public:
    // `then` runs on the worker once the response is in, before the call is done, for work that no frame
    // should wait for. It may take the body.
    explicit HttpCall(HttpRequest request, std::function<void(HttpResponse&)> then = nullptr);
    ~HttpCall() { stop_.request_stop(); }

    bool IsDone() const { return done_; }
    // Only once it is done.
    const HttpResponse& Response() const { return response_; }

private:
    HttpResponse response_;
    std::atomic<bool> done_ = false;
    std::stop_source stop_;
    Worker worker_;  // last, so that it is joined first
};
