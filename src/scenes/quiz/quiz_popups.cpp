/*
 * Builds the popups for a right and a wrong answer, which serve both quizzes. Each builder makes
 * the common popup frame, adds its game component to the root and stores the nodes that the
 * component works with. The popup for a right answer holds two views in one window, the guessed
 * card and a hidden stage in front of it, and a Next button that starts hidden over three stars.
 * The other offers a new try or a skip.
 */
#include "game/quiz/quiz_correct_popup.h"
#include "game/quiz/quiz_lose_popup.h"
#include "scenes/common/character.h"
#include "scenes/common/flourish.h"
#include "scenes/common/scene_frame.h"
#include "scenes/common/widgets.h"
#include "scenes/quiz/quiz_pieces.h"

namespace quiz {
namespace {

using ui::Tone;

constexpr Vec2 kWindow{820, 930};

void AddGuessedCard(ui::Node window, QuizCorrectPopup& popup) {
    ui::Spin(window.AddImage("rays", "ui/rays").Size(900, 900).Tint(theme::kYellow), -25);
    const ui::Node card = ui::AddCard(window, "guessedCard", "ui/card_answer_selected", {480, 560});
    ui::Sway(ui::BounceIn(card, 0.15f), 5, 1.2f);
    popup.iconImg =
        ui::Pulse(card.AddImage("iconImg", Sprite()).Size(380, 380).At(0, 10), 0.06f, theme::kBeatSeconds);
    // Waits 0.3 seconds longer than the card's own bounce, so the tick lands on a card that is
    // already there.
    ui::BounceIn(card.AddImage("tick", "icons/tick").At(ui::kBottomRight, -20, 30), 0.45f);
}

// It covers the guessed card.
void AddLittleStage(ui::Node window, QuizCorrectPopup& popup) {
    constexpr float kFeet = -305;
    const ui::Node stage = ui::BounceIn(window.AddPanel("showCharacterObj").Hidden());
    stage.AddImage("rim", "ui/rounded").Stretch().Tint(theme::kInk).BorderScale(1.25f);
    // The inset of 10 lets the ink behind show as an outline.
    stage.AddImage("wall", "ui/rounded").Stretch(10).Tint(theme::kPurple);
    ui::Spin(stage.AddImage("rays", "ui/rays").Size(780, 780).Tint(theme::kPink), -25);
    stage.AddImage("glow", "ui/glow").Size(780, 780).Tint(theme::kCream);
    stage.AddImage("podium", "ui/podium_large").Scale(0.9f).At(0, kFeet - 30);

    ParticleEffect& notes = ui::AddBurst(stage, "notes", {"note", "notes", "sparkle"});
    // The stage starts hidden, so the notes wait until it is shown.
    notes.playOnEnable = true;
    notes.repeatSeconds = theme::kBeatSeconds;
    notes.count = 6;
    notes.size = {56, 84};
    notes.direction = {25, 155};
    notes.speed = {900, 1150};
    notes.spin = {-60, 60};
    // With no gravity the notes fly straight out, in an upward fan from 25 to 155 degrees.
    notes.gravity = 0;

    popup.showCharacterObj = stage;
    popup.characterSpineUIAnimationController =
        ui::MakeFigure(stage.AddChild("character").At(0, kFeet).Scale(0.78f));
}

void AddCannons(ui::Node card) {
    for (const float side : {-1.f, 1.f}) {
        ParticleEffect& confetti =
            ui::AddBurst(card, "confetti", {"confetti", "confetti", "streamer", "heart"});
        ui::Node(confetti.GetObject()).At(ui::kBottom, 480 * side, 100);
        confetti.playOnEnable = true;
        confetti.count = 45;
        confetti.size = {44, 80};
        confetti.lifetime = {2, 3.2f};
        // Straight up is 90. The right cannon covers 93 to 123 degrees and the left one 57 to 87,
        // so both lean towards the middle. They stand at 480, just outside the card's half width
        // of 470.
        confetti.direction = {75 + 18 * side, 105 + 18 * side};
        confetti.speed = {2000, 4600};
        confetti.gravity = 900;
    }
}

}  // namespace

void BuildCorrectPopup(ui::Node root) {
    const ui::Popup frame = ui::BuildPopup(root, "That's right!", {940, 1370});
    auto& popup = root.Add<QuizCorrectPopup>();
    popup.popupAnimatorController = frame.animator;
    popup.audioObjectController = AddSpeaker(root);

    // The window's top edge is 130 below the card's, and its foot is 310 above the card's foot.
    // The Next button reaches up to 272, which leaves 38 between them.
    const ui::Node window = frame.card.AddChild("window").Size(kWindow).At(ui::kTop, 0, -130 - kWindow.y / 2);
    AddGuessedCard(window, popup);
    AddLittleStage(window, popup);

    // The stars keep the button's place until it comes.
    const ui::Node footer = frame.card.AddChild("footer").At(ui::kBottom, 0, 182);
    for (int i = 0; i < 3; ++i) {
        // The stars lie at -170, 0 and 170 and come after 0.6, 0.9 and 1.2 seconds. Together they
        // span 490, so the button, 560 wide and added later, covers them when it appears.
        const ui::Node star = footer.AddImage("star", "icons/star").Size(150, 150).At(170.f * (i - 1), 0);
        ui::Sway(ui::BounceIn(star, 0.6f + 0.3f * i), 8, 1.2f, i / 3.f);
    }
    const ui::Node next =
        ui::AddButton(footer, "nextQuestionBtn", Tone::Green, "icons/next", "Next", {560, 180});
    // Relies on AddButton naming its picture "icon"; the result of Find is used without a check.
    ui::Pulse(*next->Find("icon"), 0.15f, theme::kBeatSeconds);
    popup.nextQuestionBtn = next.Hidden();
    AddCannons(frame.card);
}

void BuildLosePopup(ui::Node root) {
    const ui::Popup frame = ui::BuildPopup(root, "Nice try!", {880, 1160});
    auto& popup = root.Add<QuizLosePopup>();
    popup.popupAnimatorController = frame.animator;

    const ui::Node friendly = frame.card.AddChild("friend").At(ui::kTop, 0, -340);
    friendly.AddImage("glow", "ui/glow").Size(620, 500).Tint(theme::kYellow);
    ui::Sway(friendly.AddImage("face", "reactions/sing").Size(340, 340), 7, 2);
    for (const float side : {-1.f, 1.f}) {
        const ui::Node heart = friendly.AddImage("heart", "particles/heart").Size(96, 96).Tint(theme::kPink);
        // The sign mirrors the hearts: the right one is at 270, 30 and turned by -15, the left one
        // at -270, -30 and turned by 15. The phases differ too, so they do not bob together.
        ui::Bob(heart.At(270 * side, 30 * side).Rotate(-15 * side), 16, 2, side / 4);
    }
    ui::AddText(frame.card, "message", "That was a tricky one.\nHave another go!").Size(740, 150).At(0, -25);

    popup.playAgainBtn =
        ui::AddButton(frame.card, "playAgainBtn", Tone::Green, "icons/replay", "Try Again", {620, 180})
            .At(ui::kBottom, 0, 360);
    // Its centre at 170 and height of 150 put its top at 245. Try Again starts at 270, which
    // leaves 25 between the two buttons.
    const ui::Node skip =
        ui::AddButton(frame.card, "skipBtn", Tone::Yellow, "icons/skip", "Skip", {440, 150});
    ui::AddAdBadge(skip.At(ui::kBottom, 0, 170));
    popup.skipBtn = skip;
}

}  // namespace quiz
