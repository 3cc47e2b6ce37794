#pragma once

#include "engine/net/http.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/signal.h"

// HTTP requests as routines: nothing is sent until the caller starts one on a component, and nobody is
// called back once that component is switched off. None has a time-out or is retried.
namespace APICallWebController {

// The response is good only during the call.
using TextCallback = Callback<bool, const HttpResponse&>;
// The picture is none when the download failed.
using TextureCallback = Callback<bool, Sprite>;

// `postData` is a form that is already URL-encoded.
Routine PostRequest(std::string uri, std::string postData, TextCallback actionSuccess);
Routine PostRequest(std::string uri, HttpForm form, TextCallback actionSuccess);
// `header` and `parrams` are the name and the value of one request header.
Routine PostRequest(std::string uri, std::string header, std::string parrams, HttpForm form,
                    TextCallback actionSuccess);
Routine GetRequest(std::string uri, std::string header, std::string parrams, TextCallback actionSuccess);
Routine GetRequest(std::string uri, TextCallback actionSuccess);
// Pictures are fetched a few at a time, in the order asked for, each kept at the most that it is drawn at:
// `shownAt`, in world units, or the screen.
Routine GetTexture(std::string url, TextureCallback callbackSuccess, Vec2 shownAt = {});

}  // namespace APICallWebController
