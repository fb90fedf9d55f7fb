// The HUD's surrender vote window with the shipped definitions, over a client of a match of the
// shipped map's skirmish with five human seats a side and fast surrender, votes started and
// answered by the surrender vote command as the host executes it: shown for a vote of the active
// player's team only (not the enemy's, not in cinematic mode, not before the client is set up) with
// its sound once, its answered layout taken once, one slot per eligible voter (five at most) whose
// answer animates once on the test clock, a new vote starting with clear slots, the buttons sending
// the command, and the debug tools' preview answered by clicks pushed as SDL events.
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindow.h"

#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Game/Command/Type/SurrenderVoteCommand.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScreenTestBed.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestEvents.h"
#include "Support/ShippedHudFiles.h"
#include "Support/TwoWorlds.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The fixture starts a match in the world, points a fake client at it and draws the client's HUD
// on a fake screen that records brushes and sounds. A test changes one of these from outside (a
// vote in the world, a setting, the client, the debug state), calls Step so that the window reads
// the change, then looks at the window, the recorded drawing or the sent commands. Executing a
// vote changes the world alone, so a check of what is drawn needs a Step after it. Answer
// animations follow the test clock and not the time given to Step, so tests advance the clock
// before they expect an icon.
constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int32_t kSeatsPerTeam = 5;
constexpr const char* kSound = "hud_surrender_vote";
constexpr const char* kNotAnswered = "HudVote_NotAnswered";
constexpr const char* kAccepted = "HudVote_Accepted";
constexpr const char* kDeclined = "HudVote_Declined";

// Members are destroyed in reverse order, so each ScopedGlobal stands right after the object it
// publishes and gives the global up before that object is gone. Keep the pairs in this order when
// adding another global.
class SurrenderVoteWindowTest : public TwoWorlds
{
protected:
    // The set-up sits in a void method because a fatal gtest assertion returns from its function,
    // which a constructor can't compile. Such a failure leaves only StartOnScreen and the test
    // body still runs, so each test first asserts that HasFatalFailure is false; otherwise it
    // could use a null hud or screen.
    SurrenderVoteWindowTest()
        : TwoWorlds(true)
    {
        StartOnScreen();
    }
    // Undoes the set-up from the outside in: the animations that were read from the screen's data
    // folder, then the screen the HUD is attached to, then the HUD, which was given the client's
    // address. The client lets go of the world last, while the base class that owns the world is
    // still alive.
    ~SurrenderVoteWindowTest() override
    {
        animations.Teardown();
        screen.reset();
        hud.reset();
        client.world = nullptr;
    }

    void StartOnScreen()
    {
        {
            // The inner braces limit this capture to loading and starting the match. What is
            // reported later is left to the capture member, which the tests expect to be clean.
            OutputCapture quiet;
            ASSERT_TRUE(world.LoadWorld("Highmoor_Skirmish"));
            PlayerSlots seats;
            seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
            // All ten seats, five on each of two teams, are taken by humans with the same name and
            // hero. Tests therefore tell players apart by team and seat number, never by name.
            for (int32_t team = 0; team < 2; ++team)
            {
                for (int32_t i = 0; i < kSeatsPerTeam; ++i)
                {
                    PlayerSlot& seat = seats.Slot(seats.FindSlotIndexOnTeam(team, i));
                    PlayerSlotHumanDetails details;
                    details.playerName.Append("Seat");
                    seat.OccupyWithHuman(details);
                    seat._heroState._heroDefId.SetName("Hero_Marrowind");
                }
            }
            DebugWorldState debugState;
            debugState.fastSurrender = true;
            ASSERT_TRUE(world.StartNewGame(31, seats, debugState, "Highmoor_Skirmish"));
        }
        client.world = &world;
        client.isGameStarted = true;
        client.isSetup = true;
        // Seat 0 of team 0 is the local player. A Vote(0, 0, ...) is thus the local answer that
        // changes the layout, while other seats of team 0 are team mates and team 1 is the enemy.
        Entity* player = Player(0, 0);
        ASSERT_NE(player, nullptr);
        client.activePlayerIndex = player->IPlayer()->playerIndex;
        client.activeTeamIndex = 0;
        client.SetActivePlayer(player->IPlayer()->playerIndex, false);
        hud = std::make_unique<Hud>(&client);
        screen = std::make_unique<ScreenTestBed>(BrushNames(), std::vector<std::string>{kSound}, kWidth, kHeight);
        // Answers play for half a second: ten frames at 20 a second. The HUD's other windows name the
        // alerts' pulse and the day and night indicator's animations.
        screen->bed.Data().Write("Texture/sheet.tga", "not read by the fake textures");
        std::vector<std::string> animationNames = {"HudVote_AcceptedAnimation", "HudVote_DeclinedAnimation",
                                                   "QuestAlertPulse"};
        for (const std::string& name : ShippedHudBrushAnimationNames())
            animationNames.push_back(name);
        // Each name gets the same default animation, so accept and decline last equally long. The
        // manifest below is written from the same list, and both must be on disk before
        // animations.Setup reads them.
        for (const std::string& name : animationNames)
            WriteBrushAnimation(screen->bed.Data(), name, BrushAnimationText().Text());
        WriteBrushAnimationManifest(screen->bed.Data(), animationNames);
        animations.Setup();
        UseShippedHudFiles(screen->bed);
        // The order matters: the HUD registers its definitions, the bed loads them from the
        // shipped files, and only then are the windows set up from the loaded values.
        hud->RegisterDefs(screen->bed.Registrations());
        screen->bed.LoadAllDefs();
        hud->SetupWindows();
        screen->bed.Attach(*hud);
    }

    static std::vector<std::string> BrushNames()
    {
        std::vector<std::string> names = ShippedHudBrushNames();
        for (const char* name :
             {"DayNight_DayUnderlay", "DayNight_NightUnderlay", "HudVote_Underlay", "HudVote_AnsweredUnderlay",
              kNotAnswered, kAccepted, kDeclined, "Hud_UnitBar_Progress_Underlay", "Hud_UnitBar_Progress_Fill",
              "Hud_UnitBar_Progress_Fill_EndCap", "Hud_UnitBar_Progress_Missing"})
            names.emplace_back(name);
        return names;
    }

    Entity* Player(int32_t team, int32_t seatOnTeam)
    {
        // Goes from a seat on a team to the slot index in the match and from there to the player's
        // entity. Callers assert that the result isn't null before they use it.
        return world.Players().GetPlayer(world.GetPlayerSlots().FindSlotIndexOnTeam(team, seatOnTeam));
    }

    // The command as the host executes it, with the count of voters it filled in.
    void Vote(int32_t team, int32_t seatOnTeam, bool desiresSurrender, int32_t votingPlayerCount = kSeatsPerTeam)
    {
        Entity* player = Player(team, seatOnTeam);
        ASSERT_NE(player, nullptr);
        SurrenderVoteCommand command;
        command.playerId = EntityReference(player->GetId());
        command.desiresSurrender = desiresSurrender;
        // The host fills this count in, and it sets how many slots the window shows. Tests pass 4
        // or 6 to get fewer voters than seats, or more voters than slots.
        command.votingPlayerCount = votingPlayerCount;
        OutputCapture quiet;
        World::RandModifiableScope simulating(world);
        command.Execute(world, player->IPlayer()->playerIndex);
    }

    // Clears both teams' votes directly in the world instead of waiting for them to run out. The
    // window still shows the old vote until the next Step.
    void EndVotes()
    {
        OutputCapture quiet;
        for (int32_t team = 0; team < WorldSurrender::kTeamCount; ++team)
            world.Surrender().FindTeam(team)->ResetVotes();
    }

    // Updates first, so that visibility and layout are settled before they are drawn. The
    // painter's brushes are those of the latest render: with four voters, two Steps give 3 and
    // then 2 unanswered icons, not 5 in total.
    void Step()
    {
        hud->Update(0.01f);
        screen->Render();
    }

    // Counts over the whole test and is not reset by a render, so a window shown twice gives 2.
    // Filtering by name keeps sounds of other HUD windows out of the count.
    size_t PlayedVoteSounds() const
    {
        size_t count = 0;
        for (size_t i = 0; i < screen->sound.played.size(); ++i)
            count += std::string(screen->sound.PlayedName(i)) == kSound ? 1 : 0;
        return count;
    }

    // Queues a real mouse click at the middle of the rectangle: edges 10 and 30 give x = 20. The
    // motion comes first so that the pointer is already there when the button goes down, and one
    // pump then delivers all three events in order.
    void Click(const Rect& rect, uint8_t button)
    {
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = (rect.left + rect.right) / 2;
        motion.motion.y = (rect.top + rect.bottom) / 2;
        PushSdlEvent(motion);
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, button));
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, button));
        PumpSdlEvents(listening.input);
    }

    SurrenderVoteWindow& VoteWindow() { return hud->GetSurrenderVoteWindow(); }
    SurrenderVoteWindowSlotsPanel& Slots() { return VoteWindow().GetVoteStatePanel().GetSlotsPanel(); }

    OutputCapture capture;
    ScopedTestClock clock;
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    BrushAnimationSystem animations;
    ScopedGlobal<BrushAnimationSystem> animationsGlobal{g_brushAnimationSystem, &animations};
    FakeMatchClient client;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<ScreenTestBed> screen;
    ScopedSdlVideo video;
    SdlListeningGame listening;
};

std::string FieldOf(const FakeMatchClient::SentCommand& command, const char* label)
{
    return command.Field(label);
}
} // namespace

// Walks one window through each reason to hide and counts the sound at every new showing. The
// enemy's vote stays active from here on, so the own team's vote is also checked with both
// running.
TEST_F(SurrenderVoteWindowTest, OnlyARunningVoteOfTheActiveTeamShowsItWithItsSoundOnce)
{
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_STREQ(VoteWindow().Name(), "SurrenderVoteWindow");
    ASSERT_EQ(VoteWindow().Parent(), &hud->GetFramePanel());
    Step();
    EXPECT_FALSE(VoteWindow().IsVisible()) << "no vote";
    Vote(1, 0, true);
    ASSERT_TRUE(world.Surrender().IsVoteActive(1));
    Step();
    EXPECT_FALSE(VoteWindow().IsVisible()) << "the enemy's vote";
    Vote(0, 1, true);
    ASSERT_TRUE(world.Surrender().IsVoteActive(0));
    Step();
    // The second Step shows that the sound belongs to the change from hidden to visible: one sound
    // after two visible frames.
    Step();
    EXPECT_TRUE(VoteWindow().IsVisible()) << "the own team's vote";
    EXPECT_EQ(PlayedVoteSounds(), 1u) << "once as it shows";

    settings.cinematicModeEnabled.SetValue(true);
    Step();
    EXPECT_FALSE(VoteWindow().IsVisible()) << "cinematic mode";
    // Cinematic mode ends in the same step in which the client stops being set up, so the window
    // stays hidden between the two checks. It reappears only once afterwards, which is why the
    // sound count becomes 2 and not 3.
    settings.cinematicModeEnabled.SetValue(false);
    client.isSetup = false;
    Step();
    EXPECT_FALSE(VoteWindow().IsVisible()) << "a client not set up";
    client.isSetup = true;
    Step();
    EXPECT_TRUE(VoteWindow().IsVisible());
    EXPECT_EQ(PlayedVoteSounds(), 2u) << "shown again";
    EndVotes();
    Step();
    EXPECT_FALSE(VoteWindow().IsVisible()) << "the vote over";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                   << testing::PrintToString(capture.Errors());
}

// Follows the local answer through its whole path: a click sends a command, the executed command
// changes the world, and the next Step lays the window out anew.
TEST_F(SurrenderVoteWindowTest, TheButtonsSendTheAnswerAndTheAnswerShrinksTheWindowOnce)
{
    ASSERT_FALSE(HasFatalFailure());
    Vote(0, 1, true);
    Step();
    ASSERT_TRUE(VoteWindow().IsVisible());
    const float scale = hud->LayoutScale();
    const Point anchor = hud->SurrenderVoteAnchor();
    const Rect& frame = hud->GetFramePanel().Area();
    EXPECT_EQ(anchor, Point(frame.right, frame.top));
    const SurrenderVoteWindowDef& def = VoteWindow().GetDef();
    // The window hangs from its right and bottom edges, so an answer moves only the left and top
    // ones. Sizes are scaled as floats and then cut to whole pixels: a width of 101 at a scale of
    // 1.5 gives 151. The anchor is added to the bottom before the cut, so keep this order to match
    // the window to the pixel.
    const int32_t bottom = static_cast<int32_t>(static_cast<float>(def.bottomOffset) * scale + anchor.y);
    const int32_t width = static_cast<int32_t>(static_cast<float>(def.unansweredSize.width) * scale);
    const int32_t height = static_cast<int32_t>(static_cast<float>(def.unansweredSize.height) * scale);
    EXPECT_EQ(VoteWindow().Area(), Rect(anchor.x - width, bottom - height, anchor.x, bottom));
    EXPECT_TRUE(VoteWindow().GetTitleLabel().IsVisible());
    EXPECT_TRUE(VoteWindow().GetButtonsPanel().IsVisible());
    EXPECT_TRUE(VoteWindow().GetAcceptButton().IsEnabled());

    // The fake client records commands without executing them. The first click therefore leaves
    // the vote unanswered and the buttons in place for the second one.
    for (ScreenButton* button : {&VoteWindow().GetAcceptButton(), &VoteWindow().GetDeclineButton()})
    {
        const Rect area = button->Area();
        screen->bed.Click(MouseButton::Left, Point((area.left + area.right) / 2, (area.top + area.bottom) / 2));
    }
    ASSERT_EQ(client.sentCommands.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(client.sentCommands[i].id, CommandId::SurrenderVote);
        EXPECT_EQ(FieldOf(client.sentCommands[i], "votingPlayerCount"), "0") << "the host counts the voters";
        EXPECT_EQ(FieldOf(client.sentCommands[i], "playerId"), std::to_string(Player(0, 0)->GetId()));
    }
    // Only the difference between the two values is checked, which leaves the test independent of
    // how the field is written as text.
    EXPECT_NE(FieldOf(client.sentCommands[0], "desiresSurrender"), FieldOf(client.sentCommands[1], "desiresSurrender"))
        << "accept, then decline";

    // The host executes the local player's answer.
    Vote(0, 0, false);
    Step();
    const int32_t answeredWidth = static_cast<int32_t>(static_cast<float>(def.answeredSize.width) * scale);
    const int32_t answeredHeight = static_cast<int32_t>(static_cast<float>(def.answeredSize.height) * scale);
    EXPECT_EQ(VoteWindow().Area(), Rect(anchor.x - answeredWidth, bottom - answeredHeight, anchor.x, bottom));
    EXPECT_FALSE(VoteWindow().GetTitleLabel().IsVisible());
    EXPECT_FALSE(VoteWindow().GetButtonsPanel().IsVisible());
    EXPECT_FALSE(VoteWindow().GetAcceptButton().IsEnabled());
    EXPECT_TRUE(VoteWindow().GetVoteStatePanel().IsVisible()) << "the countdown and the slots stay";
    EXPECT_TRUE(VoteWindow().IsLaidOutAnswered());
    // The state panel is placed within the window's new area, so it has to be laid out after the
    // window has shrunk.
    EXPECT_EQ(VoteWindow().GetVoteStatePanel().Area(),
              VoteWindow().GetVoteStatePanel().GetStateDef().answeredLayout.CalculateArea(VoteWindow().Area(), scale));
    EXPECT_EQ(screen->painter.BrushesOf("HudVote_AnsweredUnderlay").size(), 1u);
    EXPECT_TRUE(screen->painter.BrushesOf("HudVote_Underlay").empty());

    // Laid out once: a changed size takes no effect while the answered state stays.
    const Rect answered = VoteWindow().Area();
    VoteWindow().GetDef().answeredSize = Size(10, 10);
    Step();
    EXPECT_EQ(VoteWindow().Area(), answered);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                   << testing::PrintToString(capture.Errors());
}

// Slots fill in the order of the answers, not by seat: seat 1 starts the vote and takes slot 0,
// then seat 2 takes slot 1. Members who have not answered fill the rest, so four voters with one
// answer leave three unanswered icons.
TEST_F(SurrenderVoteWindowTest, EachEligibleVoterHasASlotWhoseAnswerAnimatesOnceThenShowsItsIcon)
{
    ASSERT_FALSE(HasFatalFailure());
    Vote(0, 1, true, 4);
    Step();
    ASSERT_TRUE(VoteWindow().IsVisible());
    EXPECT_EQ(Slots().ShownSlotCount(), 4);
    // The starter's answer plays its animation; three members have not answered.
    Rect iconArea;
    // SlotBrush returns what the slot draws now and writes its area to iconArea. While the answer
    // animates, the brush is not the plain accept icon and the area comes from the animation's own
    // layout, not from iconLayout.
    Brush* starting = Slots().SlotBrush(0, iconArea);
    ASSERT_NE(starting, nullptr);
    EXPECT_NE(starting, screen->painter.FindBrush(kAccepted));
    const SurrenderVoteWindowSlotsPanelDef& def = Slots().GetSlotsDef();
    EXPECT_EQ(iconArea, def.iconAnimationLayout.CalculateArea(Slots().SlotArea(0), hud->LayoutScale()));
    EXPECT_EQ(screen->painter.BrushesOf(kNotAnswered).size(), 3u);
    EXPECT_TRUE(screen->painter.BrushesOf(kAccepted).empty());

    // 600 ms is past the 500 ms that ten frames at 20 a second take. The second answer comes after
    // this advance, so a single Step finds the first animation over and the second at its start.
    clock.Advance(600);
    Vote(0, 2, false);
    Step();
    ASSERT_EQ(screen->painter.BrushesOf(kAccepted).size(), 1u) << "the accept animation is over";
    EXPECT_EQ(screen->painter.BrushesOf(kAccepted)[0].rect,
              def.iconLayout.CalculateArea(Slots().SlotArea(0), hud->LayoutScale()));
    EXPECT_TRUE(screen->painter.BrushesOf(kDeclined).empty()) << "the decline animates first";
    EXPECT_EQ(screen->painter.BrushesOf(kNotAnswered).size(), 2u);
    EXPECT_TRUE(Slots().GetSlot(1).hasAnswered);
    EXPECT_FALSE(Slots().GetSlot(1).accepted);

    // The clock is now 1200 ms on, which ends the decline as well. The accept icon must still be
    // there, since an answer that has played once keeps its icon.
    clock.Advance(600);
    Step();
    EXPECT_EQ(screen->painter.BrushesOf(kAccepted).size(), 1u) << "never animated again";
    EXPECT_EQ(screen->painter.BrushesOf(kDeclined).size(), 1u);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                   << testing::PrintToString(capture.Errors());
}

TEST_F(SurrenderVoteWindowTest, ANewVoteStartsWithClearSlotsAndSixVotersShowFive)
{
    ASSERT_FALSE(HasFatalFailure());
    Vote(0, 1, true);
    Vote(0, 2, false);
    Step();
    ASSERT_TRUE(Slots().GetSlot(1).hasAnswered);
    EndVotes();
    // This Step lets the window hide between the votes. Without it the second vote would follow
    // with no hidden frame, and the sound count of 2 below could not be expected.
    Step();
    ASSERT_FALSE(VoteWindow().IsVisible());

    // Six voters are one more than the window has slots for, so the count is capped at five; with
    // the starter's answer in slot 0, four unanswered icons remain.
    Vote(0, 3, true, 6);
    Step();
    ASSERT_TRUE(VoteWindow().IsVisible());
    EXPECT_TRUE(Slots().GetSlot(0).hasAnswered) << "the new vote's starter";
    EXPECT_FALSE(Slots().GetSlot(1).hasAnswered) << "the earlier vote's answer is gone";
    EXPECT_EQ(Slots().ShownSlotCount(), 5);
    EXPECT_EQ(screen->painter.BrushesOf(kNotAnswered).size(), 4u) << "five slots, one answered";
    EXPECT_EQ(PlayedVoteSounds(), 2u);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                   << testing::PrintToString(capture.Errors());
}

// The preview feeds the window from the debug state and needs no vote in the world. Clicks write
// the answers back into that state and send no command.
TEST_F(SurrenderVoteWindowTest, ThePreviewShowsTheSampleVoteAndClicksAnswerItsSlots)
{
    ASSERT_FALSE(HasFatalFailure());
    DebugHudTestState& state = debug.GetHudTestState();
    state.Set(DebugHudTestState::kSurrenderVoteWindow);
    Step();
    ASSERT_TRUE(VoteWindow().IsVisible()) << "without a vote";
    EXPECT_EQ(Slots().ShownSlotCount(), DebugHudTestState::kSampleSurrenderVoteCount);
    EXPECT_EQ(screen->painter.BrushesOf(kNotAnswered).size(), 5u);

    // A left click accepts, a right click declines and a middle click is ignored. The checks
    // follow without a Step, because handling the click changes both the sample and the slot.
    Click(Slots().SlotArea(0), SDL_BUTTON_LEFT);
    Click(Slots().SlotArea(1), SDL_BUTTON_RIGHT);
    Click(Slots().SlotArea(2), SDL_BUTTON_MIDDLE);
    // An answered sample holds the index of the clicked slot, and -1 marks one that has no answer
    // yet.
    EXPECT_EQ(state.sampleSurrenderVotes[0].playerIndexOnTeam, 0);
    EXPECT_TRUE(state.sampleSurrenderVotes[0].desiresSurrender);
    EXPECT_EQ(state.sampleSurrenderVotes[1].playerIndexOnTeam, 1);
    EXPECT_FALSE(state.sampleSurrenderVotes[1].desiresSurrender);
    EXPECT_EQ(state.sampleSurrenderVotes[2].playerIndexOnTeam, -1) << "another button answers nothing";
    EXPECT_TRUE(Slots().GetSlot(0).hasAnswered && Slots().GetSlot(0).accepted);
    EXPECT_TRUE(Slots().GetSlot(1).hasAnswered && !Slots().GetSlot(1).accepted);
    EXPECT_FALSE(Slots().GetSlot(2).hasAnswered);
    EXPECT_TRUE(client.sentCommands.empty());
    // A click over changes the sample's answer, and its slot plays the new one.
    Click(Slots().SlotArea(0), SDL_BUTTON_RIGHT);
    EXPECT_FALSE(Slots().GetSlot(0).accepted);

    state.sampleSurrenderHasAnswered = true;
    Step();
    EXPECT_TRUE(VoteWindow().IsLaidOutAnswered());
    EXPECT_FALSE(VoteWindow().GetButtonsPanel().IsVisible());
    // The count is read afresh at each call, so no Step is needed. It is held between 0 and 5: -1
    // gives 0, 0 stays 0 and 7 gives 5.
    for (const int32_t count : {-1, 0, 7})
    {
        state.sampleSurrenderVotingPlayerCount = count;
        EXPECT_EQ(Slots().ShownSlotCount(), count < 0 ? 0 : (count > 5 ? 5 : count)) << count;
    }
    state.Set(DebugHudTestState::kNone);
    Step();
    EXPECT_FALSE(VoteWindow().IsVisible());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                   << testing::PrintToString(capture.Errors());
}
