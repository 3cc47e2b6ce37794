/*
 * Covers the promotion of other games: the icon strip, the full popup, the store list and the
 * older button with its own feed. LaunchWith() writes the games into the remote record and
 * launches, while a local server supplies the pictures. The results are read from the opened
 * addresses and the reported events. BeforeObjects() passes on startedBefore and the installed
 * apps before the promotion objects exist, so a test has to set startedBefore before it launches.
 */
#include "ads/promotion/more_game_button.h"
#include "ads/promotion/moregame_manager.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "promotion_test.h"
#include "services/local/java/local_java_host.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

const std::string kStore = "https://store.example/store/apps/details?id=";

class MoreGamesTest : public PromotionTest {
protected:
    // The name doubles as the store id, so an expected address can be built from it. Both picture
    // links work unless a test replaces them.
    MoregameInfor Game(const std::string& name) const {
        return {.GameName = name,
                .IconLink = server.Url("/picture"),
                .GameLink = name,
                .FullLink = server.Url("/picture")};
    }
    void LaunchWith(std::vector<MoregameInfor> games) {
        Remote("moregameInfor", "Moregames") = Json::From(games);
        Launch();
    }
    void BeforeObjects() override {
        // These writes come before the base call because that call creates the promotion objects,
        // which may read them as they start.
        Preferences::SetInt("FirstOpenMoreGame", startedBefore);
        dynamic_cast<LocalJavaHost&>(Services::Get<JavaBridge>()).installedApps = {"installed"};
        PromotionTest::BeforeObjects();
    }

    static Texts Games(const char* event) { return Reports().Values(event, "GameName"); }

    bool startedBefore = false;
};

TEST_F(MoreGamesTest, TheStripOffersTheMissingGamesWhoseIconsArrived) {
    MoregameInfor installed = Game("installed"), page = Game("page"), tracked = Game("tracked");
    installed.GameLink = kStore + "installed";
    // The server answers this address with an HTML page, so no icon can be made of it and the game
    // drops out with one logged failure.
    page.IconLink = server.Url("/page");
    tracked.AdjustLink = "https://track.example/t";
    MoregameInfor script = Game("script"), full = Game("full");
    script.AdjustLink = "file:///bin/sh";
    full.GameLink = kStore + "a&b=c";
    LaunchWith({installed, page, tracked, script, full});
    EXPECT_EQ(Logged("Get MoreGame icon is FAIL"), 1);

    Show(AddMoregameStrip);
    // Five games go in and three are offered: one is installed already and one has no icon.
    EXPECT_THAT(Games("Moregame_Icon_Impr"), UnorderedElementsAre("tracked", "script", "full"));
    Play({"tap slotButton#0", "tap slotButton#1", "tap slotButton#2"});
    EXPECT_THAT(OpenedUrls(), UnorderedElementsAre("https://track.example/t", kStore + "a%26b%3Dc"));
    EXPECT_EQ(Games("Moregame_Icon_Click"), Games("Moregame_Icon_Impr"));
}

TEST_F(MoreGamesTest, WhenEveryGameIsInstalledOneIsStillFeaturedButTheStripHides) {
    // On a later start the popup comes up with the launch, which is where this impression comes
    // from.
    startedBefore = true;
    LaunchWith({Game("installed")});
    EXPECT_THAT(Games("Moregame_Impression"), ElementsAre("installed"));
    Show(AddMoregameStrip);
    EXPECT_FALSE(IsUp("moregameStrip"));
}

TEST_F(MoreGamesTest, ThePopupShowsOnceAndCanBeClosedWhileTheGameIsFrozen) {
    startedBefore = true;
    MoregameInfor plain = Game("plain");
    // A lone carriage return counts as no picture link, so the popup passes over this game and
    // features the second one.
    plain.FullLink = "\r";
    LaunchWith({plain, Game("second"), Game("third")});
    EXPECT_TRUE(IsUp("ImgLandscape"));
    EXPECT_FALSE(IsUp("closeBtn"));
    // With time frozen, closeBtn can appear only if its delay does not follow the game's time
    // scale.
    const Hold frozen = Time::Freeze();
    Play({"tap btnDownload", "tap closeBtn"});
    EXPECT_THAT(OpenedUrls(), ElementsAre(kStore + "second"));

    Answers answers;
    MoregameManager::Instance()->ShowMoregameFull([&](bool shown) { answers.push_back(shown); });
    // The popup has had its one showing, so this request is answered with false at once.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IsUp("MoregameFull"));
}

TEST_F(MoreGamesTest, OnTheFirstStartThePopupShowsOnlyWhenForced) {
    MoregameInfor featured = Game("featured");
    featured.Feature = featured.Portrait = true;
    // Moves the working picture to the portrait link and leaves a missing one for landscape, so
    // the popup can succeed only by using the portrait picture.
    featured.FullPortraitLink = std::exchange(featured.FullLink, server.Url("/missing"));
    LaunchWith({Game("first"), featured});

    Answers answers;
    // The unforced call is refused on a first start. The forced one opens the popup, whose true is
    // read after it has been closed.
    for (const bool force : {false, true}) {
        MoregameManager::Instance()->ShowMoregameFull([&](bool shown) { answers.push_back(shown); }, force);
    }
    Play({"until ImgPortrait", "until closeBtn", "back"});
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(Games("Moregame_Impression"), ElementsAre("featured"));
}

TEST_F(MoreGamesTest, AListItemLeadsToTheStoreEvenWithATrackingLink) {
    MoregameInfor tracked = Game("tracked");
    // The strip opens this tracking link when tapped; an item in the list has to ignore it and
    // open the store page.
    tracked.AdjustLink = "https://track.example/t";
    LaunchWith({tracked});
    Show([](ui::Node canvas) { canvas.AddRow("list"); });
    MoregameManager::Instance()->LoadMoreGameItem(FindActive("list")->GetTransform());
    Play({"wait 0.2", "tap MoregameItem"});
    EXPECT_THAT(OpenedUrls(), ElementsAre(kStore + "tracked"));
    EXPECT_THAT(Games("Moregame_Click"), ElementsAre("tracked"));
}

TEST_F(MoreGamesTest, AMalformedFeedPromotesNothing) {
    // Written as raw text because the typed helper could not put a number where the list belongs.
    // The mistake costs one logged error and leaves nothing loaded.
    services["remoteConfig"]["moregameInfor"] = R"({"Moregames": 7})";
    Launch();
    EXPECT_EQ(Logged(Log::Level::Error, "Moregames"), 1);
    EXPECT_FALSE(MoregameManager::IsMoregameLoaded);
}

TEST_F(MoreGamesTest, TheOlderButtonFillsAsManySlotsAsItsFeedAllows) {
    Launch();
    const std::string featured =
        R"("featured": {"bundleID": "a b", "name": "A", "icon": ")" + server.Url("/picture") + "\"}";
    // An empty or broken feed fills no slot, and a featured game alone fills one. With one more
    // game the featured one stays first and the other repeats, which gives "ABB".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"[oops", ""},
        {"{" + featured + "}", "A"},
        {"{" + featured + R"(, "moreGames": [{"name": "B"}]})", "ABB"},
    };
    Ref<MoreGameButton> promotion;
    for (const auto& [feed, expected] : cases) {
        // The feed is served before the button is created, so the button finds this round's text
        // when it asks.
        server.Serve("/feed", feed);
        Show([&](ui::Node canvas) {
            promotion = canvas.Add<MoreGameButton>();
            promotion->urlJson = server.Url("/feed");
            for (int i = 0; i < MoreGameButton::kSlots; ++i) {
                const ui::Node slot = canvas.AddImage("slot", Sprite()).Clickable();
                promotion->icons[i] = slot;
                promotion->buttons[i] = slot;
                promotion->names[i] = slot.AddLabel("name", "", 20);
            }
        });
        std::string names;
        // Slots without a game add nothing, so the joined text shows which were filled and in what
        // order.
        for (const auto& name : promotion->names) names += name->Text();
        EXPECT_EQ(names, expected) << feed;
    }
    // The button of the last round is still on screen, and its first slot holds the featured game.
    // The space in "a b" has to reach the address as %20.
    EXPECT_TRUE(promotion->icons[0]->GetSprite());
    promotion->buttons[0]->onClick.Emit();
    EXPECT_THAT(OpenedUrls(), ElementsAre("market://details?id=a%20b"));
}

}  // namespace
