#pragma once

#include "engine/skeleton/skeleton_view.h"

// A skeleton in the UI: ordered, faded and masked like any other graphic.
class SkeletonGraphic : public SkeletonView {
public:
    explicit SkeletonGraphic(SkeletonDataAsset asset = {}, std::string_view initialSkin = {})
        : SkeletonView(asset, initialSkin) {}
};
