#pragma once

#include <optional>

#include "engine/ui/node.h"
#include "game/quiz/quiz_game_menu.h"

namespace quiz {

// The parts of a quiz screen that the quiz itself fills.
struct Board {
    // The window that the clue is shown in. The count-in is in front of it.
    ui::Node clue;
    // Between the clue and the cards, where the countdown bar is.
    ui::Node barRow;
    // In the middle of the clue; it comes and goes with the countdown.
    ui::Node overClue;
    // Under the cards, where the two helps are while the player answers.
    ui::Node footer;
    // Under the footer, when asked for: the place of an ad card, where no button ever comes, so that a child
    // who waits there for a help taps no ad.
    std::optional<ui::Node> adRow;
    QuizGameMenu::Cards cards;
};

// Builds and wires all that the two screens share. `backdrop` is a name in backdrops/. An ad row of that
// height is added to the foot of the board, which shrinks to make room for it where the screen has none to
// spare.
Board BuildBoard(ui::Node root, QuizGameMenu& screen, std::string_view backdrop, std::string caption,
                 float adRowHeight = 0);
// Fills `holder` with a bar and the icon at its start. Gives the bar's fill.
ui::Node AddBar(ui::Node holder, std::string name, std::string_view fill, std::string_view icon);

void BuildCorrectPopup(ui::Node root);
void BuildLosePopup(ui::Node root);

}  // namespace quiz
