#include "engine/net/http.h"

#include <dlfcn.h>

#include <memory>
#include <mutex>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/platform/url.h"

namespace {

using Result = HttpResponse::Result;

std::stop_source engineExit;

// The library and all that it draws in take longer to load than the start screen takes to draw, and most
// starts send nothing, so it is loaded at the first request.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_mime_type) mime_type;
    decltype(&curl_mime_free) mime_free;
};

// Null, with the reason, when it cannot be loaded or started. Never unloaded.
const Curl* LoadCurl(std::string& error) {
    static std::once_flag once;
    static Curl curl;
    static std::string failure;
    std::call_once(once, [] {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            failure = dlerror();
            return;
        }
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (!function && failure.empty()) failure = fmt::format("libcurl has no {}", name);
        };
        find(curl.global_init, "curl_global_init");
        find(curl.easy_strerror, "curl_easy_strerror");
        find(curl.easy_init, "curl_easy_init");
        find(curl.easy_setopt, "curl_easy_setopt");
        find(curl.easy_getinfo, "curl_easy_getinfo");
        find(curl.easy_cleanup, "curl_easy_cleanup");
        find(curl.multi_init, "curl_multi_init");
        find(curl.multi_add_handle, "curl_multi_add_handle");
        find(curl.multi_perform, "curl_multi_perform");
        find(curl.multi_poll, "curl_multi_poll");
        find(curl.multi_wakeup, "curl_multi_wakeup");
        find(curl.multi_info_read, "curl_multi_info_read");
        find(curl.multi_remove_handle, "curl_multi_remove_handle");
        find(curl.multi_cleanup, "curl_multi_cleanup");
        find(curl.slist_append, "curl_slist_append");
        find(curl.slist_free_all, "curl_slist_free_all");
        find(curl.mime_init, "curl_mime_init");
        find(curl.mime_addpart, "curl_mime_addpart");
        find(curl.mime_name, "curl_mime_name");
        find(curl.mime_data, "curl_mime_data");
        find(curl.mime_filename, "curl_mime_filename");
        find(curl.mime_type, "curl_mime_type");
        find(curl.mime_free, "curl_mime_free");
        if (failure.empty()) {
            if (const CURLcode started = curl.global_init(CURL_GLOBAL_DEFAULT); started != CURLE_OK)
                failure = curl.easy_strerror(started);
        }
    });
    error = failure;
    return failure.empty() ? &curl : nullptr;
}

template <auto Free>
struct Freer {
    const Curl* curl;
    void operator()(auto* handle) const { (curl->*Free)(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

HttpResponse Failure(Result result, std::string error) {
    return {.result = result, .error = std::move(error)};
}

std::string UrlEncoded(const HttpForm& form) {
    std::string text;
    for (const auto& [name, value] : form.fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return text;
}

bool HasLineBreak(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if ((name + value).find_first_of("\r\n") != std::string::npos) return true;
    }
    return false;
}

class Transfer {
public:
    Transfer(const Curl& curl, const HttpRequest& request)
        : curl_(curl), maxBytes_(request.maxResponseBytes) {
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
        for (const auto& [name, value] : request.headers) {
            headers_.reset(curl_.slist_append(headers_.release(), (name + ": " + value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());

        if (request.form && !request.form->files.empty()) {
            PostParts(*request.form);
        } else if (request.form || request.body) {
            PostText(request.form ? UrlEncoded(*request.form) : *request.body);
        }
    }

    HttpResponse Run(const std::stop_token& stop) {
        const std::stop_token exit = engineExit.get_token();
        const auto wake = [this] { curl_.multi_wakeup(multi_.get()); };
        const std::stop_callback onStop(stop, wake);
        const std::stop_callback onExit(exit, wake);

        curl_.multi_add_handle(multi_.get(), easy_.get());
        for (int running = 1; running > 0 && !stop.stop_requested() && !exit.stop_requested();) {
            if (curl_.multi_perform(multi_.get(), &running) != CURLM_OK) break;
            if (running > 0) curl_.multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
        }
        int queued = 0;
        const CURLMsg* done = curl_.multi_info_read(multi_.get(), &queued);
        HttpResponse response =
            done ? Conclude(done->data.result) : Failure(Result::ConnectionError, "Request aborted");
        curl_.multi_remove_handle(multi_.get(), easy_.get());
        return response;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_.easy_setopt(easy_.get(), option, value);
    }

    void PostText(const std::string& text) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(text.size()));
        Set(CURLOPT_COPYPOSTFIELDS, text.c_str());
    }

    void PostParts(const HttpForm& form) {
        parts_.reset(curl_.mime_init(easy_.get()));
        const auto add = [this](const std::string& name, const std::string& content) {
            curl_mimepart* part = curl_.mime_addpart(parts_.get());
            curl_.mime_name(part, name.c_str());
            curl_.mime_data(part, content.data(), content.size());
            return part;
        };
        for (const auto& [name, value] : form.fields) add(name, value);
        for (const HttpForm::File& file : form.files) {
            curl_mimepart* part = add(file.field, file.content);
            curl_.mime_filename(part, file.fileName.c_str());
            curl_.mime_type(part, file.mimeType.c_str());
        }
        Set(CURLOPT_MIMEPOST, parts_.get());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + count > transfer.maxBytes_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    HttpResponse Conclude(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return Failure(Result::DataProcessingError, "The answer is too large");
        if (code != CURLE_OK) return Failure(Result::ConnectionError, curl_.easy_strerror(code));

        long status = 0;
        curl_.easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response = status < 400
                                    ? HttpResponse{.result = Result::Success}
                                    : Failure(Result::ProtocolError, fmt::format("Status {}", status));
        response.status = static_cast<int>(status);
        response.body = std::move(body_);
        return response;
    }

    const Curl& curl_;
    std::size_t maxBytes_;
    std::string body_;
    Owned<curl_slist, &Curl::slist_free_all> headers_{nullptr, {&curl_}};
    Owned<curl_mime, &Curl::mime_free> parts_{nullptr, {&curl_}};
    Owned<CURLM, &Curl::multi_cleanup> multi_{curl_.multi_init(), {&curl_}};
    Owned<CURL, &Curl::easy_cleanup> easy_{curl_.easy_init(), {&curl_}};
};

}  // namespace

HttpResponse Http::Send(const HttpRequest& request, std::stop_token stop) {
    if (!Device::NetworkReachable()) return Failure(Result::ConnectionError, "The network is unreachable");
    if (HasLineBreak(request)) return Failure(Result::ConnectionError, "A header holds a line break");

    std::string error;
    const Curl* curl = LoadCurl(error);
    if (!curl) return Failure(Result::ConnectionError, "HTTP is not available: " + error);
    return Transfer(*curl, request).Run(stop);
}

void Http::Open() {
    engineExit = {};
}

void Http::AbortAll() {
    engineExit.request_stop();
}

HttpCall::HttpCall(HttpRequest request, std::function<void(HttpResponse&)> then) {
    worker_.Post([this, request = std::move(request), then = std::move(then)] {
        response_ = Http::Send(request, stop_.get_token());
        if (then) then(response_);
        done_ = true;
    });
}
