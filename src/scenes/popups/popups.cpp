/*
 * Builds the daily gifts, the settings and the rating popup, and registers a builder for each
 * under its UI name. A builder gets an empty root, adds the game component to it, lays out the
 * card and stores the nodes in the component's fields. Pictures and texts that depend on the
 * player's state start empty or hidden here. The helpers for a day's cell and a settings row keep
 * repeated parts alike.
 */
#include "scenes/popups/popups.h"

#include "game/popups/daily_reward.h"
#include "game/popups/rate_popup.h"
#include "game/popups/setting_popup.h"
#include "kit/audio/audio_manager.h"
#include "scenes/common/flourish.h"
#include "scenes/common/scene_frame.h"
#include "scenes/common/widgets.h"

namespace {

using ui::Tone;

constexpr int kDays = 7;
constexpr int kDaysInRow = 3;
constexpr Vec2 kCell{264, 280};

ItemDaily& AddDay(ui::Node card, int day) {
    // The last gift has a row to itself.
    const bool last = day == kDays - 1;
    // The pitch is the cell plus a gap of 14, so 278 by 294.
    const Vec2 pitch = kCell + Vec2{14, 14};
    const ui::Node cell =
        ui::AddCard(card, "day" + std::to_string(day + 1), last ? "ui/card_item_selected" : "ui/card_item",
                    {last ? kCell.x + 2 * pitch.x : kCell.x, kCell.y});
    // The division by kDaysInRow is between integers and gives the row. Day index 4 has column 1
    // and row 1, so it lies at x 0 and y -604. The last, index 6, lies at y -898 and is 264 + 2 *
    // 278 = 820 wide, just as wide as the three cells above it.
    cell.At(ui::kTop, last ? 0 : (day % kDaysInRow - 1) * pitch.x, -310 - day / kDaysInRow * pitch.y);
    if (last) {
        for (const float side : {-1.f, 1.f})
            ui::Sway(cell.AddImage("gift", "icons/gift").Size(170, 170).At(side * 260, 4), side * 7);
    }

    auto& item = cell.Add<ItemDaily>();
    item.imgItem = cell.AddImage("imgItem", Sprite()).Size(190, 190).Contain().At(0, -18);
    ui::AddText(cell, "dayName", "Day " + std::to_string(day + 1), 42).Font(Typeface::Title).AtTop(56, 18);
    // Added after the picture and the day's name, so the veil pales both, while the tick that
    // follows stays bright on top of it.
    item.panel = cell.AddImage("panel", "ui/card_dim").Stretch().Tint(kWhite.WithAlpha(0.6f)).Hidden();
    item.objTick =
        ui::BounceIn(cell.AddImage("objTick", "icons/tick").Size(130, 130).At(ui::kBottomRight, -72, 80))
            .Hidden();
    return item;
}

void BuildDailyReward(ui::Node root) {
    auto& popup = root.Add<DailyReward>();
    const ui::Node card = ui::BuildPlainPopup(root, "Daily Gifts", {960, 1320}).card;
    // The cells go into the list in day order, so index 0 is Day 1.
    for (int day = 0; day < kDays; ++day) popup.itemdaily.emplace_back(AddDay(card, day));
    popup.btnClaim =
        ui::AddButton(card, "btnClaim", Tone::Green, "icons/gift", "Claim").At(ui::kBottom, 0, 175);
    popup.btnClose = ui::AddCloseButton(card, "btnClose");

    ParticleEffect& confetti = ui::AddBurst(card, "confetti", {});
    ui::Node(confetti.GetObject()).Size(600, 100).At(0, 100);
    confetti.count = 90;
    confetti.direction = {30, 150};
    confetti.speed = {900, 2000};
    confetti.lifetime = {1.2f, 1.9f};
    // The capture refers to the particle component itself, not to the local name, so it stays
    // valid after this builder returns. The component is also passed to Add as the listener's
    // owner.
    popup.btnClaim->onClick.Add(confetti, [&confetti] {
        confetti.Play();
        AudioManager::Instance()->Shot(eSoundName::SuccessReward);
    });
}

// The whole row is the button.
void AddSettingRow(ui::Node rows, const std::string& name, std::string text, Ref<Button>& button,
                   Ref<Image>& icon, Ref<Image>& background, Ref<Label>& title) {
    // The references are the popup's own fields, filled in here, so one helper can wire three
    // different settings. In a row 760 wide the icon is centred at 92 and the toggle at 624, and
    // the name has the space from 176 to 490 between them.
    const ui::Node row = ui::MakeButton(ui::AddCard(rows, name + "Btn", "ui/well", {760, 168}));
    button = row;
    icon = row.AddImage(name + "IconImg", Sprite()).Scale(0.86f).At(ui::kLeft, 92, 0);
    ui::AddText(row, "name", std::move(text), 58).Align(TextAlign::Left).Stretch({176, 0, 270, 0});
    const ui::Node toggle = row.AddImage(name + "BgImg", "ui/toggle_on").At(ui::kRight, -136, 0);
    background = toggle;
    title = toggle.AddLabel(name + "TitleTxt", "", 36).Font(Typeface::Title).NoWrap().Stretch({30, 0, 24, 6});
}

void BuildSettings(ui::Node root) {
    const ui::Popup frame = ui::BuildPopup(root, "Settings", {900, 890});
    auto& popup = root.Add<SettingPopup>();
    popup.popupAnimatorController = frame.animator;

    // Three rows of 168 and two gaps of 18 make exactly 540. Another row or a taller one needs a
    // taller column and card.
    const ui::Node rows = frame.card.AddColumn("content").Size(760, 540).At(0, 5).Spacing(18);
    popup.content = rows;
    // Every mode is upright, like Home, so the rows have the same place in all.
    popup.tfHorizontal = frame.card.AddChild("tfHorizontal").At(0, 5);
    AddSettingRow(rows, "music", "Music", popup.musicBtn, popup.musicIconImg, popup.musicBgImg,
                  popup.musicTitleTxt);
    AddSettingRow(rows, "sound", "Sound", popup.soundBtn, popup.soundIconImg, popup.soundBgImg,
                  popup.soundTitleTxt);
    AddSettingRow(rows, "vibration", "Vibration", popup.vibrationBtn, popup.vibrationIconImg,
                  popup.vibrationBgImg, popup.vibrationTitleTxt);
    popup.musicOnSprite = Sprite::Load("icons/music_on");
    popup.musicOffSprite = Sprite::Load("icons/music_off");
    popup.soundOnSprite = Sprite::Load("icons/sound_on");
    popup.soundOffSprite = Sprite::Load("icons/sound_off");
    popup.vibrationOnSprite = Sprite::Load("icons/vibration_on");
    popup.vibrationOffSprite = Sprite::Load("icons/vibration_off");
    popup.bgOnSprite = Sprite::Load("ui/toggle_on");
    popup.bgOffSprite = Sprite::Load("ui/toggle_off");

    popup.versionTxt = ui::AddText(frame.card, "versionTxt", "", theme::kSmallText).AtBottom(60, 92);
    popup.closeBtn = ui::AddCloseButton(frame.card, "closeBtn");
}

void BuildRate(ui::Node root) {
    const ui::Popup frame = ui::BuildPopup(root, "Rate Us", {920, 760});
    auto& popup = root.Add<RatePopup>();
    popup.popupAnimatorController = frame.animator;

    ui::Sway(frame.card.AddImage("face", "reactions/starry").Size(220, 220).At(0, 150));
    ui::AddText(frame.card, "message", "Do you like Bopplet Beat?").Size(760, 80).At(0, -20);

    // The stars are the answer. The first four give the same one, so they make one button.
    constexpr float kPitch = 158;
    // Takes x from the middle of its button, not of the card. The star's index shifts the phase,
    // so the five bob one after another as a wave across both buttons.
    const auto addStar = [](ui::Node button, float x, int star) {
        ui::Bob(button.AddImage("star", "icons/star").Size(146, 146).At(x, 0), 9, 1.2f, -0.12f * (star - 2));
    };
    // Four pitches make 632, centred at -79, so this button reaches from -395 to 237. The fifth
    // starts at 237 and ends at 395, with no dead strip between them.
    const ui::Node four =
        ui::MakeButton(frame.card.AddChild("oneToFourStarBtn").Size(4 * kPitch, 170).At(-kPitch / 2, -170));
    // The offsets -237, -79, 79 and 237 become -316, -158, 0 and 158 on the card. With the fifth
    // star at 316, the whole row is evenly spaced.
    for (int star = 0; star < 4; ++star) addStar(four, (star - 1.5f) * kPitch, star);
    const ui::Node five =
        ui::MakeButton(frame.card.AddChild("fiveStarBtn").Size(kPitch, 170).At(2 * kPitch, -170));
    addStar(five, 0, 4);
    popup.oneToFourStarBtn = four;
    popup.fiveStarBtn = five;
}

}  // namespace

void RegisterPopups() {
    RegisterScreen(eUIName::DailyReward, BuildDailyReward);
    RegisterScreen(eUIName::SettingPopup, BuildSettings);
    RegisterScreen(eUIName::RatePopup, BuildRate);
}
