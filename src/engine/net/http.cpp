/*
 * Runs one HTTP request on the calling thread through libcurl and sorts its outcome into an
 * HttpResponse. Http::Send checks the network and the headers, then builds a Transfer, whose
 * constructor sets the options and whose Run drives the request until it ends or is stopped. A run
 * heeds two stop signals: the caller's token and the shared engineExit, which AbortAll sets.
 * HttpCall does the same on its own worker. Http::Open writes the shared limits and engineExit
 * without a lock, so it must not overlap with a Send.
 */
#include "engine/net/http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/url.h"

namespace {

using Result = HttpResponse::Result;

// A stop source cannot be un-stopped: after AbortAll a new transfer ends before its first step,
// until Open puts a fresh source here.
std::stop_source engineExit;
HttpLimits limits;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

HttpResponse Failure(Result result, std::string error) {
    return {.result = result, .error = std::move(error)};
}

// Only the first pair finds the text empty, as each adds at least "=": a=1 and b=2 give a=1&b=2.
std::string UrlEncoded(const HttpForm& form) {
    std::string text;
    for (const auto& [name, value] : form.fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return text;
}

// A line break would end the header early, and what follows it would go out as further headers or
// as the body.
bool HasLineBreak(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if ((name + value).find_first_of("\r\n") != std::string::npos) return true;
    }
    return false;
}

class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : maxBytes_(request.maxResponseBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 32L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a name look-up
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Zero would not mean at once: libcurl then falls back on its own default of 300 s, and a
        // stall time of zero switches that check off.
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connect.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, HttpLimits::kStalledBytesPerSecond);
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall.count()));
        Set(CURLOPT_SOCKOPTFUNCTION, &Transfer::Connecting);
        Set(CURLOPT_SOCKOPTDATA, this);
        Set(CURLOPT_PREREQFUNCTION, &Transfer::Connected);
        Set(CURLOPT_PREREQDATA, this);
        for (const auto& [name, value] : request.headers) {
            // Appending returns the head of the same list, so it is released first: a reset while
            // still holding it would free the list just extended.
            headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());

        // A form wins over a body when both are set.
        if (request.form && !request.form->files.empty()) {
            PostParts(*request.form);
        } else if (request.form || request.body) {
            PostText(request.form ? UrlEncoded(*request.form) : *request.body);
        }
    }

    HttpResponse Run(const std::stop_token& stop) {
        const std::stop_token exit = engineExit.get_token();
        // Runs on the thread that asks for the stop. Waking is the one call on a multi handle that
        // libcurl allows from another thread during a poll.
        const auto wake = [this] { curl_multi_wakeup(multi_.get()); };
        const std::stop_callback onStop(stop, wake);
        const std::stop_callback onExit(exit, wake);

        curl_multi_add_handle(multi_.get(), easy_.get());
        for (int running = 1; running > 0 && !stop.stop_requested() && !exit.stop_requested();) {
            if (curl_multi_perform(multi_.get(), &running) != CURLM_OK) break;
            // A wake-up that comes between the loop's check and this poll is not lost: it makes
            // the poll return at once. Otherwise it waits for traffic, for a second at most.
            if (running > 0) curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
        }
        int queued = 0;
        // There is no message when the loop was left early. A request that finished just as the
        // stop came still delivers its answer.
        const CURLMsg* done = curl_multi_info_read(multi_.get(), &queued);
        HttpResponse response =
            done ? Conclude(done->data.result) : Failure(Result::ConnectionError, "Request aborted");
        // Only after Conclude, since removing the handle invalidates the message that done points
        // to.
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return response;
    }

private:
    // The value goes through C varargs unconverted, so its type must be exactly what the option
    // expects, hence 1L and the casts to long.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void PostText(const std::string& text) {
        // The size has to be set before the copy: without it libcurl would copy only up to the
        // first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(text.size()));
        Set(CURLOPT_COPYPOSTFIELDS, text.c_str());
    }

    void PostParts(const HttpForm& form) {
        parts_.reset(curl_mime_init(easy_.get()));
        const auto add = [this](const std::string& name, const std::string& content) {
            curl_mimepart* part = curl_mime_addpart(parts_.get());
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, content.data(), content.size());
            return part;
        };
        for (const auto& [name, value] : form.fields) add(name, value);
        for (const HttpForm::File& file : form.files) {
            curl_mimepart* part = add(file.field, file.content);
            curl_mime_filename(part, file.fileName.c_str());
            curl_mime_type(part, file.mimeType.c_str());
        }
        Set(CURLOPT_MIMEPOST, parts_.get());
    }

    // For each new connection, a redirect's too. A time-out before the request is sent is one of connecting.
    static int Connecting(void* self, curl_socket_t, curlsocktype purpose) {
        if (purpose == CURLSOCKTYPE_IPCXN) static_cast<Transfer*>(self)->connected_ = false;
        return CURL_SOCKOPT_OK;
    }

    // Called once the connection and its handshake are done, just before the request goes out, so
    // connected_ tells TimedOut which limit was hit.
    static int Connected(void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->connected_ = true;
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With a maximum of 16 and 10 bytes held, 6 more are taken and 7 end the transfer with the
        // write error that Conclude reports as too large.
        if (transfer.body_.size() + count > transfer.maxBytes_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    HttpResponse Conclude(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return Failure(Result::DataProcessingError, "The answer is too large");
        if (code == CURLE_OPERATION_TIMEDOUT) return TimedOut();
        if (code != CURLE_OK) return Failure(Result::ConnectionError, curl_easy_strerror(code));

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // 399 still succeeds and 400 is a protocol error. Both keep status and body, while the
        // other failures leave them at 0 and empty.
        HttpResponse response = status < 400
                                    ? HttpResponse{.result = Result::Success}
                                    : Failure(Result::ProtocolError, fmt::format("Status {}", status));
        response.status = static_cast<int>(status);
        response.body = std::move(body_);
        return response;
    }

    HttpResponse TimedOut() {
        const std::string error =
            connected_ ? fmt::format("Timed out: the answer stalled under {} bytes a second for {} s",
                                     HttpLimits::kStalledBytesPerSecond, limits.stall.count())
                       : fmt::format("Timed out: no connection within {} s", limits.connect.count());
        Log::Warning("A request to {} gave up. {}", Host(), error);
        return Failure(Result::ConnectionError, error);
    }

    // The host alone, for the rest of the address may carry a key.
    std::string Host() {
        const char* url = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
        const Owned<CURLU, curl_url_cleanup> parts{curl_url()};
        char* host = nullptr;
        if (!url || curl_url_set(parts.get(), CURLUPART_URL, url, 0) != CURLUE_OK ||
            curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
            return "a server";
        // libcurl allocates the host's text for the caller to free; the returned string is copied
        // from it before that happens.
        const Owned<char, curl_free> owned{host};
        return host;
    }

    std::size_t maxBytes_;
    bool connected_ = false;
    std::string body_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<curl_mime, curl_mime_free> parts_;
    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    // Declared last, so destroyed first: the handle points into the headers and parts, which must
    // outlive it.
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

}  // namespace

HttpResponse Http::Send(const HttpRequest& request, std::stop_token stop) {
    if (!Device::NetworkReachable()) return Failure(Result::ConnectionError, "The network is unreachable");
    if (HasLineBreak(request)) return Failure(Result::ConnectionError, "A header holds a line break");

    // Left until now because it takes milliseconds that most starts never need.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The start-up runs once, even with several threads here, and its result is kept: a failure
    // fails every later Send too.
    if (started != CURLE_OK) return Failure(Result::ConnectionError, curl_easy_strerror(started));
    return Transfer(request).Run(stop);
}

void Http::Open(const HttpLimits& limits) {
    engineExit = {};
    ::limits = limits;
}

void Http::AbortAll() {
    engineExit.request_stop();
}

HttpCall::HttpCall(HttpRequest request, std::function<void(HttpResponse&)> then) {
    // `then` is also called for a failed or aborted request, so it has to look at the result.
    worker_.Post([this, request = std::move(request), then = std::move(then)] {
        response_ = Http::Send(request, stop_.get_token());
        if (then) then(response_);
        // Set last: whoever sees it true also sees the finished response, which the worker no
        // longer touches.
        done_ = true;
    });
}
