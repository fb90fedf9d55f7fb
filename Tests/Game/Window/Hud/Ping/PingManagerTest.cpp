// The ping manager on a client of the shipped map, the pings coming as Ping commands executed on
// the client's world and observed in the manager's queues, the chat's General lines and the sounds
// and voice lines the client was asked to play: another team's pings and an ignored human's are
// dropped (the latter logged once), a computer seat is never ignored, a seventh ping drops its
// sender's oldest, a unit ping takes every other ping off its unit, exclusive kinds replace the
// sender's older ping of their variant, a kind that may not mark a unit becomes a ping at the unit's
// place, a unit outside the potentially visible set is told to the chat yet not kept, a ping lives
// to exactly its duration, a kind outside the six is dropped with one line, and the client's
// release of a unit and its teardown reach the manager.
#include "Game/Window/Hud/Ping/PingManager.h"

#include "Game/Command/Type/PingCommand.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitRenderClock.h"
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBox.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/PingDef.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeMatchClient.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/SharedHighmoorWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kSelfSeat = 0;
constexpr int32_t kIgnoredSeat = 1;
constexpr int32_t kComputerSeat = 2;
constexpr int32_t kEnemySeat = 5;
constexpr int64_t kSelfAccount = 7701;
constexpr int64_t kIgnoredAccount = 7702;
// Ticks of 10 ms in the shipped pings' three seconds.
constexpr int32_t kShippedDurationTicks = 300;

// The main view's frame, which the units' drawn places follow.
class ManagerFrameClock final : public UnitRenderClock
{
public:
    int32_t GetFrameCounter() const override { return 1; }
    float GetRenderTime(bool) const override { return 0.0f; }
    float GetRenderTimeAdvance(bool) const override { return 0.0f; }
};

class PingManagerTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        World& world = SharedHighmoorWorld::Get();
        AddHeroPlayer(world, kSelfSeat, 0);
        AddHeroPlayer(world, kIgnoredSeat, 0);
        AddBotPlayer(world, kComputerSeat, 0);
        AddHeroPlayer(world, kEnemySeat, 1);
        // The seats' accounts, which the ignore list names.
        world.GetPlayerSlots().Slot(kSelfSeat)._coreState._humanDetails.accountId = kSelfAccount;
        world.GetPlayerSlots().Slot(kIgnoredSeat)._coreState._humanDetails.accountId = kIgnoredAccount;
        client = std::make_unique<FakeMatchClient>();
        client->world = &world;
        client->isGameStarted = true;
        world.SetWorldClient(client.get(), nullptr);
    }

    static void TearDownTestSuite()
    {
        SharedHighmoorWorld::Stop();
        client->world = nullptr;
        client.reset();
    }

    PingManagerTest()
        : startTick(Shown().GetTick())
    {
        client->activePlayerIndex = kSelfSeat;
        client->activeTeamIndex = 0;
        client->heroUnit = Hero(kSelfSeat);
        client->SetIgnoreList(&ignoreList);
        client->SetHud(&hud);
        Shown().SetUnitRenderClock(&frameClock);
        // The ignored human's account, and the account a computer seat's empty details would name.
        ignoreList.ignoredAccountIds.PushBack(kIgnoredAccount);
        ignoreList.ignoredAccountIds.PushBack(0);
        // The chat's lines need their texts: the team line's format and every kind's lines.
        std::vector<std::pair<std::string, std::string>> texts = {{"Test_PingLine", "{0}: {1}"}};
        for (int32_t kind = 0; kind < kWorldPingTypeCount; ++kind)
        {
            const WorldPingChatData& chat = g_worldConst->userInterface.worldPingChatDatas[kind];
            for (const StringId* line : {&chat.positionChatText, &chat.friendlyUnitChatText, &chat.enemyUnitChatText})
                if (line->GetId()[0] != '\0')
                    texts.emplace_back(line->GetId(), "ping {0}");
        }
        strings.LoadTable(texts);
        hud.GetChat().GetDef().channelWindowDef.messageFromPlayerToTeamFormat.SetId("Test_PingLine");
        hud.GetChat().ResetConfiguration();
        client->GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
        client->sounds2d.clear();
        client->dialogs.clear();
        capture.Clear();
    }

    ~PingManagerTest() override
    {
        for (Entity* unit : client->GetPotentiallyVisibleUnits().Units())
            unit->IUnit()->potentiallyVisibleMark = PotentiallyVisibleUnits::kNeverListed;
        client->GetPotentiallyVisibleUnits().Clear();
        hud.GetPingManager().Clear();
        client->SetHud(nullptr);
        client->SetIgnoreList(nullptr);
        client->pings.clear();
        Shown().SetUnitRenderClock(nullptr);
        Shown().SetTick(startTick);
    }

    static World& Shown() { return SharedHighmoorWorld::Get(); }
    static Entity* Player(int32_t seat) { return Shown().Players().GetPlayer(seat); }
    static Entity* Hero(int32_t seat) { return Player(seat)->IPlayer()->avatar.Hero(); }
    const PingManager& Manager() const { return hud.GetPingManager(); }
    static Vector3 Ground(float x) { return Vector3(x, 0.0f, 30.0f); }

    void Ping(int32_t seat, WorldPingType kind, const Vector3& point, const Entity* unit = nullptr)
    {
        PingCommand command;
        command.pingType = kind;
        command.position = unit != nullptr ? Vector3(0.0f, 0.0f, 0.0f) : point;
        if (unit != nullptr)
            command.anchorUnitId.id = unit->GetId();
        command.Execute(Shown(), seat);
    }

    // Each kept ping of a sender's queue, oldest first, as its kind and what it marks.
    struct Kept
    {
        WorldPingType kind;
        const Entity* unit;
        float x;
        bool operator==(const Kept& other) const { return kind == other.kind && unit == other.unit && x == other.x; }
    };
    std::vector<Kept> Queue(int32_t indexOnTeam) const
    {
        std::vector<Kept> kept;
        for (const PingInstance& ping : Manager().GetQueue(indexOnTeam))
            kept.push_back({ping.pingType, ping.anchorUnit, ping.anchorPosition.x});
        return kept;
    }

    // The General channel's ping lines, as their senders' seats.
    std::vector<int32_t> ChatSenders()
    {
        std::vector<int32_t> senders;
        const HudChatChannelReceiveListBox& list =
            hud.GetChat().GetChannelWindow(HudChatChannelType::General).GetReceiveListBox();
        for (int32_t i = 0; i < list.LineCount(); ++i)
            if (list.GetLine(i).kind == HudChatMessageType::PlayerPingMessage)
                senders.push_back(list.GetLine(i).playerIndex);
        return senders;
    }

    static PingDef& Variant(WorldPingType kind, bool onUnit, bool friendly)
    {
        return const_cast<PingDef&>(g_worldConst->userInterface.GetPingRenderDef(kind, onUnit, friendly));
    }

    static inline std::unique_ptr<FakeMatchClient> client;
    ManagerFrameClock frameClock;
    int32_t startTick;
    OutputCapture capture;
    ScopedStringSystem strings;
    IgnoreList ignoreList;
    Hud hud{client.get()};
};
} // namespace

TEST_F(PingManagerTest, TheSeatsAreWhereTheQueuesExpectThem)
{
    for (int32_t seat : {kSelfSeat, kIgnoredSeat, kComputerSeat})
        EXPECT_EQ(Player(seat)->IPlayer()->playerIndexOnTeam, seat);
    EXPECT_EQ(Player(kEnemySeat)->IPlayer()->teamIndex, 1);
}

TEST_F(PingManagerTest, OtherTeamsAndIgnoredHumansAreDroppedAndComputerSeatsNever)
{
    Ping(kEnemySeat, WorldPingType::Alert, Ground(90.0f));
    EXPECT_FALSE(Manager().HasPings());
    EXPECT_TRUE(ChatSenders().empty());
    EXPECT_TRUE(capture.PrintedLines().empty()) << "another team's ping leaves no trace";

    Ping(kIgnoredSeat, WorldPingType::Alert, Ground(91.0f));
    EXPECT_FALSE(Manager().HasPings());
    EXPECT_TRUE(ChatSenders().empty());
    const std::string name = Player(kIgnoredSeat)->IPlayer()->name.GetBuffer();
    EXPECT_EQ(capture.PrintedLines(), std::vector<std::string>{"Ignoring Ping from Player:" + name});
    EXPECT_TRUE(client->sounds2d.empty());

    Ping(kComputerSeat, WorldPingType::Alert, Ground(92.0f));
    EXPECT_EQ(Queue(kComputerSeat), (std::vector<Kept>{{WorldPingType::Alert, nullptr, 92.0f}}));
    EXPECT_EQ(ChatSenders(), std::vector<int32_t>{kComputerSeat});
    EXPECT_EQ(client->sounds2d, std::vector<std::string>{"alert_quest"});
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(PingManagerTest, ASeventhPingDropsTheSendersOldestAndLeavesOthersAlone)
{
    PingDef& alert = Variant(WorldPingType::Alert, false, false);
    const bool wasExclusive = alert.isExclusive;
    alert.isExclusive = false;
    Ping(kComputerSeat, WorldPingType::Alert, Ground(80.0f));
    for (int32_t i = 0; i < 7; ++i)
        Ping(kSelfSeat, WorldPingType::Alert, Ground(90.0f + static_cast<float>(i)));
    alert.isExclusive = wasExclusive;
    std::vector<Kept> expected;
    for (int32_t i = 1; i < 7; ++i)
        expected.push_back({WorldPingType::Alert, nullptr, 90.0f + static_cast<float>(i)});
    EXPECT_EQ(Queue(kSelfSeat), expected);
    EXPECT_EQ(Queue(kComputerSeat), (std::vector<Kept>{{WorldPingType::Alert, nullptr, 80.0f}}));
    EXPECT_EQ(ChatSenders().size(), 8u) << "every ping is told, also the one its queue later dropped";
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(PingManagerTest, ExclusiveKindsReplaceTheSendersOlderPingOfTheirVariantAndAUnitPingClearsItsUnit)
{
    Entity* ally = Hero(kComputerSeat);
    Ping(kSelfSeat, WorldPingType::Alert, Ground(90.0f));
    Ping(kSelfSeat, WorldPingType::Alert, Ground(91.0f));
    EXPECT_EQ(Queue(kSelfSeat), (std::vector<Kept>{{WorldPingType::Alert, nullptr, 91.0f}})) << "exclusive";
    // On a unit the kind has its own variants: the sender's ping at a position stays.
    Ping(kSelfSeat, WorldPingType::Alert, Vector3(), ally);
    EXPECT_EQ(Queue(kSelfSeat),
              (std::vector<Kept>{{WorldPingType::Alert, nullptr, 91.0f}, {WorldPingType::Alert, ally, 0.0f}}));
    // A kind made not exclusive keeps both.
    PingDef& danger = Variant(WorldPingType::Danger, false, false);
    const bool wasExclusive = danger.isExclusive;
    danger.isExclusive = false;
    Ping(kComputerSeat, WorldPingType::Danger, Ground(95.0f));
    Ping(kComputerSeat, WorldPingType::Danger, Ground(96.0f));
    danger.isExclusive = wasExclusive;
    EXPECT_EQ(Queue(kComputerSeat),
              (std::vector<Kept>{{WorldPingType::Danger, nullptr, 95.0f}, {WorldPingType::Danger, nullptr, 96.0f}}));
    // Another sender's ping on the unit takes every earlier ping of the unit, whatever its kind.
    Ping(kComputerSeat, WorldPingType::OnMyWay, Vector3(), ally);
    EXPECT_EQ(Queue(kSelfSeat), (std::vector<Kept>{{WorldPingType::Alert, nullptr, 91.0f}}));
    EXPECT_EQ(Queue(kComputerSeat), (std::vector<Kept>{{WorldPingType::Danger, nullptr, 95.0f},
                                                       {WorldPingType::Danger, nullptr, 96.0f},
                                                       {WorldPingType::OnMyWay, ally, 0.0f}}));
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(PingManagerTest, AUnitTheKindMayNotMarkBecomesAPingAtItsPlaceAndAHiddenUnitIsOnlyTold)
{
    Entity* enemy = Hero(kEnemySeat);
    Ping(kSelfSeat, WorldPingType::HeroMissing, Vector3(), Hero(kComputerSeat));
    ASSERT_EQ(Manager().GetQueue(kSelfSeat).Count(), 1);
    const PingInstance& missing = Manager().GetQueue(kSelfSeat)[0];
    EXPECT_EQ(missing.anchorUnit, nullptr);
    const Vector3 allyPlace = Hero(kComputerSeat)->IUnit()->basis.GetRenderBasis().position;
    EXPECT_EQ(missing.anchorPosition.x, allyPlace.x);
    EXPECT_EQ(missing.anchorPosition.z, allyPlace.z);

    // The enemy hero outside the potentially visible set: its ping is told but not kept.
    const int32_t mark = enemy->IUnit()->potentiallyVisibleMark;
    enemy->IUnit()->potentiallyVisibleMark = PotentiallyVisibleUnits::kNeverListed;
    Ping(kSelfSeat, WorldPingType::Danger, Vector3(), enemy);
    enemy->IUnit()->potentiallyVisibleMark = mark;
    EXPECT_EQ(Manager().GetQueue(kSelfSeat).Count(), 1);
    // The kind's chat names enemy units only: its ping at a place is not told; the hidden enemy is.
    EXPECT_EQ(ChatSenders(), std::vector<int32_t>{kSelfSeat});
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(PingManagerTest, APingStartsItsSoundAndTheSendersVoiceLineAndLivesToExactlyItsDuration)
{
    Ping(kSelfSeat, WorldPingType::Danger, Ground(90.0f));
    EXPECT_EQ(client->sounds2d, std::vector<std::string>{"alert_quest"});
    ASSERT_EQ(client->dialogs.size(), 1u);
    EXPECT_EQ(client->dialogs[0].unit, Hero(kSelfSeat));
    EXPECT_EQ(client->dialogs[0].type, Variant(WorldPingType::Danger, false, false).unitDialogType);
    EXPECT_NE(client->dialogs[0].type, UnitDialogType::Invalid);
    ASSERT_EQ(Variant(WorldPingType::Danger, false, false).duration, 3.0f);

    Shown().SetTick(startTick + kShippedDurationTicks);
    hud.GetPingManager().Update();
    EXPECT_TRUE(Manager().HasPings()) << "an age equal to the duration is kept";
    Shown().SetTick(startTick + kShippedDurationTicks + 1);
    hud.GetPingManager().Update();
    EXPECT_FALSE(Manager().HasPings());
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(PingManagerTest, AKindOutsideTheSixIsDroppedWithOneLineAndNeverIndexesATable)
{
    Ping(kSelfSeat, static_cast<WorldPingType>(6), Ground(90.0f));
    Ping(kSelfSeat, WorldPingType::Invalid, Ground(90.0f));
    EXPECT_FALSE(Manager().HasPings());
    EXPECT_TRUE(ChatSenders().empty());
    EXPECT_EQ(capture.PrintedLines(),
              (std::vector<std::string>{"Dropped a ping of unknown kind 6", "Dropped a ping of unknown kind -1"}));
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(PingManagerTest, TheClientsReleaseOfAUnitAndItsTeardownReachTheManager)
{
    Entity* ally = Hero(kComputerSeat);
    Ping(kSelfSeat, WorldPingType::Alert, Ground(90.0f));
    Ping(kComputerSeat, WorldPingType::OnMyWay, Vector3(), ally);
    hud.RemovePingsOfUnit(*ally);
    EXPECT_EQ(Queue(kSelfSeat), (std::vector<Kept>{{WorldPingType::Alert, nullptr, 90.0f}}));
    EXPECT_TRUE(Queue(kComputerSeat).empty());
    hud.OnWorldClientTeardown();
    EXPECT_FALSE(Manager().HasPings());
    EXPECT_TRUE(capture.Asserts().empty());
}
