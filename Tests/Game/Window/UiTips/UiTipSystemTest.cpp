/*
 * Checks which UI tips are queued and shown in answer to game signals, online-service signals,
 * page changes and direct calls. A request goes into the flow, Update takes a tip from it when the
 * window is free, and the registry remembers each shown tip so that it does not come up twice.
 * Most tests send a request and then run frames, hiding each tip as it appears, to collect the
 * whole sequence. Fakes supply the match, the highlight areas and the account facts. The last
 * fixture uses a real world and hero for the tip that depends on hit points and time.
 */
#include "Game/Window/UiTips/UiTipSystem.h"

#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Window/UiTips/UiTipHighlightAreaProvider.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/Window/UiTips/UiTipOnlineFacts.h"
#include "Game/Window/UiTips/UiTipPortalAddress.h"
#include "Game/World/World.h"
#include "Support/FakeMatchClient.h"
#include "Support/HeroPlayers.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSteam.h"
#include "Support/ScopedTestClock.h"
#include "Support/SharedHighmoorWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Answers every tip with one area, as the window that owns its control would.
class AnsweringProvider : public UiTipHighlightAreaProvider
{
public:
    // The rectangle is the same for every tip. What the tests vary is the window named as its
    // target.
    void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query) override
    {
        query.SetHighlightArea(Rect(100, 100, 200, 150), target);
    }
    const Window* target = nullptr;
};

// The two account answers as plain fields, which a test can change between calls.
class FixedOnlineFacts : public UiTipOnlineFacts
{
public:
    bool HasCompletedBothTutorials() const override { return hasCompletedBothTutorials; }
    bool HasRatedGame(int64_t gameId) const override { return gameId == ratedGameId; }

    bool hasCompletedBothTutorials = false;
    // Compared with the id asked about, so -1 leaves the game with id 77 unrated.
    int64_t ratedGameId = -1;
};

enum class MatchKind
{
    None,
    Plain,
    PracticeDuel,
    PracticeSiege,
};

// Used only to label a failing case.
const char* MatchKindName(MatchKind kind)
{
    switch (kind)
    {
    case MatchKind::None:
        return "no match";
    case MatchKind::Plain:
        return "plain match";
    case MatchKind::PracticeDuel:
        return "PracticeDuel";
    case MatchKind::PracticeSiege:
        return "PracticeSiege";
    }
    // Reached only by a value outside the enumeration; without it such a value would run off the
    // end of the function.
    return "";
}

// Changes the client in place. A system built on that client earlier sees the new match at its
// next question.
void SetUpMatch(FakeMatchClient& client, MatchKind kind)
{
    client.isSetup = kind != MatchKind::None;
    // Everything but Plain gets the Tutorial setup type. For None that does not matter, as isSetup
    // is false and the tutorial type is Invalid.
    client.setupParams.SetupType =
        kind == MatchKind::Plain ? WorldClientSetupType::JoinGame : WorldClientSetupType::Tutorial;
    client.setupParams.TutorialType = kind == MatchKind::PracticeDuel    ? Qor::TutorialType::PracticeDuel
                                      : kind == MatchKind::PracticeSiege ? Qor::TutorialType::PracticeSiege
                                                                         : Qor::TutorialType::Invalid;
}

// Every tip the system shows from now on, each dismissed at once, until none is left queued: a
// frame takes one tip from the queue, so twice the queue's frames see every tip shown or dropped.
std::vector<UiTipType> ShownTipsOf(UiTipSystem& system)
{
    std::vector<UiTipType> shown;
    // With a capacity of twenty this is 42 frames.
    for (int32_t frame = 0; frame < 2 * UiTipFlow::kCapacity + 2; ++frame)
    {
        system.Update();
        UiTipWindow& window = system.GetWindow();
        if (window.IsVisible())
        {
            shown.push_back(window.CurrentTip());
            // The window must be free again before the next Update, or the same tip would stay and
            // the rest of the queue would wait.
            window.HideNow();
        }
    }
    return shown;
}

// A UI tip system on a client whose match a test sets up, with Steam set up, every tip answered, the
// tip window without a definition (no fades) and the game and online-service signal registries of
// its own.
class UiTipSystemTest : public testing::Test
{
protected:
    // Only the second of the three providers is set here. Tests that build their own system choose
    // again.
    UiTipSystemTest() { system.GetWindow().SetHighlightAreaProviders(nullptr, &provider, nullptr); }
    // Runs before any member is destroyed, so the system and both slot registries still exist.
    // Tests that never connected pass through here too.
    ~UiTipSystemTest() override { system.DisconnectSlots(); }

    std::vector<UiTipType> ShownTips() { return ShownTipsOf(system); }

    OutputCapture capture;
    ScopedTestClock clock;
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
    GameSlots gameSlots;
    // The global must point at this registry before a test connects the system or sends a signal.
    // The same goes for the global below.
    ScopedGlobal<GameSlots> gameSlotsGlobal{g_gameSlots, &gameSlots};
    QorSlots qorSlots;
    ScopedGlobal<QorSlots> qorSlotsGlobal{g_qorSlots, &qorSlots};
    FakeMatchClient client;
    AnsweringProvider provider;
    // Declared last, so it is destroyed first, while the client, the provider and the slots it
    // uses are still there.
    UiTipSystem system{&client};
};

// Lets a braced list stand inside a test macro: the parentheses of the call protect its commas,
// which bare braces would not.
std::vector<UiTipType> Tips(std::initializer_list<UiTipType> tips)
{
    return std::vector<UiTipType>(tips);
}
} // namespace

TEST_F(UiTipSystemTest, TheWatchedSignalsQueueTheirTipsOnlyInTheMatchesTheyAreFor)
{
    struct Case
    {
        MatchKind match;
        GameSignalType type;
        int32_t itemsChangedKind;
        int32_t slotIndex;
        std::vector<UiTipType> expected;
    };
    using T = UiTipType;
    // The item cases differ by one field at a time. In PracticeSiege, kind 3 in slot 0 gives the
    // quest item tip; slot -1 or kind 1 gives nothing, and so does the same signal in a plain
    // match.
    const Case cases[] = {
        {MatchKind::PracticeDuel, GameSignalType::GameStarted, -1, -1,
         Tips({T::HudDuelTopBar, T::HudDuelTopBarVictory0, T::HudDuelTopBarVictory1, T::HudDuelTopBarVictory2,
               T::HudOpenShopButton})},
        {MatchKind::PracticeSiege, GameSignalType::GameStarted, -1, -1,
         Tips({T::HudSiegeTopBar, T::HudSiegeQuestFriendlyWinIndicator, T::HudSiegeNextQuestIcon,
               T::HudSiegeNextQuestTimerBar, T::HudOpenShopButton})},
        {MatchKind::Plain, GameSignalType::GameStarted, -1, -1, {}},
        {MatchKind::None, GameSignalType::GameStarted, -1, -1, {}},
        {MatchKind::PracticeSiege, GameSignalType::QuestStarted, -1, -1, Tips({T::HudSiegeActiveQuestRewardIcon})},
        {MatchKind::Plain, GameSignalType::QuestStarted, -1, -1, {}},
        {MatchKind::PracticeSiege, GameSignalType::PlayerItemsChanged, 3, 0, Tips({T::HudSiegeQuestItemIcon})},
        {MatchKind::PracticeSiege, GameSignalType::PlayerItemsChanged, 4, 1,
         Tips({T::HudSiegeQuestRewardItemIcon, T::HudSiegeQuestBountyIndicator})},
        {MatchKind::PracticeSiege, GameSignalType::PlayerItemsChanged, 3, -1, {}},
        {MatchKind::PracticeSiege, GameSignalType::PlayerItemsChanged, 1, 0, {}},
        {MatchKind::Plain, GameSignalType::PlayerItemsChanged, 3, 0, {}},
        // No hero is chosen in the lobby: the start button has nothing to start yet.
        {MatchKind::PracticeDuel, GameSignalType::LobbyChanged, -1, -1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(MatchKindName(c.match)) + ", " + ToString(c.type));
        // A tip is shown once per registry, and HudOpenShopButton is expected in two cases, so
        // each case needs a system of its own.
        UiTipSystem fresh(&client);
        fresh.GetWindow().SetHighlightAreaProviders(nullptr, &provider, nullptr);
        fresh.ConnectSlots();
        // The match must stand before the signal goes out, because the signal is judged by the
        // match.
        SetUpMatch(client, c.match);
        GameSignal signal(c.type);
        signal.itemsChangedKind = c.itemsChangedKind;
        signal.slotIndex = c.slotIndex;
        SendGameSignal(signal);
        EXPECT_EQ(c.expected, ShownTipsOf(fresh));
        // This system ends with the loop body, so it must leave the shared registry first. The
        // next signal then reaches only the next system.
        fresh.DisconnectSlots();
        // The client outlives the case, so its server pause is cleared before the next one starts.
        client.GetPause().SetServerPaused(false);
    }
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture.Reports());
}

TEST_F(UiTipSystemTest, TheLogInQueuesTheFrontEndTipsAndTheFirstPracticeUnlocksTheProfileTips)
{
    system.ConnectSlots();
    QorSignal login(QorSignalType::LoginSucceeded);
    g_qorSlots->Emit(login);
    EXPECT_EQ(Tips({UiTipType::FrontEndUiTipsDescription, UiTipType::FrontEndTopBarPlayButton}), ShownTips());
    EXPECT_FALSE(system.IsFirstPracticeOver());
    // The same address as further down, but before the practice is over it asks for nothing.
    system.OnPortalAddressChanged({UiTipPortalRoot::Profile, UiTipPortalPage::Assets});
    EXPECT_TRUE(ShownTips().empty());

    // This signal alone turns IsFirstPracticeOver to true; nothing else happens between the two
    // checks.
    QorSignal practiceOver(QorSignalType::TutorialCompletionRegistered);
    g_qorSlots->Emit(practiceOver);
    EXPECT_TRUE(system.IsFirstPracticeOver());
    system.OnPortalAddressChanged({UiTipPortalRoot::Profile, UiTipPortalPage::Assets});
    system.OnPortalAddressChanged({UiTipPortalRoot::Profile, UiTipPortalPage::Heroes});
    EXPECT_EQ(Tips({UiTipType::FirstPracticeOver_ProfileAssetsButton,
                    UiTipType::FirstPracticeOver_ProfileAssetsBundleItemIcon,
                    UiTipType::FirstPracticeOver_ProfileHeroGridBox}),
              ShownTips());
    const std::vector<std::string> lines = capture.PrintedLines();
    // Each shown tip should leave a line in the log; the first tip after the log-in is taken as
    // the sample.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ShowUiTip : FrontEndUiTipsDescription"), lines.end());
}

TEST_F(UiTipSystemTest, ThePlayPagesTipsFollowWhatThePlayerHasSeen)
{
    using T = UiTipType;
    system.OnPortalAddressChanged({UiTipPortalRoot::Play, UiTipPortalPage::Tutorial});
    EXPECT_EQ(Tips({T::FrontEndPlayPanelTutorialButton, T::FrontEndPlayPanelTutorialPracticeDuelButton}), ShownTips());
    // The same page again: the first two tips have been shown, and now that the duel tip has been
    // seen the siege tip takes its turn.
    system.OnPortalAddressChanged({UiTipPortalRoot::Play, UiTipPortalPage::Tutorial});
    EXPECT_EQ(Tips({T::FrontEndPlayPanelTutorialPracticeSiegeButton}), ShownTips());

    QorSignal practiceOver(QorSignalType::TutorialCompletionRegistered);
    // Handed over directly, since this test does not connect the slots.
    system.OnSignal(practiceOver);
    // On the third visit the three tutorial tips are used up, and the finished practice brings the
    // profile button instead.
    system.OnPortalAddressChanged({UiTipPortalRoot::Play, UiTipPortalPage::Tutorial});
    EXPECT_EQ(Tips({T::FirstPracticeOver_ProfileButton}), ShownTips());

    // The match searches are shown only to an account that has completed both tutorials.
    FixedOnlineFacts facts;
    system.SetOnlineFacts(&facts);
    system.OnPortalAddressChanged({UiTipPortalRoot::Play, UiTipPortalPage::MatchedGames});
    EXPECT_TRUE(ShownTips().empty());
    // The system keeps a pointer to the facts, so the change takes effect without setting them
    // again.
    facts.hasCompletedBothTutorials = true;
    system.OnPortalAddressChanged({UiTipPortalRoot::Play, UiTipPortalPage::MatchedGames});
    EXPECT_EQ(Tips({T::MatchMaking_MatchSearchGrid, T::MatchMaking_AddMatchSearchButton}), ShownTips());
    // The facts are a local variable and go before the fixture's system does, so the pointer is
    // taken back.
    system.SetOnlineFacts(nullptr);
}

TEST_F(UiTipSystemTest, TheLobbyPagesTipsLeaveOutTheEscapeMenuInTutorialsAndAGameAlreadyRated)
{
    using T = UiTipType;
    struct Case
    {
        MatchKind match;
        UiTipPortalPage page;
        int64_t ratedGameId;
        std::vector<UiTipType> expected;
    };
    // The rate button's tip needs a match that is set up and a game not yet rated. A rated id of
    // 77 equals the client's game id and removes it; with no match it is missing as well. The
    // escape menu's tip comes last in every case but the tutorial one, which leaves it out.
    const Case cases[] = {
        {MatchKind::Plain, UiTipPortalPage::Avatar, -1,
         Tips({T::FrontEndLobbyHeroGridBox, T::FrontEndLobbyEscapeMenu})},
        {MatchKind::PracticeDuel, UiTipPortalPage::Avatar, -1, Tips({T::FrontEndLobbyHeroGridBox})},
        {MatchKind::Plain, UiTipPortalPage::PostGame, -1,
         Tips(
             {T::FrontEndPostGameLobbyExitButton, T::FrontEndPostGameLobbyRateGameButton, T::FrontEndLobbyEscapeMenu})},
        {MatchKind::Plain, UiTipPortalPage::PostGame, 77,
         Tips({T::FrontEndPostGameLobbyExitButton, T::FrontEndLobbyEscapeMenu})},
        {MatchKind::None, UiTipPortalPage::PostGame, -1,
         Tips({T::FrontEndPostGameLobbyExitButton, T::FrontEndLobbyEscapeMenu})},
        {MatchKind::Plain, UiTipPortalPage::Other, -1, Tips({T::FrontEndLobbyEscapeMenu})},
    };
    FixedOnlineFacts facts;
    client.setupParams.GameId = 77;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(MatchKindName(c.match)) + " " + std::to_string(static_cast<int32_t>(c.page)));
        UiTipSystem fresh(&client);
        // The answer comes from the first provider here, unlike in the fixture, which uses the
        // second.
        fresh.GetWindow().SetHighlightAreaProviders(&provider, nullptr, nullptr);
        fresh.SetOnlineFacts(&facts);
        facts.ratedGameId = c.ratedGameId;
        SetUpMatch(client, c.match);
        fresh.OnPortalAddressChanged({UiTipPortalRoot::Lobby, c.page});
        EXPECT_EQ(c.expected, ShownTipsOf(fresh));
        client.GetPause().SetServerPaused(false);
    }
    // Asked of the fixture's own system, which has shown nothing yet, so an empty result cannot
    // come from tips already seen.
    for (const UiTipPortalRoot root : {UiTipPortalRoot::Home, UiTipPortalRoot::Store, UiTipPortalRoot::InGame})
        system.OnPortalAddressChanged({root, UiTipPortalPage::Other});
    EXPECT_TRUE(ShownTips().empty());
}

TEST_F(UiTipSystemTest, OneTipShowsAtATimeAndAQueuedTipShownMeanwhileIsDropped)
{
    system.QueueTip(UiTipType::HudMenuButton);
    system.QueueTip(UiTipType::ShopWindowGold);
    system.Update();
    EXPECT_EQ(UiTipType::HudMenuButton, system.GetWindow().CurrentTip());
    // The tip counts as shown from the moment it appears, not from when it is dismissed.
    EXPECT_TRUE(system.GetRegistry().IsShown(UiTipType::HudMenuButton));
    for (int32_t frame = 0; frame < 3; ++frame)
        system.Update();
    EXPECT_EQ(UiTipType::HudMenuButton, system.GetWindow().CurrentTip());
    // A direct request is refused while another tip is visible. It leaves no mark, as the same tip
    // is still shown further down.
    EXPECT_FALSE(system.TryShowUiTip(UiTipType::ShopWindowUndoButton));

    system.GetWindow().HideNow();
    // The flow accepts it, because the first one has left the queue. It is dropped only when its
    // turn comes, by the registry.
    system.QueueTip(UiTipType::HudMenuButton);
    // Marked while it waits, so the check must be made when the tip is taken out and not only when
    // it is queued.
    system.GetRegistry().MarkShown(UiTipType::ShopWindowGold);
    system.QueueTip(UiTipType::ShopWindowUndoButton);
    // ShopWindowGold and the second HudMenuButton come up in turn and go, both shown before.
    EXPECT_EQ(Tips({UiTipType::ShopWindowUndoButton}), ShownTips());
    EXPECT_EQ(0, system.GetFlow().Count());
}

TEST_F(UiTipSystemTest, TheLoadingOfAWorldHidesTheTipAtOnce)
{
    system.ConnectSlots();
    system.QueueTip(UiTipType::HudMenuButton);
    system.Update();
    // Without a visible tip the checks after the signal would prove nothing.
    ASSERT_TRUE(system.GetWindow().IsVisible());
    SendGameSignal(GameSignal(GameSignalType::WorldLoaded));
    EXPECT_FALSE(system.GetWindow().IsVisible());
    EXPECT_EQ(UiTipType::Invalid, system.GetWindow().CurrentTip());
}

TEST_F(UiTipSystemTest, TheGlyphPanelAndTheMatchMakingPageAskForTheirTips)
{
    using T = UiTipType;
    // Without a practice match the panel asks for no tip.
    system.OnGlyphPanelShown(true);
    EXPECT_TRUE(ShownTips().empty());
    SetUpMatch(client, MatchKind::PracticeSiege);
    system.OnGlyphPanelShown(true);
    // The two calls, true and then false, must together give both glyph tips in this order.
    system.OnGlyphPanelShown(false);
    EXPECT_EQ(Tips({T::HudGlyphAbilityPurchaseBasePanel, T::HudGlyphAbilityUpgradePanel}), ShownTips());

    // Only the call with true asks for tips; this one leaves the queue empty.
    system.OnMatchMakingConfigurationShown(false);
    EXPECT_TRUE(ShownTips().empty());
    system.OnMatchMakingConfigurationShown(true);
    EXPECT_EQ(Tips({T::MatchMaking_RemoveMatchSearchButton, T::MatchMaking_EditMatchSearch,
                    T::MatchMaking_MatchSearchPageButtons, T::MatchMaking_RegionsPanel,
                    T::MatchMaking_StartMatchSearchButton}),
              ShownTips());
    client.GetPause().SetServerPaused(false);
}

TEST_F(UiTipSystemTest, TheWindowThatAnsweredIsTheTargetOnlyWhileItsTipShows)
{
    Window answering("Answering");
    Window other("Other");
    provider.target = &answering;
    // The provider already names the window, but no tip has asked for an area yet.
    EXPECT_FALSE(system.IsHighlightTarget(answering));
    system.QueueTip(UiTipType::HudMenuButton);
    system.Update();
    EXPECT_TRUE(system.IsHighlightTarget(answering));
    EXPECT_FALSE(system.IsHighlightTarget(other));
    system.GetWindow().HideNow();
    // The provider still names the window, so it is the hidden tip that ends its time as the
    // target.
    EXPECT_FALSE(system.IsHighlightTarget(answering));
}

TEST(UiTipSystemSteamTest, WhileSteamIsNotSetUpQueuedTipsAreTakenAndDropped)
{
    OutputCapture capture;
    MemoryOnlinePlatform platform;
    // The second argument leaves Steam not set up, which is the one condition this test is about.
    ScopedSteam steam(platform, false);
    // No client is given, so this test also covers updating without one.
    UiTipSystem system(nullptr);
    system.QueueTip(UiTipType::HudMenuButton);
    system.QueueTip(UiTipType::ShopWindowGold);
    system.Update();
    // One tip is taken per frame, so two tips need two updates.
    system.Update();
    EXPECT_FALSE(system.GetWindow().IsVisible());
    EXPECT_EQ(0, system.GetFlow().Count());
    // A dropped tip is not marked as shown.
    EXPECT_FALSE(system.GetRegistry().IsShown(UiTipType::HudMenuButton));
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture.Reports());
}

namespace
{
// A tutorial client on the shared Highmoor world whose active player's hero a test wounds.
class UiTipSystemMatchTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The world must be started before Get is called for the hero.
        SharedHighmoorWorld::Start();
        // Kept in a static member because this function is static and the hero serves the whole
        // suite.
        hero = AddHeroPlayer(SharedHighmoorWorld::Get(), 3, 0)->IPlayer()->avatar.Hero();
    }
    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    UiTipSystemMatchTest()
    {
        client.world = &SharedHighmoorWorld::Get();
        client.heroUnit = hero;
        client.activePlayerIndex = 3;
        client.activeTeamIndex = 0;
        SetUpMatch(client, MatchKind::PracticeDuel);
        system.GetWindow().SetHighlightAreaProviders(nullptr, &provider, nullptr);
        // A tip on screen keeps the queue as the checks leave it.
        system.ShowUiTip(UiTipType::HudMenuButton);
    }
    // The hero outlives this fixture, so a wound must not carry over into a later test.
    ~UiTipSystemMatchTest() override { SetHitPointFraction(1.0f); }

    // Sets the hit points to a share of the maximum: 0.4 leaves the hero at 40 percent.
    static void SetHitPointFraction(float fraction)
    {
        // Has to be alive while the hit points are changed, and ends with the function.
        World::RandModifiableScope simulating(SharedHighmoorWorld::Get());
        hero->IUnit()->damage.SetCurrentHitPoints(hero->IUnit()->damage.MaxHitPoints() * fraction, false);
    }

    OutputCapture capture;
    ScopedTestClock clock;
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
    FakeMatchClient client;
    AnsweringProvider provider;
    UiTipSystem system{&client};
    static inline Entity* hero = nullptr;
};
} // namespace

TEST_F(UiTipSystemMatchTest, AWoundedHeroIsLookedAtAboutOnceASecondForTheRecallTip)
{
    // Below half health, so the only thing still missing for the tip is time.
    SetHitPointFraction(0.4f);
    UiTipFlow& flow = system.GetFlow();
    system.Update();
    // 900 ms after the first update is too early for a look at the hero. The further 200 ms below
    // make 1100, which is past the second.
    clock.Advance(900);
    system.Update();
    EXPECT_FALSE(flow.IsQueued(UiTipType::HudRecall));
    clock.Advance(200);
    system.Update();
    EXPECT_TRUE(flow.IsQueued(UiTipType::HudRecall));
    // Taken out so that the next queueing can be seen; a tip already waiting would hide it.
    EXPECT_EQ(UiTipType::HudRecall, flow.PopNext());
    // Nine steps of 100 ms make 900 ms since the last look, still under a second. The 150 ms after
    // the loop bring it to 1050, and the tip is queued again.
    for (int32_t frame = 0; frame < 9; ++frame)
    {
        clock.Advance(100);
        system.Update();
    }
    EXPECT_FALSE(flow.IsQueued(UiTipType::HudRecall));
    clock.Advance(150);
    system.Update();
    EXPECT_TRUE(flow.IsQueued(UiTipType::HudRecall));
    flow.PopNext();

    // At half health and above there is nothing to recall for; nor outside a tutorial.
    SetHitPointFraction(0.5f);
    // More than a second each time, so a look is due and a missing tip is due to the health or the
    // match, not to the clock.
    clock.Advance(1100);
    system.Update();
    EXPECT_FALSE(flow.IsQueued(UiTipType::HudRecall));
    // Badly wounded, so that only the plain match can keep the tip away.
    SetHitPointFraction(0.1f);
    SetUpMatch(client, MatchKind::Plain);
    clock.Advance(1100);
    system.Update();
    EXPECT_FALSE(flow.IsQueued(UiTipType::HudRecall));
    // The hero was wounded but kept some hit points throughout, and the death summary's tip is not
    // queued either.
    EXPECT_FALSE(flow.IsQueued(UiTipType::HudDeathSummaryButton));
}
