/*
 * Lays out the board that both quiz screens share: the clue window, the bar under it, the answer
 * cards and the row of helps. BuildBoard stores the controls common to both in the QuizGameMenu,
 * and returns the places that a particular quiz fills itself. Heights are given as fractions of
 * the sheet, so the parts spread out when the sheet grows. Two small components animate it each
 * frame: one tips moving cards, the other recolours the countdown.
 */
#include <algorithm>

#include "engine/routine/time.h"
#include "game/quiz/quiz_game_manager.h"
#include "kit/widgets/button_scaler.h"
#include "scenes/common/flourish.h"
#include "scenes/common/widgets.h"
#include "scenes/quiz/quiz_pieces.h"

namespace quiz {
namespace {

using ui::Tone;

constexpr Vec2 kCard{244, 290};
// Leaves gaps of 14 across and 18 down. Four columns take 3 * 258 + 244 = 1018 of the sheet's
// 1060.
constexpr Vec2 kCardPitch{258, 308};
constexpr int kColumns = 4;
constexpr Vec2 kSheet{1060, 1700};
// On a tall screen the sheet grows by up to this much.
constexpr float kSheetGrowth = 440;
// Shared by the row for a quiz's own bar and the countdown timer, which therefore lie in the same
// place.
constexpr float kBarY = 98;

// The anchor that far above the sheet's middle, before it has grown.
constexpr Vec2 Level(float y) {
    // Level(160) is about 0.594. On a sheet grown from 1700 to 2140, that anchor lies about 201
    // above the middle instead of 160.
    return {0.5f, 0.5f + y / kSheet.y};
}

// Tips a card the way it is flying, and lets it swing back.
class Lean : public Component {
public:
    // Starts from the present place, so a card that was moved while disabled does not tip on its
    // first frame.
    void OnEnable() override { lastX_ = GetTransform().AnchoredPosition().x; }
    void OnLateUpdate() override {
        const float x = GetTransform().AnchoredPosition().x;
        // A step of 50 to the right from rest gives -7 degrees. At 60 frames a second the next
        // line keeps 0.85 of it, about -5.95. The clamp matters on frames longer than a ninth of a
        // second, where the factor would turn negative and throw the card to the other side. Other
        // rotations set on this node fade away too.
        const float angle = GetTransform().Rotation() - (x - std::exchange(lastX_, x)) * 0.14f;
        GetTransform().SetRotation(angle * (1 - Clamp01(Time::Delta() * 9)));
    }

private:
    float lastX_ = 0;
};

// Turns the countdown bar from green through yellow to pink as it runs out.
class Urgency : public Component {
public:
    void OnLateUpdate() override {
        Image& bar = *GetObject().Get<Image>();
        // Both limits are strict: a fill of exactly 0.5 is already yellow, and exactly 0.25 is
        // pink. The image must be on the same object as this component.
        bar.SetSprite(bar.FillAmount() > 0.5f ? calm_ : bar.FillAmount() > 0.25f ? hurry_ : late_);
    }

private:
    Sprite calm_ = Sprite::Load("ui/bar_fill_green");
    Sprite hurry_ = Sprite::Load("ui/bar_fill_yellow");
    Sprite late_ = Sprite::Load("ui/bar_fill_pink");
};

AnswerSlotController& AddAnswerCard(ui::Node table, int index) {
    // Columns and rows are counted from the table's middle, and the row comes from an integer
    // division. Index 5 gives -0.5 and -0.5, so x -129 and y -154. The 0.5 centres two rows; a
    // third would hang below them.
    const Vec2 cell{index % kColumns - (kColumns - 1) / 2.f, 0.5f - index / kColumns};
    const ui::Node slot = table.AddChild("answerSlot").Size(kCard);
    slot.At(cell.x * kCardPitch.x, cell.y * kCardPitch.y).Add<Lean>();
    // The slot moves and leans, this node bounces in and the face is pressed. Separate nodes keep
    // these motions from overwriting each other.
    const ui::Node deal = ui::BounceIn(slot.AddPanel("deal"), 0.04f * index);
    const ui::Node face = ui::MakeButton(ui::AddCard(deal, "mainBtn", "ui/card_answer", kCard));
    // An answer has jingles of its own: a click under their first beat, and over the clock, would pass the ceiling.
    face.Get<ButtonScaler>().useAudio = false;

    auto& card = slot.Add<AnswerSlotController>();
    card.MainRect = slot;
    card.mainBtn = face;
    card.mainBtn->disabledTint = theme::kUnusableCardTint;
    card.iconAnswerImg =
        ui::Sway(face.AddImage("iconAnswerImg", Sprite()).Size(216, 216).At(0, 6), 3, 2.4f, 0.37f * index);
    card.dimObj = ui::AddCard(face, "dimObj", "ui/card_dim", kCard).Hidden();
    // One node serves as both the object to show and the image whose sprite is swapped between
    // cross and tick.
    const ui::Node mark = ui::BounceIn(face.AddImage("checkIconObj", "icons/cross").Size(150, 150).Hidden());
    card.checkIconObj = mark;
    card.checkIconImg = mark;
    card.xIconSprite = Sprite::Load("icons/cross");
    card.checkIconSprite = Sprite::Load("icons/tick");
    return card;
}

void AddCountIn(ui::Node frame, QuizGameMenu& screen) {
    const ui::Node count = ui::BounceIn(frame.AddChild("threeTwoOneObj").At(0, -15).Hidden());
    ui::Spin(count.AddImage("rays", "ui/rays").Size(520, 520).Tint(theme::kYellow), -60);
    count.AddImage("rim", "ui/circle").Size(300, 300).Tint(theme::kInk);
    count.AddImage("ring", "ui/circle").Size(280, 280).Tint(theme::kYellow);
    count.AddImage("disc", "ui/circle").Size(240, 240).Tint(theme::kOrange);
    screen.threeTwoOneObj = count;
    screen.threeTwoOneInfoTxt = ui::AddTitle(count, "threeTwoOneInfoTxt", "3", 190).Size(250, 280).At(0, 8);
}

ui::Node AddHelp(ui::Node footer, std::string name, float side, Tone tone, std::string_view icon,
                 std::string text) {
    const ui::Node button = ui::AddButton(footer, std::move(name), tone, icon, std::move(text), {450, 160});
    ui::AddAdBadge(button);
    return button.At(250 * side, 0).Hidden();
}

}  // namespace

ui::Node AddBar(ui::Node holder, std::string name, std::string_view fill, std::string_view icon) {
    // The bar reaches from -370 to 450 and the icon from -456 to -344, so the icon covers the
    // bar's start. The 40 to the right keeps the pair almost centred.
    const ui::Node bar = ui::AddCard(holder, "bar", "ui/bar", {820, 72}).At(40, 0);
    ui::Sway(holder.AddImage("icon", icon).Size(112, 112).At(-400, 6), 9, 1);
    return bar.AddImage(std::move(name), fill).Stretch(12);
}

Board BuildBoard(ui::Node root, QuizGameMenu& screen, std::string_view backdrop, std::string caption,
                 float adRowHeight) {
    ui::AddBackdrop(root, backdrop);
    const ui::Node area = ui::AddSafeArea(root);
    screen.backHomeBtn = ui::AddHomeButton(area, "backHomeBtn");
    screen.settingBtn = ui::AddSettingsButton(area, "settingBtn");
    // Below the top bar a toast would hide the board's top, and the title can spare its place for a while.
    ui::ShowToastsOver(ui::Node(*ui::AddCaption(area, "title", std::move(caption))->Parent()));

    const ui::Node room = area.AddChild("room").Stretch({0, theme::kTopBarHeight, 0, 10});
    const ui::Node fitted = ui::AddFitted(room, "board", kSheet + Vec2{0, adRowHeight}, 1, kSheetGrowth);
    // The ad row is added to the fitted height and taken off again here, so the sheet still
    // measures 1700 before growth and Level holds with or without the row.
    const ui::Node sheet = fitted.AddPanel("sheet").Stretch({0, 0, 0, adRowHeight});
    const ui::Node frame = ui::AddCard(sheet, "frame", "ui/popup", {980, 0});
    // The card's own height of 0 adds nothing to the span of the anchors, so the frame is 620 tall
    // at first and grows with the sheet.
    frame.GetTransform().SetAnchors(Level(160), Level(780));
    const ui::Node countdown = sheet.AddPanel("countdownFillObj").Hidden();
    // The initialisers run in the order written, which must be the order of Board's fields. The
    // overClue node belongs to the hidden countdown, so it shows and hides with it.
    Board board{.clue = frame.AddChild("clue").Stretch({56, 110, 56, 74}),
                .barRow = sheet.AddChild("barRow").At(Level(kBarY), 0, 0),
                .overClue = countdown.AddChild("overClue").At(Level(470), 0, -18),
                .footer = sheet.AddChild("footer").Size(928, 256).At(Level(-718), 0, 0),
                .cards = {}};
    if (adRowHeight > 0)
        board.adRow =
            fitted.AddChild("adRow").Size(kSheet.x, adRowHeight).At(ui::kBottom, 0, adRowHeight / 2);
    AddCountIn(frame, screen);
    ui::AddRibbon(frame, "Who is it?", 780);

    const ui::Node timer = ui::BounceIn(countdown.AddChild("timer").At(Level(kBarY), 0, 0));
    const ui::Node fill = AddBar(timer, "countdownTimeFillImg", "ui/bar_fill_green", "icons/timer");
    fill.Add<Urgency>();
    screen.countdownFillObj = countdown;
    screen.countdownTimeFillImg = fill;

    const ui::Node table = sheet.AddChild("cards").At(Level(-268), 0, 0);
    for (int i = 0; i < QuizGameManager::kRoundSize; ++i) board.cards.emplace_back(AddAnswerCard(table, i));

    screen.hintBtn = AddHelp(board.footer, "hintBtn", -1, Tone::Yellow, "icons/hint", "Hint");
    screen.fiftyFiftyBtn =
        AddHelp(board.footer, "fiftyFiftyBtn", 1, Tone::Pink, "icons/fifty_fifty", "50:50");
    return board;
}

}  // namespace quiz
