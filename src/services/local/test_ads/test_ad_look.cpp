/*
 * Draws the looks of a test ad by adding nodes to the card that the caller passes in. Each look
 * puts down a ground that catches touches, then the art, and returns its title, caption and action
 * button in Parts, so that the caller can wire the button. Small helpers make the pieces that the
 * looks share, and nothing is kept between calls.
 */
#include "services/local/test_ads/test_ad_look.h"

namespace TestAdLook {

namespace {

constexpr Color kPaper = Color::Hex(0xe4f4ff);
constexpr float kEdge = 6;

// Covers that part of the parent, given in fractions of it.
ui::Node Span(ui::Node node, Vec2 min, Vec2 max) {
    node.GetTransform().SetAnchors(min, max);
    node.GetTransform().SetOffsets({}, {});
    return node;
}

void AddPaper(ui::Node card) {
    card.AddBox("edge", kInk).Touchable();
    // The inset is on two opposite sides only, so the ink below shows as 6-unit lines above and
    // below the paper, with none at the left and right.
    card.AddBox("paper", kPaper).Stretch({0, kEdge, 0, kEdge});
}

ui::Node AddTitle(ui::Node card, float size) {
    return card.AddLabel("txtAdTitle", "Test ad", size).Font(Typeface::Title).Tint(kInk);
}

ui::Node AddCaption(ui::Node card, const std::string& caption, float size) {
    return card.AddLabel("txtAdCaption", caption, size).Tint(kFaded);
}

ui::Node AddAction(ui::Node card, float textSize) {
    const ui::Node button = card.AddImage("btnAdAction", "ui/button_blue").Clickable();
    Span(AddOutlinedText(button, "txtAdAction", "Say hi", textSize), {0.1f, 0.2f}, {0.9f, 0.94f});
    return button;
}

}  // namespace

Parts FillStrip(ui::Node card, const std::string& caption) {
    AddPaper(card);
    card.AddImage("icon", "icons/ad").Size(104, 104).At(ui::kLeft, 90, 0);
    // The insets clear the neighbours: the icon ends at 90 + 52 = 142 from the left, and the
    // button begins 155 + 125 = 280 from the right.
    const ui::Node texts = card.AddPanel("texts").Stretch({170, 12, 300, 14});
    // Braced values are evaluated from left to right, so the title is added first and the button
    // last.
    return {Span(AddTitle(texts, 56), {0, 0.38f}, {1, 1}).Align(TextAlign::Left),
            Span(AddCaption(texts, caption, 32), {0, 0}, {1, 0.42f}).Align(TextAlign::Left),
            AddAction(card, 42).Size(250, 108).At(ui::kRight, -155, 0).BorderScale(0.75f)};
}

Parts FillPoster(ui::Node card, const std::string& caption) {
    AddPaper(card);
    // The glow ends at -270 + 200 = -70 and the texts begin at 200 - 260 = -60, so art and text
    // stay apart.
    card.AddImage("glow", "ui/circle").Size(400, 400).At(-270, 0);
    card.AddImage("icon", "icons/gift").Size(280, 280).At(-270, 0);
    return {AddTitle(card, 104).Size(520, 140).At(200, 70),
            AddCaption(card, caption, 38).Size(520, 70).At(200, -30),
            AddAction(card, 54).Size(380, 140).At(200, -160)};
}

Parts FillTile(ui::Node card, const std::string& caption) {
    card.AddImage("edge", "ui/rounded").Stretch().Tint(kInk).Touchable();
    card.AddImage("paper", "ui/rounded").Stretch(kEdge).Tint(kPaper).BorderScale(0.85f);
    // Fractions, because a tile takes the size of whatever rectangle it is laid in. Only the
    // button below keeps a fixed size, centred at 83% of the width.
    Span(card.AddImage("icon", "icons/gift").Contain(), {0.04f, 0.14f}, {0.24f, 0.86f});
    return {Span(AddTitle(card, 72), {0.27f, 0.42f}, {0.66f, 0.88f}),
            Span(AddCaption(card, caption, 32), {0.27f, 0.12f}, {0.66f, 0.44f}),
            AddAction(card, 42).Size(220, 108).At({0.83f, 0.5f}, 0, 0).BorderScale(0.75f)};
}

Parts FillScreen(ui::Node card, const std::string& caption, Color backdrop, std::string_view icon) {
    card.AddBox("backdrop", backdrop).Touchable();
    card.AddImage("rays", "ui/rays").Size(1700, 1700).At(0, 220).Tint(kWhite.WithAlpha(0.4f));
    const ui::Node panel = card.AddImage("panel", "ui/panel").Size(820, 940).At(0, 40);
    // Placed within the panel, like the texts and the button, so moving the panel moves them all.
    panel.AddImage("icon", icon).Size(320, 320).At(0, 220);
    return {AddTitle(panel, 132).Size(700, 170).At(0, -40),
            AddCaption(panel, caption, 44).Size(700, 70).At(0, -160),
            AddAction(panel, 58).Size(440, 150).At(0, -310)};
}

ui::Node AddCornerButton(ui::Node card, std::string name, std::string_view sprite, std::string_view icon) {
    const ui::Node button = card.AddImage(std::move(name), sprite).At(ui::kTopRight, -100, -100).Clickable();
    button.AddImage("icon", icon).Size(84, 84).At(0, 6);
    return button;
}

ui::Node AddOutlinedText(ui::Node parent, std::string name, std::string text, float size) {
    return parent.AddLabel(std::move(name), std::move(text), size)
        .Font(Typeface::Title)
        .Outline(size / 9, kInk);
}

}  // namespace TestAdLook
