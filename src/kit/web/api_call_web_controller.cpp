#include "kit/web/api_call_web_controller.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/platform/log.h"
#include "engine/platform/screen.h"

namespace APICallWebController {
namespace {

// Without the query, which may carry a key.
std::string_view NameOf(std::string_view uri) {
    uri = uri.substr(0, uri.find('?'));
    return uri.substr(uri.rfind('/') + 1);
}

Routine RequestText(HttpRequest request, TextCallback actionSuccess) {
    const HttpCall call(request);
    co_await Until([&] { return call.IsDone(); });

    const HttpResponse& response = call.Response();
    const std::string_view name = NameOf(request.url);
    if (response.Succeeded()) {
        Log::Info("{}:\nReceived: {}", name, response.body);
    } else if (response.result == HttpResponse::Result::ProtocolError) {
        Log::Error("{}: HTTP Error: {}", name, response.error);
    } else {
        Log::Error("{}: Error: {}", name, response.error);
    }
    actionSuccess(response.Succeeded(), response);
}

}  // namespace

Routine PostRequest(std::string uri, std::string postData, TextCallback actionSuccess) {
    return RequestText({.url = uri, .body = postData}, actionSuccess);
}

Routine PostRequest(std::string uri, HttpForm form, TextCallback actionSuccess) {
    return RequestText({.url = uri, .form = form}, actionSuccess);
}

Routine PostRequest(std::string uri, std::string header, std::string parrams, HttpForm form,
                    TextCallback actionSuccess) {
    return RequestText({.url = uri, .headers = {{header, parrams}}, .form = form}, actionSuccess);
}

Routine GetRequest(std::string uri, std::string header, std::string parrams, TextCallback actionSuccess) {
    return RequestText({.url = uri, .headers = {{header, parrams}}}, actionSuccess);
}

Routine GetRequest(std::string uri, TextCallback actionSuccess) {
    return RequestText({.url = uri}, actionSuccess);
}

Routine GetTexture(std::string url, TextureCallback callbackSuccess, Vec2 shownAt) {
    // At least a pixel to the unit, so that it stays sharp in a window made larger.
    const Vec2 cover = (shownAt == Vec2{} ? Screen::Size() : shownAt) * std::max(1.0f, Screen::PixelScale());
    // Filled on the main thread, and kept by the decoder's answer should this routine end first.
    const auto decoded = std::make_shared<std::optional<Sprite>>();
    const HttpCall call({.url = url}, [decoded, cover](HttpResponse& response) {
        if (!response.Succeeded()) return;
        Sprite::DecodeLater(std::move(response.body), cover,
                            [decoded](Sprite picture) { *decoded = picture; });
    });
    co_await Until([&] { return call.IsDone() && (!call.Response().Succeeded() || decoded->has_value()); });

    const HttpResponse& response = call.Response();
    const Sprite texture = decoded->value_or(Sprite());
    if (!texture) Log::Info("{}", response.Succeeded() ? "The answer is no picture" : response.error);
    callbackSuccess(static_cast<bool>(texture), texture);
}

}  // namespace APICallWebController
