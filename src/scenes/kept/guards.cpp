/*
 * Puts the consent step and the version and network checkers on one canvas, with a popup for each
 * checker. BuildNotice makes the common look and gives back an empty row, which the two Add...
 * functions fill with buttons and wire to the popup's component. AddGuards then hands each popup's
 * root to its checker.
 */
#include "scenes/kept/guards.h"

#include "game/start/gdpr_popup.h"
#include "game/start/internet_checker.h"
#include "game/start/new_version_checker.h"
#include "scenes/common/flourish.h"
#include "scenes/common/widgets.h"

namespace {

using ui::Tone;

// Gives a row for the buttons.
ui::Node BuildNotice(ui::Node root, std::string title, std::string_view icon, std::string text) {
    // The root is hidden before anything is put in it, so a notice stays unseen until that root is
    // switched on.
    const ui::Node card = ui::BuildPlainPopup(root.Hidden(), std::move(title), {920, 880}).card;
    ui::Sway(card.AddImage("picture", icon).Size(290, 290).At(0, 160));
    ui::AddText(card, "message", std::move(text)).Size(760, 150).At(0, -75);
    return card.AddRow("buttons").AtBottom(theme::kButtonSize.y, 100).Spacing(theme::kGap);
}

ui::Node AddInternetPopup(ui::Node canvas) {
    const ui::Node root = canvas.AddPanel("noInternetPopup");
    const ui::Node buttons = BuildNotice(root, "No Internet", "icons/no_wifi",
                                         "The Bopplets need a connection.\nSwitch it on and try again!");
    root.Add<InternetPopUp>().retryButton =
        ui::AddButton(buttons, "retryButton", Tone::Green, "icons/replay", "Retry");
    return root;
}

ui::Node AddUpdatePopup(ui::Node canvas) {
    const ui::Node root = canvas.AddPanel("newVersionUpdatePopup");
    const ui::Node buttons =
        BuildNotice(root, "New Version", "icons/update", "A fresh Bopplet Beat\nis waiting in the store!");
    auto& popup = root.Add<NewVersionUpdatePopup>();
    // Back counts as Later, not Update. The two widths make 770, which must fit the 920 card with
    // the gap.
    popup.laterBtn =
        ui::OnBackKey(ui::AddButton(buttons, "laterBtn", Tone::Orange, "icons/close", "Later", {350, 160}));
    popup.updateBtn = ui::AddButton(buttons, "updateBtn", Tone::Green, "icons/next", "Update", {420, 160});
    return root;
}

}  // namespace

void AddGuards(ui::Node kept) {
    const ui::Node canvas = kept.AddCanvas("Guards", theme::kGuardOrder);
    canvas.Add<GDPRPopup>();
    // The right side of an assignment runs first, so the popup is complete before its checker is
    // added.
    canvas.Add<NewVersionChecker>().newVersionUpdatePopup = AddUpdatePopup(canvas);
    canvas.Add<InternetChecker>().noInternetPopup = AddInternetPopup(canvas);
}
