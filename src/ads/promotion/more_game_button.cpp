/*
 * Fills three promotion slots from a JSON feed whose address comes from the MoreGames resource.
 * OnStart requests the feed, ReadFeed parses it, and Fill sets up one slot at a time, with the
 * icon arriving later than the name and the click handler. If the request fails, or the feed is
 * empty or malformed, the slots stay as they were.
 */
#include "ads/promotion/more_game_button.h"

#include "ads/promotion/promotion_support.h"
#include "core/utility.h"
#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/platform/url.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/web/api_call_web_controller.h"

MoreGameButton::MoreGameButton() : urlJson(Resources::Load<Json>("MoreGames").At("urlJson").AsString()) {}

void MoreGameButton::OnStart() {
    StartRoutine(
        APICallWebController::GetRequest(urlJson, [this](bool success, const HttpResponse& response) {
            if (!success) return Log::Info("Get URL MoreGame is FAIL");
            if (response.body.empty()) return Log::Info("URL MoreGame is NULL");
            ReadFeed(response.body);
        }));
}

void MoreGameButton::ReadFeed(const std::string& feed) {
    ConfigData data;
    try {
        Json::Parse(feed).Read(data);
    } catch (const JsonError& error) {
        return Log::Error("The MoreGame feed is malformed: {}", error.what());
    }
    Fill(0, data.featured);
    if (data.moreGames.empty()) return;
    // Slot 0 is taken, so this covers slots 1 and 2. The picks are independent, so both may land
    // on the same game.
    for (int slot = 1; slot < kSlots; ++slot) Fill(slot, Utility::GetRandom(data.moreGames));
}

void MoreGameButton::Fill(int slot, const MoreGameInfo& game) {
    FetchIcon(*this, game.icon, [this, slot](Sprite icon) {
        icons[slot]->SetSprite(icon);
        icons[slot]->SetEnabled(true);
    });
    // The package id is copied into the handler because the parsed feed is gone once ReadFeed
    // returns.
    buttons[slot]->onClick.Add(*this, [this, package = game.bundleID] { OnPressMoreGameButton(package); });
    names[slot]->SetText(game.name);
}

void MoreGameButton::OnPressMoreGameButton(const std::string& androidPackage) {
    Log::Info("{}", androidPackage);
    OpenUrl("market://details?id=" + EscapeUrl(androidPackage));
}
