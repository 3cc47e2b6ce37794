/*
 * A created ad belongs to its caller but reports its earnings through this service, so the service
 * must live for as long as that revenue is wanted. Being Referable lets delayed answers and paid
 * handlers lapse once it is gone. Keys, user id and formats have no effect on the outcome.
 */
#pragma once

#include "services/level_play_service.h"

// LevelPlay, played by test ads. It cannot start without the network.
class LocalLevelPlay final : public LevelPlayService, public Referable {
public:
    void Init(const std::string& appKey, const std::string& userId,
              const std::vector<LevelPlayAdFormat>& legacyAdFormats) override;
    void InitAdQuality(const std::string& appKey, std::shared_ptr<AdQualityInitCallback> callback) override;
    void ValidateIntegration() override {}
    void ShouldTrackNetworkState(bool) override {}
    void OnApplicationPause(bool) override {}

    std::shared_ptr<LevelPlayBannerAd> CreateBannerAd(const std::string& adUnitId,
                                                      const LevelPlayBannerAd::Config& config) override;
    std::shared_ptr<LevelPlayFullScreenAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<LevelPlayFullScreenAd> CreateRewardedAd(const std::string& adUnitId) override;
};
