/*
 * Builds the Mix screen's controls: the strip of steps at the top and the tray of cards at the
 * foot. Both store their widgets in ModeMixControl, and the strip also fills the lists of
 * CurrentOptionSelect. Steps and card lists follow one order, from head to song. The lists get no
 * cards here; BuildItem describes a card for the template that the screen is given.
 */
#include <array>

#include "engine/ui/scroll_view.h"
#include "game/mix/current_option_select.h"
#include "game/mix/item_select.h"
#include "game/mix/mode_mix_control.h"
#include "kit/widgets/button_scaler.h"
#include "player/game_data.h"
#include "scenes/common/flourish.h"
#include "scenes/common/widgets.h"
#include "scenes/mix/mix_pieces.h"

namespace mix {
namespace {

// Four and a half fit across a phone, which shows that the list goes on.
constexpr Vec2 kCardSize{216, 204};
// Used for the scroll band and for its lists, which must agree. Two rows of 204 above the margin
// of 176 reach 584 of the tray's 660, before any spacing.
constexpr int kRows = 2;

void BuildItem(ui::Node root) {
    ui::BounceIn(root);
    auto& item = root.Add<ItemSelect>();
    // The same picture that the card is made with, so a new card already looks unselected.
    item.Unselect = Sprite::Load("ui/card_item");
    item.spriteSelect = Sprite::Load("ui/card_item_selected");

    const ui::Node card = ui::MakeButton(ui::AddCard(root, "btnSelect", "ui/card_item", kCardSize));
    card.Get<ButtonScaler>().useAudio = false;  // a choice has a sound of its own
    item.btnSelect = card;
    item.imgmain = card.AddImage("imgmain", Sprite()).Size(220, 220).At(0, 8).Scale(0.74f).Contain();

    // A child of the card and as large, so it covers the picture, and its padlock and badge come
    // and go with it. The day text is hidden by itself too: showing the lock does not show it.
    const ui::Node lock = ui::AddCard(card, "objLock", "ui/card_dim", kCardSize).Hidden();
    item.objLock = lock;
    item.imgLock = lock.AddImage("imgLock", "icons/padlock").Size(76, 76).At(ui::kBottomLeft, 52, 56);
    item.txtDay = ui::AddTitle(lock, "txtDay", "", 50).Size(180, 70).At(ui::kBottom, 0, 52).Hidden();
    ui::AddAdBadge(lock).Size(72, 72).At(ui::kTopRight, -42, -40);
}

}  // namespace

void AddProgressStrip(ui::Node panel, ModeMixControl& screen) {
    struct Step {
        std::string icon;
        const char* label;
    };
    // One pass of the loop adds one entry to each list, so an index means the same step in all of
    // them. Reordering the steps changes what every index stands for.
    const std::array<Step, 6> steps{{{"head", "Head"},
                                     {"eyes", "Eyes"},
                                     {"mouth", "Mouth"},
                                     {"body", "Body"},
                                     {"headphones", "Headphones"},
                                     {"song", "Song"}}};
    // The bar is five pitches long, 580, so the first and last of the six steps are centred on its
    // ends. Steps of 100 leave 16 between them.
    constexpr float kPitch = 116;

    const ui::Node bar = ui::AddCard(panel, "currentOptionSelect", "ui/bar", {5 * kPitch, 40});
    auto& strip = bar.At(ui::kTop, 0, -96).Add<CurrentOptionSelect>();
    screen.currentOptionSelect = strip;
    float x = 0;
    for (const auto& [icon, label] : steps) {
        const ui::Node step = ui::AddCard(bar, "step", "ui/step", {100, 100}).At(ui::kLeft, x, 0);
        screen.lsButtonOption.emplace_back(step.Add<Button>());
        // There is room for one name of a size to read, so each comes and goes with its highlight.
        const ui::Node highlight = ui::BounceIn(step.AddChild("objPan"));
        ui::Spin(ui::AddCard(highlight, "sun", "ui/step_current", {134, 134}));
        strip.objPan.push_back(highlight);
        strip.txtCurrent.push_back(
            ui::AddTitle(highlight, "txtCurrent", label, 56).Size(380, 80).At(0, -104));
        // "head" gives "icons/step_head_off". It has to be pushed before the icon is made, which
        // starts with the list's last entry.
        strip.lsSpriteOff.push_back(Sprite::Load("icons/step_" + icon + "_off"));
        strip.lsSpriteOn.push_back(Sprite::Load("icons/step_" + icon + "_on"));
        strip.lsImgOption.push_back(step.AddImage("icon", strip.lsSpriteOff.back()).Size(68, 68).At(0, 2));
        strip.objTick.push_back(
            ui::BounceIn(step.AddImage("objTick", "icons/tick").Size(62, 62).At(22, -22)));
        x += kPitch;
    }
}

void AddItemTray(ui::Node panel, ModeMixControl& screen) {
    // The theme is read once, while building, so it must be chosen before the screen opens.
    ui::AddTray(panel, kTrayHeight, ui::IsSpooky(GameData::stateSelect));

    const ui::Node scroll = ui::AddCardScroll(panel, kCardSize, kRows, 176);
    screen.scroll = scroll;
    // The lists share one scroll view and all start hidden, so that one can be shown at a time.
    const auto list = [&](const char* name) {
        return ui::AddCardList(scroll, name, kCardSize, kRows).Pivot(ui::kCenter).Hidden();
    };
    screen.tfSpawmHead = list("tfSpawmHead");
    screen.tfSpawmEyea = list("tfSpawmEyea");
    screen.tfSpawmMouth = list("tfSpawmMouth");
    screen.tfSpawmBody = list("tfSpawmBody");
    screen.tfSpawmHeadPhone = list("tfSpawmHeadPhone");
    screen.tfSpawmSong = list("tfSpawmSong");
    screen.itemSelect = Template("ItemSelect", BuildItem);

    // Centred 98 above the foot and 152 high, it ends at 174, just under the cards. It cannot be
    // pressed until it is enabled.
    screen.btnNext = ui::AddButton(panel, "btnNext", ui::Tone::Green, "icons/next", "Next", {480, 152})
                         .At(ui::kBottom, 0, 98)
                         .Disabled();
}

}  // namespace mix
