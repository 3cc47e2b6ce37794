#pragma once

#include "engine/scene/geometry.h"

// The colours, sizes and tempo that the screens share. Sizes are in canvas units.
namespace theme {

inline constexpr Color kInk = Color::Hex(0x2b1b3d);
inline constexpr Color kCream = Color::Hex(0xfff8e8);
inline constexpr Color kGreen = Color::Hex(0x62d84e);
inline constexpr Color kYellow = Color::Hex(0xffd23c);
inline constexpr Color kOrange = Color::Hex(0xff9636);
inline constexpr Color kPink = Color::Hex(0xff6fb0);
inline constexpr Color kRed = Color::Hex(0xff5c5c);
inline constexpr Color kBlue = Color::Hex(0x3fbcff);
inline constexpr Color kPurple = Color::Hex(0xa370ff);
inline constexpr Color kTeal = Color::Hex(0x2fdcc0);
inline constexpr Color kGrey = Color::Hex(0xc3bdd4);
inline constexpr Color kNight = Color::Hex(0x5a4390);
inline constexpr Color kDimmer = kInk.WithAlpha(0.82f);
inline constexpr Color kShadow = kInk.WithAlpha(0.25f);
// Behind the finished mix.
inline constexpr Color kPartyDimmer = Color::Hex(0x6a35d8).WithAlpha(0.93f);
// Tints: for a character who waits, and for a card or a button that takes no taps.
inline constexpr Color kWaitingTint{0.76f, 0.76f, 0.92f, 1};
inline constexpr Color kUnusableCardTint = Color::Hex(0xeeeaf6);
inline constexpr Color kUnusableButtonTint{0.95f, 0.95f, 0.95f, 1};

// A button's colour. Green goes on, red closes or clears, blue leads home, purple to the settings, and yellow
// is a treat.
enum class Tone { Green, Yellow, Orange, Pink, Red, Blue, Purple, Teal, Grey };

inline constexpr float kMargin = 30;
inline constexpr float kGap = 20;
// The band that holds the home and settings buttons.
inline constexpr float kTopBarHeight = 200;
inline constexpr float kRoundButton = 144;
// From the edges of the screen to the middle of a corner button.
inline constexpr float kCornerInset = kMargin + kRoundButton / 2;
// From the foot of the top bar to the middle of a toast, which thus clears the names under the Mix
// screen's steps.
inline constexpr float kToastBelowTopBar = 110;
inline constexpr Vec2 kButtonSize{520, 160};
// What a banner takes from the bottom of the screen.
inline constexpr float kBannerHeight = 150;

inline constexpr float kTitleText = 76;
inline constexpr float kBodyText = 52;
inline constexpr float kSmallText = 38;

// Between the cards of a tray.
inline constexpr float kCardGap = 12;

// Every song is four bars of four beats, at 100 beats a minute.
inline constexpr float kBeatSeconds = 0.6f;
inline constexpr float kBarSeconds = 4 * kBeatSeconds;

// Canvases above the scene's own, which is at 0.
inline constexpr int kPromotionOrder = 90;
inline constexpr int kToastOrder = 100;
inline constexpr int kAdOrder = 150;
inline constexpr int kGuardOrder = 200;

}  // namespace theme
