#include "kit/web/api_call_web_controller.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/process_state.h"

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

// Each download holds a thread and a socket until it ends, and a server may be slow to answer or never
// answer: a long list of them at once would leave the game no files of its own to open. The rest wait their
// turn, in the order asked.
constexpr int kPicturesAtOnce = 4;

struct PictureQueue {
    enum class Place { Waiting, Up, GivenUp };
    int running = 0;
    // Those given up while waiting are passed over when their turn comes.
    std::deque<std::shared_ptr<Place>> waiting;
};

std::shared_ptr<PictureQueue> pictureQueue = std::make_shared<PictureQueue>();
const ProcessState::Starter pictureQueueStarts([] { pictureQueue = std::make_shared<PictureQueue>(); });

// A place in the queue, given up when it goes, whether or not its turn has come.
class PictureTurn {
public:
    using Place = PictureQueue::Place;

    PictureTurn() {
        if (queue_->running < kPicturesAtOnce && queue_->waiting.empty()) {
            *place_ = Place::Up;
            ++queue_->running;
        } else {
            queue_->waiting.push_back(place_);
        }
    }
    PictureTurn(const PictureTurn&) = delete;
    PictureTurn& operator=(const PictureTurn&) = delete;
    ~PictureTurn() {
        if (*place_ != Place::Up) {
            *place_ = Place::GivenUp;
            return;
        }
        --queue_->running;
        while (queue_->running < kPicturesAtOnce && !queue_->waiting.empty()) {
            const std::shared_ptr<Place> next = std::move(queue_->waiting.front());
            queue_->waiting.pop_front();
            if (*next == Place::GivenUp) continue;
            *next = Place::Up;
            ++queue_->running;
        }
    }

    bool IsUp() const { return *place_ == Place::Up; }

private:
    // That of the engine that it was asked for in.
    std::shared_ptr<PictureQueue> queue_ = pictureQueue;
    std::shared_ptr<Place> place_ = std::make_shared<Place>(Place::Waiting);
};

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
    // Held until the picture is decoded, so that the bodies waiting for the decoder are as few.
    const PictureTurn turn;
    co_await Until([&] { return turn.IsUp(); });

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
