/*
 * Builds the lower part of the beat scene: two sideways lists of mix cards, the tabs above them,
 * and the help and new-mix buttons. AddMixTray makes the lists first, since each tab is handed its
 * list, then passes the lists, the card template and the buttons to the menu. BuildCard is the
 * recipe that the template runs for a card, and wires one character into both the card's
 * controller and its drag controller. The tabs are linked to each other before the custom one is
 * opened from code.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/event_trigger.h"
#include "game/beat/btn_click_game_beat.h"
#include "game/beat/drag_beat_item_controller.h"
#include "game/beat/game_beat_menu.h"
#include "scenes/beat/beat_pieces.h"
#include "scenes/common/character.h"
#include "scenes/common/widgets.h"

namespace beat {
namespace {

using BoppletBeat::SelectBeatItemUIController;

// Four and a half fit across a phone, which shows that the list goes on.
constexpr Vec2 kCardSize{212, 248};
constexpr float kTabWidth = 384;

// A tap does not play a card, so its character hops, the way that it wants to be dragged.
void HopOnTap(ui::Node card, Transform& character) {
    // The resting place is read here, not at the tap, so the character must already stand where it
    // belongs. A tap in the middle of a hop thus starts again from the same spot and the character
    // cannot creep upwards.
    card.Add<EventTrigger>().onPointerClick.Add(
        character, [&character, rest = character.AnchoredPosition()](const PointerEvent&) {
            character.SetAnchoredPosition(rest);
            // Four yoyo loops are up, down, up, down: two hops in 4 * 0.14 = 0.56 seconds, ending
            // at rest. An odd number would leave the character 36 units too high.
            Tweens::MoveAnchoredY(character, rest.y + 36, 0.14f)
                .SetEase(Ease::OutQuad)
                .SetLoops(4, LoopType::Yoyo);
        });
}

// There may be a thousand: nothing on a card has work to do each frame.
void BuildCard(ui::Node root) {
    root.Add<Image>(Sprite::Load("ui/card_mix")).raycastTarget = true;
    auto& card = root.Add<SelectBeatItemUIController>();
    auto& drag = root.Add<BoppletBeat::DragBeatItemController>();
    drag.selectBeatItemUIController = card;

    // The character leaves in a glow, and its card stays behind.
    const ui::Node glow = root.AddImage("rectrans", "ui/glow").Size(kCardSize - Vec2{20, 20});
    drag.rectrans = glow;
    drag.bgImage = glow;
    // Drawn at 0.23, the character is about 129 x 189 units. With its feet 88 below the middle it
    // fits inside the glow, which is 192 x 228.
    const ui::Character mix =
        ui::AddCharacter(glow, "mix", 0.23f, SelectBeatItemUIController::kOffsetDivisor);
    HopOnTap(root, mix.root.At(0, -88).GetTransform());
    card.Head = mix.parts.Head;
    card.Eye = mix.parts.eyea;
    card.Mouth = mix.parts.Mouth;
    card.HeadPhone = mix.parts.HeadPhone;
    card.Body = mix.parts.Body;

    // Belongs to the card and not to the glow, so it stays when the glow is dragged away. It
    // starts hidden.
    const ui::Node onStage = ui::AddCard(root, "objOff", "ui/card_dim", kCardSize).Hidden();
    onStage.AddImage("tick", "icons/tick").Size(84, 84).At(ui::kTopRight, -48, -48);
    card.objOff = onStage;
}

struct CardList {
    ui::Node scroll;
    ui::Node list;
};

// It scrolls sideways, so that a drag towards the stage belongs to the card.
CardList AddList(ui::Node panel, std::string name) {
    const ui::Node scroll = ui::AddCardScroll(panel, kCardSize, 1, 2);
    return {scroll, ui::AddCardList(scroll, std::move(name), kCardSize, 1)};
}

// A lower `lift` sinks the icon and the label together. The label's top and bottom insets always
// add up to 44, so it moves without changing its height: -2 gives 22 and 22, -10 gives 30 and 14.
ui::Node AddTabLook(ui::Node tab, std::string name, std::string_view sprite, std::string_view icon,
                    const std::string& title, float lift) {
    const ui::Node look = tab.AddImage(std::move(name), sprite).Stretch();
    look.AddImage("icon", icon).Size(72, 72).At(ui::kLeft, 70, lift);
    ui::AddTitle(look, "label", title, 54).Stretch({112, 20 - lift, 28, 24 + lift});
    return look;
}

btnClickGameBeat& AddTab(ui::Node panel, const std::string& title, std::string_view icon, ui::Node list,
                         bool isTrending) {
    const ui::Node button = ui::MakeButton(panel.AddChild("btn" + title).Size(kTabWidth, kTabHeight));
    // The two tabs meet at the middle of the screen, with their centres 192 units to either side.
    // Their lowest 14 units reach below the top of the tray, which hides the seam.
    button.At(ui::kBottom, (isTrending ? 1 : -1) * kTabWidth / 2, kTrayHeight + kTabHeight / 2 - 14);
    // The press scales a button about its pivot, so a pressed tab keeps its foot on the tray.
    button.Pivot(ui::kBottom);

    auto& tab = button.Add<btnClickGameBeat>();
    tab.btnClick = button;
    tab.objOn = AddTabLook(button, "objOn", "ui/tab_on", icon, title, -2);
    tab.objOff = AddTabLook(button, "objOff", "ui/tab_off", icon, title, -10);
    // The custom tab gets its own list's parent here too, despite the field's name.
    tab.objTrending = list->Parent();
    tab.isTrending = isTrending;
    return tab;
}

}  // namespace

void AddMixTray(ui::Node panel, GameBeatMenu& menu) {
    // Added before the tray, so that the tray is drawn over the feet of the tabs.
    const ui::Node tabs = panel.AddPanel("tabs");
    ui::AddTray(panel, kTrayHeight, IsSpooky());

    const auto [savedScroll, saved] = AddList(panel, "posSpawnSelectBeatItem");
    const ui::Node featured = AddList(panel, "posSpawnSelectBeatItemTrending").list;
    // AddCardScroll calls both of them "scroll"; this tells the saved one apart.
    savedScroll->SetName("savedCardsScroll");
    menu.savedCardsScroll = savedScroll;
    menu.posSpawnSelectBeatItem = saved;
    menu.posSpawnSelectBeatItemTrending = featured;
    menu.gridLayoutGroup = saved;
    menu.selectBeatItemUIControllerTemplate = Template("card", BuildCard);

    btnClickGameBeat& custom = AddTab(tabs, "Custom", "icons/custom", saved, false);
    btnClickGameBeat& trending = AddTab(tabs, "Trending", "icons/trending", featured, true);
    custom.btnTrending = trending;
    trending.btnCustom = custom;
    custom.OnClickCustom();

    constexpr float kSide = 132;
    // The middle of a corner button: 132 / 2 + 14 = 80 units from the side, with its lower edge
    // level with the top of the tray.
    constexpr Vec2 kCorner{kSide / 2 + 14, kTrayHeight + kSide / 2};
    const ui::Node help = ui::AddRoundButton(tabs, "btnTutorial", ui::Tone::Teal, "icons/help", kSide);
    menu.btnTutorial = menu.howToPlaybtn = help.At(ui::kBottomLeft, kCorner.x, kCorner.y);
    const ui::Node newMix = ui::AddRoundButton(tabs, "btnChangeScene", ui::Tone::Green, "icons/mix", kSide);
    newMix.At(ui::kBottomRight, -kCorner.x, kCorner.y);
    newMix.Get<Button>().onClick.Add(&menu, &GameBeatMenu::OnclickbtnChangeScene);
}

}  // namespace beat
