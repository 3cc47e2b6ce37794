#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Label;

// The older promotion, which has a feed of its own: the featured game and two random ones, in three slots.
class MoreGameButton : public Component {
public:
    struct MoreGameInfo {
        std::string bundleID;
        std::string name;
        std::string icon;
        std::string cover;
        REFLECT(bundleID, name, icon, cover)
    };
    struct ConfigData {
        MoreGameInfo featured;
        std::vector<MoreGameInfo> moreGames;
        REFLECT(featured, moreGames)
    };

    static constexpr int kSlots = 3;

    // Takes the feed's address from the settings.
    MoreGameButton();

    void OnPressMoreGameButton(const std::string& androidPackage);

    void OnStart() override;

    std::array<Ref<Image>, kSlots> icons;
    std::array<Ref<Label>, kSlots> names;
    std::array<Ref<Button>, kSlots> buttons;
    std::string urlJson;

private:
    void ReadFeed(const std::string& feed);
    void Fill(int slot, const MoreGameInfo& game);
};
