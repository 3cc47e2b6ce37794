#pragma once

#include "services/pub_scale_service.h"

// PubScale, played by test ads that lie inside the game's own screens.
class LocalPubScale final : public PubScaleService {
public:
    void AddHost(Object& object) override;
    NativeAdHolder& AddHolder(Object& object) override;
};
