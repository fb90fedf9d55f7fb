// The match client's lobby view: the local player's choices online and offline, the host's deltas
// with their signals and sounds, the end of the start-game run-down, the offline finish of the hero
// selection and the player's feedbacks on the other players.
#include "Game/WorldClient/WorldClientLobby.h"

#include "Core/Sound/SoundDef.h"
#include "Game/Network/Packets/ChangeHeroPacket.h"
#include "Game/Network/Packets/ChangeHeroSkinPacket.h"
#include "Game/Qor/Generated/AddAccountFeedbackRequest.h"
#include "Game/Qor/QorClient.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/World/Lobby/LobbyDelta.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeSoundSystem.h"
#include "Support/HostedFakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/TestWorldClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using LobbySignals = std::vector<GameSignalType>;
// The id ties the local player to a seat: the setup parameters and the occupied seat both carry
// it.
constexpr int64_t kLobbyAccountId = HostedFakeWorldClient::kLocalAccountId;
constexpr const char* kLobbyHero = "Hero_Marrowind";
constexpr const char* kLobbySkin = "Hero_Marrowind-Frost";

EntityDefId NamedDefId(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    return id;
}

// Used both as the client's own player and as the occupant of a seat, so that the two match.
PlayerSlotHumanDetails LobbyHuman()
{
    PlayerSlotHumanDetails human;
    human.accountId = kLobbyAccountId;
    human.playerName.Append("Ada");
    return human;
}

// Hero selection of a one-a-side match with the local player at seat 0, holding the hero.
Lobby HeroSelectionLobby()
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    seats.Slot(0).OccupyWithHuman(LobbyHuman());
    seats.Slot(0)._heroState._heroDefId.SetName(kLobbyHero);
    // A second human with another account, so seat 1 is taken but is not the local player's.
    PlayerSlotHumanDetails other;
    other.accountId = 77;
    seats.Slot(1).OccupyWithHuman(other);
    Lobby lobby;
    LobbyParams params;
    // The offline setup is just a short way to a filled lobby; the online test gives the same
    // lobby to a connected client.
    lobby.SetupForOfflineGame(params, seats, false);
    return lobby;
}

// The lines of one prefix in the log.
int32_t CountLobbyLines(const OutputCapture& capture, const std::string& prefix)
{
    // Only lines that start with the prefix count. A prefix can cover several messages, as
    // ChangeHero also covers ChangeHeroSkin.
    const std::vector<std::string> lines = capture.PrintedLines();
    return static_cast<int32_t>(std::count_if(
        lines.begin(), lines.end(), [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

// The online service as the lobby sends it its feedbacks.
class FeedbackQorClient : public QorClient
{
public:
    // Takes the place of the global client for its lifetime and remembers the earlier one, which
    // may be null.
    FeedbackQorClient()
        : previous(g_qorClient)
    {
        g_qorClient = this;
    }
    ~FeedbackQorClient() { g_qorClient = previous; }
    // Two objects holding the same earlier client would both restore it, so copying is off.
    FeedbackQorClient(const FeedbackQorClient&) = delete;
    FeedbackQorClient& operator=(const FeedbackQorClient&) = delete;

    bool SendRequest(Qor::Message& request) override
    {
        // Keeps a copy of each feedback request; other requests are accepted and dropped.
        if (const auto* feedback = dynamic_cast<Qor::AddAccountFeedbackRequest*>(&request))
            feedbackRequests.push_back(*feedback);
        return true;
    }

    std::vector<Qor::AddAccountFeedbackRequest> feedbackRequests;

private:
    QorClient* previous;
};

// The shipped data with its sounds through a sound system that records what it plays; the
// start-game sound is made another than the all-pick one, so that each is heard apart.
class LobbySounds
{
public:
    // The system is made global before its setup. The constructor also writes to g_worldConst, so
    // it has to run after the fixture has brought up its systems.
    LobbySounds()
        : previous(g_soundSystem)
    {
        g_soundSystem = &sounds;
        OutputCapture capture;
        sounds.Setup();
        g_worldConst->lobby.startGameCountdownSoundId.SetName("warden_ready");
    }
    // Undoes the constructor in reverse: the teardown runs while the system is still the global
    // one, and then the earlier one returns.
    ~LobbySounds()
    {
        OutputCapture capture;
        sounds.Teardown();
        g_soundSystem = previous;
    }
    LobbySounds(const LobbySounds&) = delete;
    LobbySounds& operator=(const LobbySounds&) = delete;

    // The names in the order they were played. A null definition becomes an empty name, so that it
    // shows up as a mismatch instead of crashing the test.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> names;
        for (const SoundDef* def : sounds.playedDefs)
            names.push_back(def != nullptr ? def->id.GetBuffer() : "");
        return names;
    }

    FakeSoundSystem sounds;

private:
    SoundSystem* previous;
};

class WorldClientLobbyTest : public testing::Test
{
protected:
    // The systems come up before the signal recorder and go down after it.
    ClientMatchSystems systems;
    RecordingGameSlots slots;
};
} // namespace

TEST_F(WorldClientLobbyTest, OfflineChoicesGoIntoSeatZeroAtOnce)
{
    TestWorldClient client;
    WorldClientSetupParams params;
    // A tutorial has no host, so the lobby makes each choice itself, without waiting for a delta.
    params.SetupForTutorial(Qor::TutorialType::PracticeDuel, LobbyHuman());
    OutputCapture capture;
    client.Setup(params);
    WorldClientLobby& lobby = client.GetLobby();
    ASSERT_EQ(lobby.GetActivePlayerSlotIndex(), 0);
    // A reference into the client's lobby and not a copy, so each check below sees the seat as the
    // last call left it.
    const PlayerSlot& seat = lobby.GetLobby().playerSlots.Slot(0);

    Qor::HeroKit kit;
    kit.pageIndex = 2;
    // Drops the signals of the setup, so that only those of the choice are compared.
    slots.signals.clear();
    // The two empty ids leave the skin and the third choice open. The kit's page, 2, becomes the
    // active kit index.
    lobby.ChangeHero(NamedDefId(kLobbyHero), EntityDefId(), EntityDefId(), kit);
    EXPECT_STREQ(seat._heroState._heroDefId.GetName(), kLobbyHero);
    // The order counts: the signal for the player's own hero goes before the general one for the
    // lobby.
    EXPECT_EQ(slots.Types(), (LobbySignals{GameSignalType::ActivePlayerHeroDefChanged, GameSignalType::LobbyChanged}));
    EXPECT_EQ(lobby.GetActiveHeroKitIndex(), 2);

    // The same skin is chosen twice. The second time the seat does not change, so the skin signal
    // is left out, while LobbyChanged is still sent.
    for (const bool isNewSkin : {true, false})
    {
        SCOPED_TRACE(isNewSkin ? "a new skin" : "the same skin");
        slots.signals.clear();
        lobby.ChangeHeroSkin(NamedDefId(kLobbySkin));
        EXPECT_STREQ(seat._heroState._heroSkinDefId.GetName(), kLobbySkin);
        const LobbySignals expected =
            isNewSkin ? LobbySignals{GameSignalType::ActivePlayerSkinDefChanged, GameSignalType::LobbyChanged}
                      : LobbySignals{GameSignalType::LobbyChanged};
        EXPECT_EQ(slots.Types(), expected);
    }
    lobby.ChangeHeroLocked();
    EXPECT_TRUE(seat._heroState._isLocked);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldClientLobbyTest, OnlineChoicesOnlyGoToTheHost)
{
    HostedFakeWorldClient hosted;
    ASSERT_TRUE(hosted.Connect());
    WorldClientLobby& lobby = hosted.client.GetLobby();
    // Gives the client a known lobby directly, so that any later change to the seat would have to
    // come from the choices below.
    lobby.SetLobby(HeroSelectionLobby());
    const PlayerSlot& seat = lobby.GetLobby().playerSlots.Slot(0);
    slots.signals.clear();
    // Starts after the connection is made, so that the packet lines of the handshake are not
    // counted.
    OutputCapture capture;

    lobby.ChangeHeroSkin(NamedDefId(kLobbySkin));
    Qor::HeroKit kit;
    kit.pageIndex = 4;
    lobby.ChangeHero(NamedDefId("Hero_Sedgeborn"), NamedDefId("Hero_Sedgeborn-Frost"), EntityDefId(), kit);

    // Packets come out in the order they were sent, the skin before the hero. The id is checked
    // before each cast, because static_cast does not check the type itself.
    const PooledPacket skin = hosted.TakeNext();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->id, WorldPacketId::ChangeHeroSkin);
    EXPECT_STREQ(static_cast<const ChangeHeroSkinPacket&>(*skin).heroSkinDefId.GetName(), kLobbySkin);
    const PooledPacket hero = hosted.TakeNext();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->id, WorldPacketId::ChangeHero);
    EXPECT_STREQ(static_cast<const ChangeHeroPacket&>(*hero).heroDefId.GetName(), "Hero_Sedgeborn");
    // The prefix matches both ChangeHero and ChangeHeroSkin, so the two lines are one for each
    // packet.
    EXPECT_EQ(CountLobbyLines(capture, "Sending Packet : ChangeHero"), 2);

    EXPECT_TRUE(seat._heroState._heroSkinDefId.IsEmpty()) << "the host's delta changes the seat";
    EXPECT_STREQ(seat._heroState._heroDefId.GetName(), kLobbyHero);
    EXPECT_TRUE(slots.signals.empty());
    // The kit index is the client's own and does not wait for the host: it is already 4 while the
    // seat still holds the old hero.
    EXPECT_EQ(lobby.GetActiveHeroKitIndex(), 4);
}

TEST_F(WorldClientLobbyTest, DeltasSignalInOrderAndPlayTheSoundOfANewCountdownStage)
{
    LobbySounds sounds;
    // The first three values after the name are put into the changed lobby; the last two are the
    // signals and sounds expected from its delta.
    struct Case
    {
        const char* name;
        LobbyState state;
        LobbyCountdownType countdownType;
        bool changesQuitReason;
        LobbySignals signals;
        std::vector<std::string> played;
    };
    // The starting lobby is in the hero selection with no countdown, so each row changes one
    // thing: the state, the countdown's type or a seat. That is why LobbyStateChanged shows up in
    // the first row only.
    const Case cases[] = {
        {"a new state",
         LobbyState::GameSetup,
         LobbyCountdownType::None,
         false,
         {GameSignalType::LobbyChanged, GameSignalType::LobbyStateChanged},
         {}},
        {"to the all-pick",
         LobbyState::AvatarSelection,
         LobbyCountdownType::AllPick,
         false,
         {GameSignalType::LobbyChanged},
         {"ui_confirm"}},
        {"to the start-game run-down",
         LobbyState::AvatarSelection,
         LobbyCountdownType::StartGame,
         false,
         {GameSignalType::LobbyChanged},
         {"warden_ready"}},
        {"neither, a seat's quit reason",
         LobbyState::AvatarSelection,
         LobbyCountdownType::None,
         true,
         {GameSignalType::LobbySlotUpdated, GameSignalType::LobbyChanged},
         {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A new client for each row keeps the changes of one delta out of the next.
        FakeMatchClient client;
        client.isSetup = true;
        client.setupParams.player = LobbyHuman();
        // The client holds the very lobby the delta is measured from, so the difference fits what
        // it has.
        const Lobby before = HeroSelectionLobby();
        client.GetLobby().SetLobby(before);
        Lobby after = before;
        after.state = each.state;
        after.countdown.countdownType = each.countdownType;
        after.countdown.remainingTime = 10.0f;
        if (each.changesQuitReason)
            after.playerSlots.Slot(1)._humanPlayState.quitGameReason = QuitGameReason::JoiningAnotherMatchedGame;
        // The changed lobby gets the number directly after the one the client holds.
        ++after.changeNumber;
        // Setting the lobby may already have caused signals and sounds, so both records are
        // emptied just before the delta.
        slots.signals.clear();
        sounds.sounds.playedDefs.clear();
        OutputCapture capture;

        client.GetLobby().ApplyDelta(Lobby::GenerateDelta(before, after));
        EXPECT_EQ(slots.Types(), each.signals);
        EXPECT_EQ(sounds.Played(), each.played);
        // Two of the signals carry a value: the new state as a number, and the index of the
        // changed seat, which is 1 here.
        for (const GameSignal& signal : slots.signals)
        {
            if (signal.Type() == GameSignalType::LobbyStateChanged)
            {
                EXPECT_EQ(signal.value, static_cast<int32_t>(each.state));
            }
            if (signal.Type() == GameSignalType::LobbySlotUpdated)
            {
                EXPECT_EQ(signal.value, 1);
            }
        }
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    }
}

TEST_F(WorldClientLobbyTest, TheEndOfTheStartGameRunDownIsHeardOnce)
{
    LobbySounds sounds;
    FakeMatchClient client;
    Lobby counting = HeroSelectionLobby();
    counting.countdown.countdownType = LobbyCountdownType::StartGame;
    // So little time is left that it runs out during the six steps below, and the steps after that
    // show whether the sound comes again.
    counting.countdown.remainingTime = 0.025f;
    client.GetLobby().SetLobby(counting);
    for (int32_t step = 0; step < 6; ++step)
        client.GetLobby().Update(WorldClient::kStepSeconds);
    // The single entry also shows that setting a whole lobby does not play the start-game stage's
    // own sound, as a delta to that stage does.
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"ui_click"});
}

TEST_F(WorldClientLobbyTest, FinishingTheOfflineSelectionGivesEverySeatAHeroAndStartsTheGame)
{
    TestWorldClient client;
    WorldClientSetupParams params;
    params.SetupForTutorial(Qor::TutorialType::PracticeDuel, LobbyHuman());
    params.ShouldSendGameSignals = false;
    OutputCapture capture;
    client.Setup(params);
    // No hero was chosen before this call, so the seats checked below have to be filled by it.
    client.GetLobby().FinishOfflineSetup();
    const PlayerSlots& seats = client.GetLobby().GetLobby().playerSlots;
    for (int32_t i = 0; i < seats.Count(); ++i)
    {
        // Empty seats are passed over; they need no hero.
        if (seats.Slot(i).IsOccupiedWithHumanOrAi())
        {
            EXPECT_TRUE(seats.Slot(i)._heroState._heroDefId.IsValid()) << "seat " << i;
        }
    }
    // Without a host nobody hands out a random seed, and the loading falls back to its fixed one.
    EXPECT_EQ(client.GetLoading().GetRandomSeed(), WorldClientLoading::kNoServerRandomSeed);
    // Runs one step per frame and stops as soon as the game starts, with 60 frames as the limit so
    // that a stuck load fails instead of hanging.
    for (int32_t frame = 0; frame < 60 && !client.IsGameStarted(); ++frame)
        client.Update(1);
    EXPECT_TRUE(client.IsGameStarted());
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldClientLobbyTest, FeedbacksAreOnePerAccountAndAtMostSixteen)
{
    FakeMatchClient client;
    WorldClientLobby& lobby = client.GetLobby();
    EXPECT_EQ(lobby.RemainingPositiveFeedbackCount(), 3);
    OutputCapture capture;
    // Two of the three are positive, which takes the remaining count from 3 to 1; the negative one
    // costs nothing.
    for (const auto& [accountId, isPositive] : {std::pair{101, true}, std::pair{102, false}, std::pair{103, true}})
    {
        // The account id is left unset here. AddAccountFeedback fills it in from its argument, as
        // the look-up of 103 shows.
        Qor::AccountFeedback feedback;
        feedback.isPositive = isPositive;
        EXPECT_TRUE(lobby.AddAccountFeedback(accountId, feedback));
    }
    EXPECT_EQ(lobby.RemainingPositiveFeedbackCount(), 1);
    EXPECT_EQ(CountLobbyLines(capture, "Added AccountFeedback { AccountId:102 , IsPositive:false }"), 1);
    ASSERT_NE(lobby.FindAccountFeedback(103), nullptr);
    EXPECT_EQ(lobby.FindAccountFeedback(103)->accountId, 103);
    EXPECT_EQ(lobby.FindAccountFeedback(104), nullptr);

    Qor::AccountFeedback positive;
    positive.isPositive = true;
    // A second feedback for an account is refused with an assert and does not replace the first,
    // which stays negative.
    EXPECT_FALSE(lobby.AddAccountFeedback(102, positive));
    ASSERT_EQ(capture.Asserts().size(), 1u);
    // The assert quotes its condition as it is written in the source, so rewording that condition
    // breaks this check.
    EXPECT_NE(capture.Asserts()[0].find("FindAccountFeedback(accountId) == NULL"), std::string::npos);
    EXPECT_FALSE(lobby.FindAccountFeedback(102)->isPositive);

    // Three are stored already. With the limit of sixteen the loop adds accounts 104 to 116,
    // thirteen more, and fills the list exactly.
    for (int64_t accountId = 104; accountId < 104 + WorldClientLobby::kMaxFeedbackCount - 3; ++accountId)
        EXPECT_TRUE(lobby.AddAccountFeedback(accountId, Qor::AccountFeedback()));
    // Account 500 is new and a positive feedback is still left, so only the full list can be the
    // reason for the refusal.
    EXPECT_FALSE(lobby.AddAccountFeedback(500, positive));
    EXPECT_EQ(capture.Asserts().size(), 2u);
    EXPECT_EQ(lobby.FindAccountFeedback(500), nullptr);
    EXPECT_EQ(lobby.RemainingPositiveFeedbackCount(), 1);
    // Reset drops the stored feedbacks, which gives all three positive ones back.
    lobby.Reset();
    EXPECT_EQ(lobby.RemainingPositiveFeedbackCount(), 3);
}

TEST_F(WorldClientLobbyTest, TheTeardownSendsTheFeedbacksWithTheGameIdOrSaysWhyNot)
{
    for (const bool hasService : {true, false})
    {
        SCOPED_TRACE(hasService ? "with the online service" : "without it");
        // Declared before the client, so the service is still in place when the client goes. In
        // the second round the pointer is null and g_qorClient stays as it was.
        std::unique_ptr<FeedbackQorClient> service = hasService ? std::make_unique<FeedbackQorClient>() : nullptr;
        TestWorldClient client;
        WorldClientSetupParams params;
        params.SetupType = WorldClientSetupType::Tool;
        // This is 2^53 + 1, which a double cannot hold exactly, so an id that passed through one
        // would arrive changed.
        params.GameId = 9007199254740993;
        params.ShouldSendGameSignals = false;
        OutputCapture capture;
        client.Setup(params);
        Qor::AccountFeedback feedback;
        feedback.isAfk = true;
        client.GetLobby().AddAccountFeedback(101, feedback);
        client.GetLobby().AddAccountFeedback(102, Qor::AccountFeedback());
        // The teardown is what sends the feedbacks; adding them only stores them.
        client.Teardown("test");

        // This line is printed in both rounds, before it is known whether the request can go. The
        // list is emptied in both as well.
        EXPECT_EQ(CountLobbyLines(capture, "Sending 2 Account Feedbacks"), 1);
        EXPECT_EQ(client.GetLobby().FindAccountFeedback(101), nullptr);
        EXPECT_EQ(CountLobbyLines(capture, "AddAccountFeedbackRequest not sent"), hasService ? 0 : 1);
        if (!hasService)
            continue;
        // Both feedbacks travel in one request, in the order they were added.
        ASSERT_EQ(service->feedbackRequests.size(), 1u);
        const Qor::AddAccountFeedbackRequest& request = service->feedbackRequests[0];
        EXPECT_EQ(request.gameId, 9007199254740993);
        ASSERT_EQ(request.accountFeedbacks.Count(), 2);
        EXPECT_EQ(request.accountFeedbacks[0].accountId, 101);
        EXPECT_TRUE(request.accountFeedbacks[0].isAfk);
        EXPECT_EQ(request.accountFeedbacks[1].accountId, 102);
    }
}

TEST_F(WorldClientLobbyTest, TheLocalSeatsTeamsByRelationAndTheOwnership)
{
    // One row gives the local player's seat and the lobby's owner, followed by the answers
    // expected for them.
    struct Case
    {
        const char* name;
        // The local account's seat; -1 for none.
        int32_t seat;
        int64_t ownerAccountId;
        int32_t ownTeam;
        int32_t otherTeam;
        bool isOwner;
    };
    // In a one-a-side match the seat's index is also its team: seat 1 gives team 1 as the own team
    // and 0 as the other. Without a seat both are -1, but ownership depends on the account alone
    // and stays true.
    const Case cases[] = {
        {"on team 0, owning", 0, kLobbyAccountId, 0, 1, true},
        {"on team 1", 1, 77, 1, 0, false},
        {"unseated", -1, kLobbyAccountId, -1, -1, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        FakeMatchClient client;
        client.isSetup = true;
        client.setupParams.player = LobbyHuman();
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        // The other seat stays free, since the answers rest on the local seat and the owner only.
        if (each.seat != -1)
            seats.Slot(each.seat).OccupyWithHuman(LobbyHuman());
        Lobby lobby;
        lobby.SetupWithoutLobby(seats);
        lobby.ownerAccountId = each.ownerAccountId;
        client.GetLobby().SetLobby(lobby);
        EXPECT_EQ(client.GetLobby().ActiveSlotTeam(), each.ownTeam);
        EXPECT_EQ(client.GetLobby().ActiveSlotTeamIndex(WorldClientActivePlayer::kOwnTeam), each.ownTeam);
        EXPECT_EQ(client.GetLobby().ActiveSlotTeamIndex(WorldClientActivePlayer::kOtherTeam), each.otherTeam);
        // 2 is neither of the two relations and gives -1 even for a seated player.
        EXPECT_EQ(client.GetLobby().ActiveSlotTeamIndex(2), -1);
        EXPECT_EQ(client.GetLobby().IsLocalPlayerOwner(), each.isOwner);
        // The test sets no hero itself, yet a seated player has a valid one once the lobby has
        // been set up this way.
        EXPECT_EQ(client.GetLobby().HeroForActiveSlot().IsValid(), each.seat != -1);
    }
}
