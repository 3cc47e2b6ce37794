#pragma once

#include <memory>
#include <string>

#include "engine/scene/signal.h"

// Yandex Mobile Ads, as far as app-open ads go. Its events come on the main thread.

class YandexAppOpenAd {
public:
    virtual ~YandexAppOpenAd() = default;

    virtual void Show() = 0;
    // No event follows.
    virtual void Destroy() = 0;

    Signal<> clicked;
    Signal<> shown;
    Signal<> failedToShow;
    Signal<> dismissed;
    // With the impression's raw data: JSON, or nothing.
    Signal<const std::string&> impression;
};

struct YandexAdRequestConfiguration {
    std::string adUnitId;
};

class YandexAppOpenAdLoader {
public:
    virtual ~YandexAppOpenAdLoader() = default;

    virtual void LoadAd(const YandexAdRequestConfiguration& configuration) = 0;

    Signal<std::shared_ptr<YandexAppOpenAd>> loaded;
    // With a message.
    Signal<const std::string&> failedToLoad;
};

class YandexService {
public:
    virtual ~YandexService() = default;

    virtual std::shared_ptr<YandexAppOpenAdLoader> CreateAppOpenAdLoader() = 0;
    // Calls whenever the app goes to the background or returns, for as long as the owner lives.
    virtual void ObserveAppState(const Referable& owner, std::function<void(bool inBackground)> changed) = 0;
};
