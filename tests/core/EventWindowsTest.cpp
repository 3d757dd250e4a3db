// The message popups: their texts, stacking and closing, and the won election's report.

#include "CoreWorld.h"

namespace kariera::testing {
namespace {

// Opens message windows through GamePlay and compares the texts that end up in the popup
// container. Popups are appended as children in the order they were opened, so PopupTexts() can be
// checked as an ordered list, even when several open without a frame between them. Later tests
// close popups through their own buttons, and reach them through a whole game step and a won
// election.
TEST(Popups, ShowTheirMessages) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    gp.OpenNoMoneyWindow(250);
    gp.OpenNoAkciiWindow(100, 7);
    gp.OpenNewKredit(-3);
    gp.OpenViboryBadWindow();
    gp.OpenWindowNewYearGood();
    gp.OpenWindowNewYearSoso();
    gp.OpenWindowNewYearBad();
    gp.OpenWindowNewYearCansel(750);
    // This window takes finished text, so the braces must come out as they went in and not be
    // filled as a placeholder.
    gp.OpenWindowPipec("as given {0}");
    EXPECT_EQ(world.PopupTexts(), (std::vector<std::string>{
                                      CoreWorld::FineNotice(250),
                                      CoreWorld::FineNotice(100) + "\n" + CoreWorld::T("GpNepuAcii", {"7"}),
                                      CoreWorld::FineNotice(-3, "GpSVasShtrafMosh2"),
                                      CoreWorld::T("GpVibProval"),
                                      CoreWorld::T("GpNachNovGod"),
                                      CoreWorld::T("GpTajeliiGod"),
                                      CoreWorld::T("GpStrahGod"),
                                      CoreWorld::FineNotice(750, "GpNalLish"),
                                      "as given {0}",
                                  }));
    EXPECT_EQ(gp.money, 0);  // popups never change money
}

TEST(Popups, TakeTheContainersPlaceAndStackThenCloseOneByOne) {
    CoreWorld world;
    world.gp->OpenWindowPipec("first");
    world.gp->OpenWindowPipec("second");
    // The count is asserted because the next lines fetch both children by index.
    ASSERT_EQ(world.popups->childCount(), 2);
    engine::GameObject* first = world.popups->GetChild(0);
    engine::GameObject* second = world.popups->GetChild(1);
    EXPECT_EQ(second->GetSiblingIndex(), 1);  // drawn over the first
    // Zero size delta and offset with unit scale show that the new popup's layout values are reset
    // under the container.
    EXPECT_EQ(second->transform().sizeDelta(), engine::Vector2(0.0f));
    EXPECT_EQ(second->transform().anchoredPosition(), engine::Vector2(0.0f));
    EXPECT_EQ(second->transform().localScale(), engine::Vector3(1.0f));

    ASSERT_TRUE(second->Find("Ok")->GetComponent<engine::Button>()->Press());
    // The press is followed by a frame before the container is read, so removal may wait until
    // then. The pointer to the first popup stays usable, as only the second was closed.
    world.Frame();
    EXPECT_EQ(world.PopupTexts(), std::vector<std::string>{"first"});
    first->Find("Ok")->GetComponent<engine::Button>()->Press();
    world.Frame();
    EXPECT_EQ(world.popups->childCount(), 0);
}

TEST(Popups, AStepWithTwoMisfortunesLeavesTwoPopups) {
    CoreWorld world;
    ScriptedRandom random;
    GamePlay& gp = *world.gp;
    gp.statusId = 1;
    gp.startYear = 2030;
    gp.currentYear = 2035;
    gp.waitPipec = 0;
    // These feed the five misfortune draws, where 0 hits: the second brings the papers event and
    // the fourth the court. Cash is 0 and nothing is owned, so both losses are 0.
    random.queue = {1, 0, 1, 0, 1};
    gp.NextProgress();
    EXPECT_EQ(world.PopupTexts(),
              (std::vector<std::string>{CoreWorld::T("PipecBumagi", {"0"}), CoreWorld::T("PipecSud", {"0"})}));
}

TEST(Popups, AWonElectionNamesTheNewStatusAndReportsIt) {
    CoreWorld world;
    SignedInGames signedIn(world);
    services::LocalGamesService& games = signedIn.games;
    GooglePlayConnector* connector = signedIn.connector;
    // Asserted first, so that a failed sign-in is not mistaken for a missing achievement report.
    ASSERT_TRUE(games.authenticated());

    // The names end at this status: the current name for 4 and StatusName(5) are both YouStatus5.
    world.gp->statusId = 4;
    world.gp->OpenViboryOkWindow();
    EXPECT_EQ(world.PopupTexts(),
              std::vector<std::string>{CoreWorld::T("GpVibPobeda") + " " + CoreWorld::T("YouStatus5")});
    EXPECT_DOUBLE_EQ(games.achievementProgress(connector->ach_statuses[4]), 500.0);
}

}  // namespace
}  // namespace kariera::testing
