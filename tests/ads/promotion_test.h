#pragma once

#include "ads_test.h"
#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/url.h"
#include "scenes/ads/promotion.h"
#include "support/loopback_server.h"

// The ad objects with the cross-promotion's beside them, and a server that has one picture.
class PromotionTest : public AdsTest {
protected:
    PromotionTest() {
        server.Serve("/picture", Files::Read(Resources::Path("sprites/promo/snail_rally_icon@0.png")));
        server.Serve("/page", "<html>No picture</html>");
    }

    void BeforeObjects() override { Scenes::KeptRoot().AddChild("Promotion", AddPromotionObjects); }

    // A new canvas in the scene, filled by `build`.
    void Show(const std::function<void(ui::Node)>& build) {
        Spawn([&](ui::Node root) { build(root.AddCanvas("Canvas")); });
        RunFrames(10);
    }

    LoopbackServer server;
};
