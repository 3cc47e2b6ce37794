#pragma once

class Label;
class Object;
class PopupAnimatorController;
class ToastDisplayItemController;

// The game's popup and toast motion, for builders. Both run while the game is frozen.

// The whole popup fades while `content` springs in and out. Call it last: it adds the click blocker on top.
PopupAnimatorController& AddPopupAnimation(Object& popup, Object& content);

// The toast hops up into its place, stays to be read, then floats off and hides. Touches pass through it.
ToastDisplayItemController& AddToastAnimation(Object& toast, Label& text);
