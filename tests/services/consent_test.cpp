/*
 * Takes the consent service through the steps of a game start and records whether each step went
 * well. Ask relaunches, updates the consent state and, if that worked, loads the form where one is
 * required.
 */
#include <iostream>

#include "drive/driver.h"
#include "drive/objects.h"
#include "engine/routine/time.h"
#include "services/consent_service.h"
#include "support/stand_in_test.h"

namespace {

class ConsentTest : public StandInTest {
protected:
    // The flow of a start. Each answer is noted as whether it went well.
    void Ask(std::string_view services) {
        Relaunch(services);
        answers.clear();
        // An answer of true for the update alone means that the form is still open, as its own
        // callback has not come yet.
        Consent().Update({}, [this](const auto& error) {
            answers.push_back(!error);
            if (error) return;
            Consent().LoadAndShowConsentFormIfRequired(
                [this](const auto& formError) { answers.push_back(!formError); });
        });
        RunSeconds(1);
    }

    static ConsentService& Consent() { return Services::Get<ConsentService>(); }

    std::vector<bool> answers;
};

TEST_F(ConsentTest, TheFormShowsOnlyWhereRequiredAndOnlyUntilItIsAnswered) {
    constexpr std::string_view kRequired = R"({"consentRequired": true})";
    Ask("{}");
    EXPECT_EQ(answers, std::vector({true, true}));
    Ask(R"({"consentRequired": true, "network": false})");
    EXPECT_EQ(answers, std::vector({false}));

    Ask(kRequired);
    EXPECT_EQ(answers, std::vector({true}));
    EXPECT_FALSE(Consent().CanRequestAds());
    {
        // The form must take a tap while game time stands still.
        const Hold frozen = Time::Freeze();
        Driver(*engine, std::cout).RunLine("tap btnDoNotConsent");
        RunSeconds(1);
    }
    EXPECT_EQ(answers, std::vector({true, true}));
    EXPECT_FALSE(FindActive("TestConsentForm"));

    // The relaunch keeps the answer given before, so both steps finish without a tap.
    Ask(kRequired);
    EXPECT_EQ(answers, std::vector({true, true}));
    // A refusal is an answer as well: ads may be requested once the form is dealt with.
    EXPECT_TRUE(Consent().CanRequestAds());
}

}  // namespace
