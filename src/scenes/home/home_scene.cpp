/*
 * Builds the home menu, the theme picker and a tutorial popup as trees of nodes, and registers
 * their builders by name. A screen's builder first adds the game component to the root, then makes
 * the widgets and stores them in its fields or binds their clicks to its methods. Mascots on all
 * three screens come through MascotOf from one table of ready-made mixes. The home scene itself is
 * just a frame that is given HomeMenu.
 */
#include "scenes/home/home_scene.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "game/config/data_mix.h"
#include "game/home/btn_mode_game.h"
#include "game/home/home_menu.h"
#include "game/home/mixbeat_tut.h"
#include "game/home/random_character_home.h"
#include "game/home/select_mix_monter.h"
#include "game/start/scene_load_manager.h"
#include "scenes/ads/promotion.h"
#include "scenes/common/dancers.h"
#include "scenes/common/flourish.h"
#include "scenes/common/scene_frame.h"
#include "scenes/common/widgets.h"

namespace {

using theme::kBeatSeconds;
using ui::Tone;

// The band stands on the backdrop's floor, which is tied to the middle of the screen. The logo has what is
// left above it, and the menu what is left below.
constexpr float kBandTop = 400;
// Heights are measured upwards from the middle, so the band takes 400 above it and 262 below, 662
// in all.
constexpr float kBandBottom = -262;

constexpr float kCardPitch = 322;

// Each theme is shown off by the first of its ready-made mixes.
TypeMixModel MascotOf(StateGame theme) {
    // The table is held by value for the search, and the mascot is returned by value, so nothing
    // points into it afterwards.
    const auto themes = Resources::Load<std::vector<DataMixTrending>>("dataMixTrending");
    const auto found = std::ranges::find(themes, theme, &DataMixTrending::stateSelect);
    // A theme that is not in the table gets a default TypeMixModel. One that is found must have at
    // least one mix, as at(0) takes the first.
    return found == themes.end() ? TypeMixModel() : found->datamixtrending.at(0).listInfoMixTrending;
}

// Anchors tie the zone's corners to points of the root, and offsets move them from there in units,
// so the zone stretches with the window while its margins stay fixed.
ui::Node AddZone(ui::Node root, std::string name, Rect anchors, Rect offsets) {
    const ui::Node zone = root.AddChild(std::move(name));
    zone.GetTransform().SetAnchors(anchors.min, anchors.max);
    zone.GetTransform().SetOffsets(offsets.min, offsets.max);
    return zone;
}

void AddBand(ui::Node root) {
    ui::Spin(root.AddImage("rays", "ui/rays").Tint(kWhite.WithAlpha(0.4f)).Scale(0.85f).At(0, 130));
    ui::AddCastDancer(root, "keeva", 0.36f).At(-385, -205);
    ui::AddCastDancer(root, "strummel", 0.36f).At(385, -205);
    root.AddImage("podium", "ui/podium_large").Size(500, 175).At(0, -165);

    const ui::Character star = ui::AddMixDancer(root, "star", MascotOf(StateGame::Nomal), 0.6f);
    star.root.At(0, -150);
    auto& wardrobe = star.root.Add<RanDomCharacterHome>();
    // The wardrobe refers to the star's own parts, so what it changes shows on the dancer built
    // here.
    for (BodyPart* part : star.parts.All()) wardrobe.lsbodyRandom.emplace_back(part);
}

void AddLogo(ui::Node root) {
    // The upper half of the root, less 400 below and 110 above. On a root 1920 high that leaves
    // 960 - 400 - 110 = 450, so the 544 high logo is scaled to about 0.83, if the width allows.
    const ui::Node zone = AddZone(root, "logoZone", {ui::kLeft, ui::kTopRight}, {{0, kBandTop}, {0, -110}});
    ui::Bob(
        ui::Sway(ui::AddFitted(zone, "logoFit", {1040, 544}, 0.94f).AddImage("logo", "ui/logo"), 1.2f, 4.8f),
        9);
}

void AddMenu(ui::Node root, HomeMenu& screen) {
    const ui::Node zone = AddZone(root, "menuZone", {ui::kBottomLeft, ui::kRight}, {{}, {0, kBandBottom}});
    // The safe area lies inside the zone, so a banner shrinks the menu and leaves the band alone.
    // At the full scale of 1.03 the menu is 628 high.
    const ui::Node menu = ui::AddFitted(ui::AddSafeArea(zone), "menu", {1040, 610}, 1.03f);

    // Mix and Spooky, 495 wide at -255 and 255, leave 15 between them and span 1005, the width of
    // Mix Beat below.
    const auto addMain = [&](const char* name, Tone tone, const char* icon, const char* text, Vec2 place,
                             float width) {
        const ui::Node button =
            ui::AddButton(menu, name, tone, icon, text, {width, 200}).At(place.x, place.y);
        ui::Sway(*button->Find("icon"), 8, 2 * kBeatSeconds, place.x > 0 ? 0.5f : 0);
        return button;
    };
    screen.btnMixNomal = addMain("btnMixNomal", Tone::Green, "icons/mix", "Mix", {-255, 196}, 495);
    screen.btnMixHorror =
        addMain("btnMixHorror", Tone::Purple, "icons/mix_spooky", "Spooky", {255, 196}, 495);
    screen.btnMixBeat = addMain("btnMixBeat", Tone::Pink, "icons/stage", "Mix Beat", {0, -12}, 1005);

    // These get their click handler here, as a pointer to a HomeMenu method, and are not kept in a
    // field. Three of 327, 339 apart, leave gaps of 12 and again span 1005.
    const auto addDirect = [&](const char* name, Tone tone, const char* icon, const char* text, float x,
                               void (HomeMenu::*enter)()) {
        const ui::Node button = ui::AddButton(menu, name, tone, icon, text, {327, 150}).At(x, -198);
        button->Find("label")->Get<Label>()->style.size = 44;
        button.Get<Button>().onClick.Add(&screen, enter);
    };
    addDirect("btnBeatNormal", Tone::Blue, "icons/music_on", "Beat", -339, &HomeMenu::PlayGameBtnClickAction);
    addDirect("btnBeatHorror", Tone::Teal, "icons/mix_spooky", "Spooky\nBeat", 0,
              &HomeMenu::PlayGameBeatHorrorBtnClick);
    addDirect("btnGuessVoice", Tone::Orange, "icons/quiz_voice", "Guess", 339,
              &HomeMenu::PlayGameGuessVoiceBtnClickAction);
}

void BuildHomeMenu(ui::Node root) {
    auto& screen = root.Add<HomeMenu>();
    ui::AddBackdrop(root, "home");
    AddBand(root);
    AddLogo(root);
    AddMenu(root, screen);

    const ui::Node gift = ui::AddRoundButton(root, "btnDailyReward", Tone::Yellow, "icons/gift");
    screen.btnDailyReward = gift.At(ui::kTopLeft, theme::kCornerInset, -theme::kCornerInset);
    ui::Pulse(ui::Sway(*gift->Find("icon"), 10, kBeatSeconds * 2), 0.15f, kBeatSeconds);
    screen.settingBtn = ui::AddSettingsButton(root, "settingBtn");
    // Added last, so it lies over the whole menu. While shown it takes the touches meant for the
    // buttons; it starts hidden, or none of them could be pressed.
    screen.blockClickObj = root.AddPanel("blockClickObj").Touchable().Hidden();
}

void BuildThemeCard(ui::Node slot, const DataCreateModeGameNew& mode) {
    const ui::Node picture = ui::MakeButton(slot.AddImage("btnOpenMode", mode.icon));
    auto& card = picture.Add<BtnModeGame>();
    card.stateGame = mode.stateGame;
    // One node is both the button and the image, so both fields are set from it.
    card.btnOpenMode = picture;
    card.imgIconGame = picture;
    ui::AddMixDancer(picture, "mascot", MascotOf(mode.stateGame), 0.32f).root.At(-310, -120);
    card.txtNameGame = ui::AddTitle(picture, "txtNameGame", mode.name, 96).Size(440, 150).At(50, 4);
    card.btnPlay = ui::AddRoundButton(picture, "btnPlay", Tone::Green, "icons/play").At(360, 0);
}

void BuildSelectMixMonter(ui::Node root) {
    auto& screen = root.Add<SelectMixMonter>();
    ui::AddBackdrop(root, "splash");

    const auto modes = Resources::Load<DataCreateModeGame>("DataCreateModeGame").dataCreateModeGameNew;
    const ui::Node area = ui::AddSafeArea(root);
    // The ad slot comes first because its height pushes the cards down, on top of the top bar's.
    const float adHeight = AddImmersiveSlot(area);
    const ui::Node zone =
        area.AddPanel("cardZone").Stretch({0, theme::kTopBarHeight + adHeight, 0, theme::kGap});
    // The height grows with the number of themes: three need 966. More themes therefore give
    // smaller cards, not a longer page.
    const ui::Node cards = ui::AddFitted(zone, "cards", {1000, kCardPitch * modes.size()}, 1.06f);
    for (float row = 0; const DataCreateModeGameNew& mode : modes) {
        const ui::Node slot = cards.AddChild(mode.name).At(ui::kTop, 0, -kCardPitch * (row + 0.5f));
        // `row` goes up here, after the slot's place has used it. The first card is centred 161
        // below the top with no delay, the second 483 below with 0.04.
        BuildThemeCard(ui::BounceIn(slot, 0.04f * row++), mode);
    }

    screen.txtModeGame = ui::AddCaption(root, "txtModeGame", "Pick a World");
    screen.btnHome = ui::AddHomeButton(root, "btnHome");
    screen.btnSetting = ui::AddSettingsButton(root, "btnSetting");
}

void BuildMixTutorial(ui::Node root) {
    auto& popup = root.Add<MixbeatTut>();
    const ui::Node card = ui::BuildPlainPopup(root, "Your Band", {900, 1080}).card;
    ui::AddMixDancer(card, "mascot", MascotOf(StateGame::Nomal), 0.36f).root.At(-230, 85);
    card.AddImage("arrow", "icons/next").Tint(theme::kYellow).At(0, 230);
    ui::Sway(card.AddImage("stage", "icons/stage").At(230, 230));
    ui::AddText(card, "message", "Make a Bopplet first,\nthen put it on the stage!")
        .Size(760, 140)
        .At(0, -10);

    const Vec2 size{620, 160};
    // The pulse is on a parent node, so its scaling and the button's own give under the finger do
    // not overwrite each other.
    popup.btnMixMonter = ui::AddButton(ui::Pulse(card.AddChild("mix").At(0, -185), 0.04f), "btnMixMonter",
                                       Tone::Green, "icons/mix", "Make One", size);
    popup.btnUnlock =
        ui::AddButton(card, "btnUnlock", Tone::Yellow, "icons/ad", "Open Now", size).At(0, -365);
    // The close button also answers the back key, so both ways out end in Pop.
    ui::AddCloseButton(card, "btnClose").Get<Button>().onClick.Add(&popup, &MixbeatTut::Pop);
}

void BuildHomeScene(ui::Node root) {
    AddSceneFrame(root, {eUIName::HomeMenu});
}

}  // namespace

void RegisterHomeScene() {
    Scenes::Register(SceneLoadManager::nameSceneHome, BuildHomeScene);
    RegisterScreen(eUIName::HomeMenu, BuildHomeMenu);
    RegisterScreen(eUIName::SelectMixMonter, BuildSelectMixMonter);
    RegisterScreen(eUIName::MixTutorial, BuildMixTutorial);
}
