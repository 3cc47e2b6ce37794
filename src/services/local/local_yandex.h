#pragma once

#include "services/yandex_service.h"

// Yandex Mobile Ads, played by test ads.
class LocalYandex final : public YandexService {
public:
    std::shared_ptr<YandexAppOpenAdLoader> CreateAppOpenAdLoader() override;
    void ObserveAppState(const Referable& owner, std::function<void(bool inBackground)> changed) override;
};
