#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "services/admob_types.h"

class Image;

// Fetches one PubScale native ad at a time and draws it in its object's rectangle. Its events come on the
// main thread.
class NativeAdHolder : public Component {
public:
    // A hidden holder shows neither its ad nor its placeholder.
    virtual void DisableAd(bool isHide) = 0;
    virtual void FetchAd() = 0;

    std::string adTag;
    std::optional<float> refreshDelay;
    Ref<Object> adDisplay;
    Ref<Image> adIconImage;
    // Shows until there is an ad. What is in it is the game's.
    Ref<Object> placeholder;

    Signal<> requested;
    Signal<const ResponseInfo&> loaded;
    Signal<> failed;
    Signal<> impression;
    Signal<> clicked;
    Signal<const AdValue&> paid;
};

// PubScale's package, which is made of components. Both calls are for builders.
class PubScaleService {
public:
    virtual ~PubScaleService() = default;

    // The package starts when this object is created. Until then fetches wait.
    virtual void AddHost(Object& object) = 0;
    // With its display and an empty placeholder as children.
    virtual NativeAdHolder& AddHolder(Object& object) = 0;
};
