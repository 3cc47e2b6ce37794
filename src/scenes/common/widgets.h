#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/node.h"
#include "engine/ui/particle_effect.h"
#include "kit/widgets/popup_animator_controller.h"
#include "player/type_mix_model.h"
#include "scenes/common/theme.h"

// The game's look, piece by piece. Each Add... makes a child of `parent` and gives it, to be placed and
// wired:
//     screen.btnNext = ui::AddButton(bar, "btnNext", Tone::Green, "icons/next", "Next").At(0, 40);
namespace ui {

using theme::Tone;

// Labels cover their parent until they are sized, and their text shrinks to fit.
// White with an ink outline, on one line.
Node AddTitle(Node parent, std::string name, std::string text, float size = theme::kTitleText);
// Ink, wrapped.
Node AddText(Node parent, std::string name, std::string text, float size = theme::kBodyText);
// A title on a dark plate between the two corner buttons. Gives the label.
Node AddCaption(Node screen, std::string name, std::string text);

// A title on a ribbon, centred that far below the parent's top edge. Gives the ribbon; its child is "title".
Node AddRibbon(Node parent, std::string text, float width, float drop = 20);

// Makes anything a button that clicks and gives under the finger. Scale it first, if at all.
Node MakeButton(Node node);
// The back key presses this button too, unless something covers it.
Node OnBackKey(Node button);

// Its children are "icon" and "label".
Node AddButton(Node parent, std::string name, Tone tone, std::string_view icon, std::string text,
               Vec2 size = theme::kButtonSize);
// Its child is "icon".
Node AddRoundButton(Node parent, std::string name, Tone tone, std::string_view icon,
                    float diameter = theme::kRoundButton);
// The look of one, which takes no touches.
Node AddRoundFace(Node parent, std::string name, Tone tone, std::string_view icon, float diameter);
// In the top left corner, with the back key.
Node AddHomeButton(Node screen, std::string name);
// In the top right corner.
Node AddSettingsButton(Node screen, std::string name);
// On the top right corner of a popup's card, with the back key.
Node AddCloseButton(Node card, std::string name);
// In the top right corner, for what covers the whole screen.
Node AddCornerCloseButton(Node screen, std::string name);
// On a button's top right corner: it costs a video.
Node AddAdBadge(Node button);

// A sliced picture, such as "ui/card_item", "ui/well" or "ui/panel", at that size.
Node AddCard(Node parent, std::string name, std::string_view sprite, Vec2 size);

// The tray that holds a screen's cards. It runs on under a banner.
Node AddTray(Node safeArea, float height, bool spooky);
// A band across the tray, `margin` above its foot, in which that many rows of cards scroll sideways.
Node AddCardScroll(Node safeArea, Vec2 cardSize, int rows, float margin);
// A list of cards for it.
Node AddCardList(Node scroll, std::string name, Vec2 cardSize, int rows);
// Of these pictures in particles/, in the theme's colours.
ParticleEffect& AddBurst(Node parent, std::string name, std::initializer_list<const char*> particles);

// Covers the screen and keeps touches from whatever is behind it. `picture` is a name in backdrops/.
Node AddBackdrop(Node screen, std::string_view picture);
// The name of a theme's backdrop and card.
std::string_view PictureOf(StateGame theme);
bool IsSpooky(StateGame theme);
// The name of that picture, or of its spooky twin.
std::string Themed(std::string sprite, bool spooky);

// Covers the screen, less the room that a banner needs.
Node AddSafeArea(Node screen);
// While it is shown, toasts show in its place, and it hides under them, in place of just below the top bar.
void ShowToastsOver(Node covered);
// A centred rectangle of that size, scaled to fit its parent as the window and the banner change. On a
// tall screen it grows by up to `extraHeight`, which moves apart what is anchored in it.
Node AddFitted(Node parent, std::string name, Vec2 size, float maxScale = 1, float extraHeight = 0);
// What AddFitted does each frame, for a layout of its own: the scale at which `size` fits the parent, and
// the fitting itself.
float FittingScale(const Transform& transform, Vec2 size, float maxScale);
void FitToParent(Transform& transform, Vec2 size, float maxScale, float extraHeight);

struct Popup {
    // The contents go here, 60 from the sides, 130 from the top and 80 from the bottom.
    Node card;
    // Null for a popup without animation. One with it is unseen until OpenAnimator.
    Ref<PopupAnimatorController> animator;
};

// Makes `root` a dimmed screen with a card under a ribbon, which springs open and shut.
Popup BuildPopup(Node root, std::string title, Vec2 size);
// The same for a popup that is just switched on and off: it bounces in by itself.
Popup BuildPlainPopup(Node root, std::string title, Vec2 size);

}  // namespace ui
