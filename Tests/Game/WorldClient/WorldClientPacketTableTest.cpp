// The client's packet table as a host reaches it over 127.0.0.1: each kind the host sends comes to
// its own client reaction, and a kind only clients send is refused by its first byte and counted.

#include "Game/Entity/EntityDefId.h"
#include "Game/Network/Packets/AddCommandsAckPacket.h"
#include "Game/Network/Packets/ChangePlayerGameRewardStatePacket.h"
#include "Game/Network/Packets/JoinGameReplyPacket.h"
#include "Game/Network/Packets/KickPacket.h"
#include "Game/Network/Packets/LobbyDeltaPacket.h"
#include "Game/Network/Packets/PausedChangedPacket.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/Network/Packets/ReceiveChatPacket.h"
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/TestENetHost.h"
#include "Support/TestWorldClient.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{
class WorldClientPacketTableTest : public testing::Test
{
protected:
    // A started offline match whose client then connects to the far end, which takes its join
    // request: the host's packets find a client in every state they could reach it in.
    bool StartAndConnect()
    {
        PlayerSlotHumanDetails local;
        local.accountId = 42;
        local.playerName.Append("Ada");
        EntityDefId hero;
        hero.SetName("Hero_Marrowind");
        WorldClientSetupParams params;
        params.SetupForTryHero(hero, EntityDefId(), Qor::HeroKit(), local);
        client.Setup(params);
        // Steps until the match starts, at most 60 times, so a match that never starts returns
        // false and fails the caller's assertion instead of looping forever.
        for (int32_t frame = 0; frame < 60 && !client.IsGameStarted(); ++frame)
            client.Update(1);
        if (!client.IsGameStarted())
            return false;
        client.GetNetwork().Connect("127.0.0.1", far.Port());
        // The packets are taken only once the client is connected, because && stops at the first
        // false. Taking them also removes the join request from the far end, so the AddCommands
        // case later starts from an empty list.
        return Pump([&] { return client.GetNetwork().IsConnected() && !TakeFarPackets().empty(); });
    }

    // Frames without a step until condition holds.
    template <typename Condition>
    bool Pump(Condition&& condition)
    {
        return WaitUntil([&] {
            // The update comes first, so the condition judges what the client made of packets
            // taken in this same pass.
            client.Update(0);
            return condition();
        });
    }

    // What the far end received since the last call, read as the host reads it.
    std::vector<PooledPacket> TakeFarPackets()
    {
        std::vector<PooledPacket> taken;
        for (const TestENetHost::Received& received : far.TakeReceived())
            taken.push_back(packets.Receive(received.bytes));
        return taken;
    }

    // The log so far, read under the capture's lock: the network thread logs too.
    bool HasLineStartingWith(const std::string& start)
    {
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        const std::vector<std::string> lines = output.PrintedLines();
        // rfind with position 0 tries a match at the start alone, which makes it a prefix test;
        // callers can leave out details that follow. Lines from before the packet was sent match
        // as well, so a case needs text that nothing earlier prints.
        return std::any_of(lines.begin(), lines.end(),
                           [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    bool HasSignal(GameSignalType type) const
    {
        const std::vector<GameSignalType> types = slots.Types();
        return std::find(types.begin(), types.end(), type) != types.end();
    }

    // The client is declared last and so destroyed first, while the far end, slots, log and
    // systems it ran with still exist.
    ClientMatchSystems systems;
    OutputCapture output;
    RecordingGameSlots slots;
    MatchPacketEnd packets;
    TestENetHost far;
    TestWorldClient client;
};
} // namespace

// Each case sends one packet and pumps the client until that packet's effect shows. All cases
// share one client and run in table order, so each one starts from the state left by those before
// it.
TEST_F(WorldClientPacketTableTest, EachKindTheHostSendsReachesItsOwnReactionOnTheClient)
{
    ASSERT_TRUE(StartAndConnect());
    // The two start unequal, so the AddCommands check cannot pass on starting values; it needs an
    // acknowledgement that carries the sent tick.
    int32_t nextTick = -1;
    int32_t ackedTick = -2;
    struct Case
    {
        // Also selects the channel the packet is sent on and the entry ticked off in the coverage
        // check.
        WorldPacketId id;
        // Made when it is sent, from the client as the cases before left it.
        std::function<std::vector<uint8_t>()> bytes;
        // What only the kind's own reaction leaves behind.
        std::function<bool()> isReached;
    };
    const std::vector<Case> cases = {
        {WorldPacketId::JoinGameReply,
         [&] {
             JoinGameReplyPacket reply;
             reply.result = JoinGameResult::Success;
             reply.serverDescription = "loopback host";
             return packets.Frame(reply);
         },
         [&] { return std::string(client.GetNetwork().GetServerDescription()) == "loopback host"; }},
        {WorldPacketId::LobbyDelta,
         [&] {
             // The delta is taken against the lobby the client holds at this moment, so its base
             // matches. The copy differs in its state and in a change number one higher, as from 4
             // to 5.
             const Lobby& known = client.GetLobby().GetLobby();
             Lobby changed = known;
             changed.state = LobbyState::AvatarSelection;
             ++changed.changeNumber;
             LobbyDeltaPacket delta;
             delta.lobbyDelta = Lobby::GenerateDelta(known, changed);
             return packets.Frame(delta);
         },
         [&] { return client.GetLobby().GetLobby().state == LobbyState::AvatarSelection; }},
        {WorldPacketId::PlayerEvent,
         [&] {
             PlayerEventPacket event;
             event.eventType = PlayerEventType::Joined;
             event.playerName.Append("Orrin");
             return packets.Frame(event);
         },
         [&] { return HasSignal(GameSignalType::PlayerEventReceived); }},
        {WorldPacketId::SetupWorldWithNewGame,
         [&] {
             // The match is already running, so the expected reaction is a refusal. Its log line
             // names the kind, which proves that the packet reached its own handler and not
             // another's.
             SetupWorldWithNewGamePacket newGame;
             newGame.worldGameModeId = "Highmoor_Open";
             return packets.Frame(newGame);
         },
         [&] { return HasLineStartingWith("WorldClient refused SetupWorldWithNewGame"); }},
        {WorldPacketId::SetupWorldWithServerState,
         [&] {
             SetupWorldWithServerStatePacket state;
             // The client's own world and mode id fill the packet, so it carries a real world
             // state; the refusal then comes from the client's situation and not from unreadable
             // content.
             state.SetWritableWorld(client.GetWorld());
             state.worldGameModeId = client.GetWorld()->GetLoadedWorldGameModeId();
             return packets.Frame(state);
         },
         [&] { return HasLineStartingWith("WorldClient refused SetupWorldWithServerState"); }},
        {WorldPacketId::StartGame,
         [&] {
             // The quoted IsGameStarted:true ties the refusal to the match that StartAndConnect
             // started.
             StartGamePacket start;
             return packets.Frame(start);
         },
         [&] { return HasLineStartingWith("WorldClient refused StartGame { IsGameStarted:true"); }},
        {WorldPacketId::PausedChanged,
         [&] {
             PausedChangedPacket paused;
             // No later case sends an unpause, so the chat, command and reward cases run after the
             // host has announced a pause.
             paused.newIsPaused = true;
             paused.playerName = "Orrin";
             return packets.Frame(paused);
         },
         [&] { return client.GetPause().IsServerPaused() && HasSignal(GameSignalType::PausedChanged); }},
        {WorldPacketId::ReceiveChat,
         [&] {
             ReceiveChatPacket chat;
             // The local player has account 42, so looking up 77 finds no player index. The
             // warning that names 77 is the trace this chat leaves.
             chat.senderAccountId = 77;
             chat.destination = SendChatDestination::All;
             chat.message.Append("gl hf");
             return packets.Frame(chat);
         },
         [&] { return HasLineStartingWith("Chat Warning : PlayerIndex for AccountId:77 not found"); }},
        {WorldPacketId::AddCommands,
         [&] {
             // Worked out when the packet is sent and kept for the check: with the world at tick
             // 50, the batch names tick 60 and both the client and its acknowledgement must reach
             // 60.
             nextTick = client.GetWorld()->GetTick() + 10;
             return packets.FrameEmptyCommandBatch(nextTick);
         },
         [&] {
             // Each poll empties the far end's list, so the tick is stored outside the lambda. The
             // acknowledgement may be taken in one pass and the client's tick match in another.
             for (const PooledPacket& packet : TakeFarPackets())
             {
                 // The id is checked before the cast, since the static_cast below does no check of
                 // its own. Null entries are passed over.
                 if (packet != nullptr && packet->id == WorldPacketId::AddCommandsAck)
                     ackedTick = static_cast<const AddCommandsAckPacket&>(*packet).tick;
             }
             return client.GetLastCompleteTick() == nextTick && ackedTick == nextTick;
         }},
        {WorldPacketId::ChangePlayerGameRewardState,
         [&] {
             ChangePlayerGameRewardStatePacket change;
             change.playerIndex = 0;
             return packets.Frame(change);
         },
         [&] { return HasLineStartingWith("Received ChangePlayerGameRewardStatePacket { PlayerIndex:0"); }},
        // Last: it ends the match.
        {WorldPacketId::Kick,
         [&] {
             // A kick leaves the client without a setup, so a case placed after this one would
             // have no match to react in.
             KickPacket kick;
             kick.reason = KickReason::AccountIsRejoining;
             return packets.Frame(kick);
         },
         [&] { return !client.IsSetup() && HasSignal(GameSignalType::KickedByServer); }},
    };

    std::set<WorldPacketId> covered;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.id));
        covered.insert(each.id);
        // The bytes are built here and not with the table, because the lobby delta and the command
        // tick depend on what earlier cases did to the client.
        const std::vector<uint8_t> bytes = each.bytes();
        ASSERT_FALSE(bytes.empty());
        // A failed send ends the test, while a missing reaction is recorded below and the
        // remaining kinds are still tried.
        ASSERT_TRUE(far.SendBytes(bytes, GetWorldPacketChannel(each.id)));
        EXPECT_TRUE(Pump(each.isReached));
    }
    for (int32_t kind = 0; kind < kWorldPacketIdCount; ++kind)
    {
        const WorldPacketId id = static_cast<WorldPacketId>(kind);
        // Checks the table in both directions. A host kind without a case gives false against true
        // and fails; so does a case for a kind that clients send. A newly added host kind
        // therefore needs a case above.
        EXPECT_EQ(covered.count(id) == 1, !IsWorldPacketSentByClient(id)) << ToString(id);
    }
    EXPECT_EQ(0, client.GetNetwork().GetRefusedPacketCount());
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(WorldClientPacketTableTest, AKindOnlyClientsSendIsRefusedByItsFirstByteAndCounted)
{
    ASSERT_TRUE(StartAndConnect());
    std::vector<WorldPacketId> refused;
    for (int32_t kind = 0; kind < kWorldPacketIdCount; ++kind)
    {
        const WorldPacketId id = static_cast<WorldPacketId>(kind);
        // Kinds the host sends are skipped here; the test above covers them.
        if (!IsWorldPacketSentByClient(id))
            continue;
        refused.push_back(id);
        // A body that no reader could take, claiming four gigabytes: only a refusal that reads
        // nothing past the kind leaves no report of it.
        const std::vector<uint8_t> bytes = {static_cast<uint8_t>(kind), 0xFF, 0xFF, 0xFF, 0xFF, 0x5A, 0xA5, 0x00};
        // Kinds may travel on different channels, where arrival order is not fixed, so the checks
        // below look for each kind's line and never for a sequence.
        ASSERT_TRUE(far.SendBytes(bytes, GetWorldPacketChannel(id)));
    }
    const int32_t expected = static_cast<int32_t>(refused.size());
    // Waits for at least the expected count and then compares exactly, so a count that overshoots
    // shows up as a wrong number and not as a timeout.
    ASSERT_TRUE(Pump([&] { return client.GetNetwork().GetRefusedPacketCount() >= expected; }));
    EXPECT_EQ(expected, client.GetNetwork().GetRefusedPacketCount());
    for (const WorldPacketId id : refused)
    {
        // The closing brace belongs to the match: without it, a kind whose name begins another's
        // would be satisfied by the longer one's line.
        EXPECT_TRUE(HasLineStartingWith(std::string("*** Ignoring Packet Received. The host does not send it. { "
                                                    "PacketId:") +
                                        ToString(id) + " }"))
            << ToString(id);
    }
    // A reader that had tried the body would have left such a line, so its absence shows that the
    // refusal came from the kind alone.
    EXPECT_FALSE(HasLineStartingWith("Dropped "));
    // Refused packets do not cost the client its match.
    EXPECT_TRUE(client.IsSetup());
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors().front());
}
