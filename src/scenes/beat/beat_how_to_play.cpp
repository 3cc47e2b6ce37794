/*
 * Builds the hidden "How to play" popup of the stage: a card with a close button and a column of
 * tips, each a picture beside a short text. AddTip makes the row and returns the empty place on
 * its left, which AddHowToPlay then fills with a hand, a ring or a round face.
 */
#include "game/mix/popup_tutorial.h"
#include "scenes/beat/beat_pieces.h"
#include "scenes/common/flourish.h"
#include "scenes/common/widgets.h"

namespace beat {
namespace {

using ui::Tone;

// Gives the place for its picture.
ui::Node AddTip(ui::Node tips, std::string text) {
    // The text starts 170 from the left to clear the picture, which is centred at 88: a face 116
    // wide reaches from 30 to 146.
    const ui::Node row = ui::AddCard(tips, "tip", "ui/well", {800, 150});
    ui::AddText(row, "text", std::move(text), 44).Stretch({170, 10, 24, 10}).Align(TextAlign::Left);
    return row.AddChild("picture").At(ui::kLeft, 88, 0);
}

}  // namespace

ui::Node AddHowToPlay(ui::Node screen) {
    const ui::Node root = screen.AddChild("objTutorial").Hidden();
    const ui::Node card = ui::BuildPlainPopup(root, "How to play", {920, 1384}).card;
    root.Add<PopupTutorial>().btnClose = ui::AddCloseButton(card, "btnClose");

    constexpr float kIcon = 116;
    // Seven rows of 150 with six gaps of 14 take 1134 of the 1154 that the insets leave in the
    // card, so another tip needs a taller card.
    const ui::Node tips = card.AddColumn("tips").Stretch({60, 150, 60, 80}).Spacing(14);
    ui::Bob(AddTip(tips, "Drag a card onto the stage").AddImage("hand", "ui/hand").Size(96, 120), 8, 1);
    const ui::Node ring = AddTip(tips, "It joins in when\nthe ring runs out").Scale(0.7f);
    ring.AddImage("back", "ui/ring_back");
    ring.AddImage("fill", "ui/ring_fill").Filled(Image::Fill::CounterClockwise, 0.7f);
    // These faces repeat the tones and icons of the slot's own buttons, and the pink one that of
    // the replay button, so a change there belongs here too.
    ui::AddRoundFace(AddTip(tips, "Hush a Bopplet"), "face", Tone::Blue, "icons/sound_on", kIcon);
    ui::AddRoundFace(AddTip(tips, "Hear it alone"), "face", Tone::Purple, "icons/solo_off", kIcon);
    ui::AddRoundFace(AddTip(tips, "Tap it to send it off"), "face", Tone::Red, "icons/close", kIcon);
    ui::AddRoundFace(AddTip(tips, "Clear the stage"), "face", Tone::Pink, "icons/replay", kIcon);
    ui::AddRoundFace(AddTip(tips, "Make a new Bopplet"), "face", Tone::Green, "icons/plus", kIcon);
    return root;
}

}  // namespace beat
