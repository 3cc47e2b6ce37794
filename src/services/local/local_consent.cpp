/*
 * Plays the consent flow with a form of its own. Update has to succeed first; then
 * LoadAndShowConsentFormIfRequired shows the form if an answer is required and none is stored. A
 * choice is saved in the preferences, closes the form and completes the request.
 */
#include "services/local/local_consent.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "services/local/local_support.h"
#include "services/local/test_ads/test_ad_look.h"

namespace {

constexpr const char* kAnswerKey = "TestConsentGiven";
constexpr int kNetworkError = 2;
constexpr int kInvalidOperation = 3;

ui::Node AddChoice(ui::Node card, std::string name, std::string text, float y) {
    // Both look alike: the form must not nudge.
    const ui::Node button =
        card.AddImage(std::move(name), "ui/button_blue").Size(680, 160).At(0, y).Clickable();
    TestAdLook::AddOutlinedText(button, "label", std::move(text), 60).Stretch({30, 10, 30, 26});
    return button;
}

}  // namespace

bool LocalConsent::MustAsk() const {
    // Looks for the key, not its value: a refusal is stored as 0 and counts as an answer, so the
    // player is not asked again.
    return required_ && !Preferences::Has(kAnswerKey);
}

void LocalConsent::Update(const ConsentRequestParameters&, Answer done) {
    AnswerLater(WhileAlive([this, done] {
        if (!Device::NetworkReachable()) return done(FormError{kNetworkError, "Network error."});
        // Set only on success. A later failure does not take it back.
        updated_ = true;
        done(std::nullopt);
    }));
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Answer done) {
    AnswerLater(WhileAlive([this, done] {
        // With no successful update, or nothing to ask, the request ends without an error and
        // without a form.
        if (!updated_ || !MustAsk()) return done(std::nullopt);
        // A second request while the form is up fails at once, and the first keeps its own
        // handler.
        if (form_) return done(FormError{kInvalidOperation, "The form is already showing."});
        ShowForm(done);
    }));
}

void LocalConsent::ShowForm(const Answer& done) {
    using TestAdLook::kInk;
    // One above the test ads' sorting order, so the form is drawn over them.
    const ui::Node form =
        ui::Node(Scenes::KeptRoot()).AddCanvas("TestConsentForm", TestAdLook::kSortingOrder + 1);
    form_ = form;
    form.AddBox("dimmer", kInk.WithAlpha(0.7f)).Touchable();
    const ui::Node card = form.AddImage("card", "ui/panel").Size(920, 1240);
    card.AddImage("icon", "icons/ad").Size(200, 200).At(0, 440);
    card.AddLabel("title", "Ask a grown-up", 84).Font(Typeface::Title).Tint(kInk).Size(800, 120).At(0, 270);
    card.AddLabel("question", "May our ad partners use data from this device to choose the ads you see?", 48)
        .Tint(kInk)
        .Size(760, 230)
        .At(0, 90);
    card.AddLabel("note", "Test form: the answer stays on this device.", 32)
        .Tint(TestAdLook::kFaded)
        .Size(800, 60)
        .At(0, -520);

    // Copies done, because the reference passed to ShowForm does not last until a button is
    // pressed. The choice is saved before the form goes, and done runs later, when the form has
    // been taken down.
    const auto answer = [this, done](bool given) {
        Preferences::SetInt(kAnswerKey, given);
        Preferences::Save();
        form_->SetActive(false);
        form_->Destroy();
        AnswerLater([done] { done(std::nullopt); });
    };
    AddChoice(card, "btnConsent", "Consent", -170).Get<Button>().onClick.Add(*this, [answer] {
        answer(true);
    });
    AddChoice(card, "btnDoNotConsent", "Do not consent", -360).Get<Button>().onClick.Add(*this, [answer] {
        answer(false);
    });
}
