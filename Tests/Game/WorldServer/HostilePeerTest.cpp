// A peer that sends what no client of this build would: the host drops or refuses each packet with
// its line, never asserts, and keeps serving an honest client.
#include "Game/Command/Command.h"
#include "Game/Command/CommandDefSystem.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Network/Packets/AddCommandsAckPacket.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/ChangeLoadStatePacket.h"
#include "Game/Network/Packets/ExecuteCommandPacket.h"
#include "Game/Network/Packets/KickPacket.h"
#include "Game/Network/Packets/ReceiveChatPacket.h"
#include "Game/Network/Packets/SendChatPacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"
#include "Support/TestMatchHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Three connections play fixed parts: honest must go on being served, hostile is joined and
// seated, and stranger is connected but never joins. StartGame connects them in that order, so the
// host knows them by the indices 0, 1 and 2; the expected lines with SocketUid:1 and SocketUid:2
// and the lookup FindClient(2) depend on it.
class HostilePeerTest : public testing::Test
{
protected:
    // A started game of two seated accounts, both joined and loaded, and a peer that never joined.
    void StartGame()
    {
        ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({501, 502})));
        honest = &host.Connect();
        hostile = &host.Connect();
        stranger = &host.Connect();
        ASSERT_NE(nullptr, host.Join(*honest, 501, "Player0"));
        ASSERT_NE(nullptr, host.Join(*hostile, 502, "Player1"));
        ASSERT_TRUE(host.server.StartGame());
        // Loading is reported only after the start, and by both seated clients, since the wait
        // below needs each human to have finished. The stranger has no seat and is not waited for.
        for (TestMatchHost::Client* client : {honest, hostile})
        {
            ChangeLoadStatePacket loaded;
            loaded.loadState.worldTick = 0;
            host.Send(*client, loaded);
        }
        ASSERT_TRUE(host.Pump([&] { return host.server.AreAllHumansFinishedLoading(); }, 1));
    }

    std::vector<uint8_t> Frame(Packet& packet) { return host.packets.Frame(packet); }

    // A well-formed join for the hostile peer's own account. The malformed cases spoil it; sent
    // whole from the socket that has already joined, it is the second join.
    std::vector<uint8_t> JoinBytes()
    {
        JoinGameRequestPacket request;
        TestMatchHost::FillRequest(request, 502, "Player1");
        return Frame(request);
    }

    // The honest client's chat still goes round, and the host runs on.
    void ExpectHostServesTheHonestClient()
    {
        SendChatPacket chat;
        chat.destination = SendChatDestination::All;
        chat.message.Append("hello");
        // Counted before sending, so a chat line received earlier cannot pass for this one.
        const size_t before = honest->Of<ReceiveChatPacket>().size();
        host.Send(*honest, chat);
        // The tick is read before the wait and must have grown after it, which shows that the
        // world ran on while the line went round. The assert check covers the whole test up to
        // this point.
        const int32_t tick = host.server.GetServerWorld().GetTick();
        EXPECT_TRUE(host.Pump([&] { return honest->Of<ReceiveChatPacket>().size() > before; }, 1));
        EXPECT_LT(tick, host.server.GetServerWorld().GetTick());
        EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
    }

    std::vector<std::string> Errors()
    {
        // The record may be written while the test reads it, so the lock is held while the lines
        // are copied; the caller then works on its own copy.
        const std::lock_guard<std::mutex> guard(host.output.Hook().recordLock);
        return host.output.Errors();
    }

    // The host's side of a test client: found by the order they connected in.
    WorldServerNetworkClient* HostSideOf(const TestMatchHost::Client& client)
    {
        // A client's place in host.clients is taken as its index on the host. This holds only
        // where every connection was made through host.Connect(); the result is null for a client
        // that is not in the list.
        for (size_t i = 0; i < host.clients.size(); ++i)
        {
            if (host.clients[i].get() == &client)
                return host.server.GetNetwork().FindClient(static_cast<int32_t>(i));
        }
        return nullptr;
    }
    int32_t RefusedOf(const TestMatchHost::Client& client)
    {
        const WorldServerNetworkClient* side = HostSideOf(client);
        return side != nullptr ? side->refusedPacketCount : -1;
    }

    TestMatchHost host;
    TestMatchHost::Client* honest = nullptr;
    TestMatchHost::Client* hostile = nullptr;
    TestMatchHost::Client* stranger = nullptr;
};

// One way to spoil a join: spoil gets the well-formed bytes and returns what is sent, and
// errorStart is how the reason after " Last:" must begin.
struct MalformedCase
{
    const char* name;
    std::function<std::vector<uint8_t>(std::vector<uint8_t>)> spoil;
    const char* errorStart;
};

class HostilePeerMalformedTest : public HostilePeerTest, public testing::WithParamInterface<MalformedCase>
{
};

TEST_P(HostilePeerMalformedTest, IsDroppedWithAReport)
{
    const MalformedCase& test = GetParam();
    StartGame();
    host.SendBytes(*hostile, test.spoil(JoinBytes()), 0);
    // The one refusal is reported at once, with what was wrong.
    const std::string reported = std::string(" Last:") + test.errorStart;
    ASSERT_TRUE(host.Pump([&] {
        for (const std::string& error : Errors())
        {
            if (error.rfind("Server refused 1 packet(s) from a peer.", 0) == 0 &&
                error.find(reported) != std::string::npos)
                return true;
        }
        return false;
    })) << testing::PrintToString(Errors());
    ExpectHostServesTheHonestClient();
    // The single reply is the one from StartGame. The check comes after the honest client's round
    // trip, so a reply to the spoilt join has had frames in which to arrive.
    EXPECT_EQ(1u, hostile->CountOf(WorldPacketId::JoinGameReply));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePeerMalformedTest,
                         testing::Values(MalformedCase{"Cut",
                                                       [](std::vector<uint8_t> bytes) {
                                                           bytes.resize(bytes.size() - 3);
                                                           return bytes;
                                                       },
                                                       "Packet "},
                                         MalformedCase{"BadCompression",
                                                       [](std::vector<uint8_t> bytes) {
                                                           // The first five bytes stay as framed, so the
                                                           // packet's kind can still be read and the failure
                                                           // comes from its body.
                                                           for (size_t i = 5; i < bytes.size(); ++i)
                                                               bytes[i] = 0xF0;
                                                           return bytes;
                                                       },
                                                       "Packet body did not decompress"},
                                         MalformedCase{"WrongLength",
                                                       [](std::vector<uint8_t> bytes) {
                                                           // The cast wraps at 256, so 230 becomes 14; whatever
                                                           // the byte was, it now differs from the value framed
                                                           // with the body.
                                                           bytes[1] = static_cast<uint8_t>(bytes[1] + 40);
                                                           return bytes;
                                                       },
                                                       "Packet body did not decompress"},
                                         MalformedCase{"TrailingBytes",
                                                       [](std::vector<uint8_t> bytes) {
                                                           bytes.insert(bytes.end(), {1, 2, 3, 4});
                                                           return bytes;
                                                       },
                                                       "Packet "},
                                         MalformedCase{"KindPastTheLast",
                                                       [](std::vector<uint8_t>) {
                                                           // The join bytes are not used. The kind in the first
                                                           // byte is refused by itself, as the next case shows
                                                           // by sending one byte only.
                                                           return std::vector<uint8_t>{27, 0, 0};
                                                       },
                                                       "Invalid WorldPacketId."},
                                         MalformedCase{"KindOfAllBits",
                                                       [](std::vector<uint8_t>) { return std::vector<uint8_t>{255}; },
                                                       "Invalid WorldPacketId."}),
                         [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST_F(HostilePeerTest, PacketsOutOfTurnOrOfTheWrongSideAreRefusedWithTheirLines)
{
    StartGame();
    // Of the wrong direction.
    KickPacket kick;
    // A kick and a game start are for the host to send. The kick comes first, so it is the reason
    // named in the report; the start only raises the count.
    kick.reason = KickReason::HostKicked;
    host.Send(*hostile, kick);
    StartGamePacket start;
    host.Send(*hostile, start);
    // A command only the host issues.
    Command* checksum = g_commandDefSystem->CreateCommand(CommandId::ValidateChecksum);
    // ExecuteCommand is a kind clients may send, so this one gets past the reading and is then
    // turned down with a line of its own. It does not add to refusedPacketCount.
    ExecuteCommandPacket hostOnly;
    hostOnly.commandId = CommandId::ValidateChecksum;
    hostOnly.SetWriteCommand(checksum);
    host.Send(*hostile, hostOnly);
    // A socket that never joined.
    Command* stop = g_commandDefSystem->CreateCommand(CommandId::HeroStop);
    ExecuteCommandPacket command;
    command.commandId = CommandId::HeroStop;
    command.SetWriteCommand(stop);
    host.Send(*stranger, command);
    ChangeLoadStatePacket loadState;
    loadState.loadState.worldTick = 3;
    host.Send(*stranger, loadState);
    SendChatPacket chat;
    // The account named is the honest player's. Were it believed, the line would go round and
    // honest would hold two chat lines at the end instead of one.
    chat.senderAccountId = 501;
    chat.destination = SendChatDestination::All;
    chat.message.Append("as someone");
    host.Send(*stranger, chat);
    // A second join of a joined socket.
    host.SendBytes(*hostile, JoinBytes(), 0);

    // The kinds of the wrong side, and whatever a socket that never joined sends but its join, are
    // refused as they are read: counted, and reported once with the count.
    const std::vector<std::string> lines = {
        "WorldServer ignoring ExecuteCommandPacket. The host alone issues it. { SocketUid:1 , "
        "CommandId:ValidateChecksum }",
    };
    ASSERT_TRUE(host.Pump([&] {
        for (const std::string& line : lines)
        {
            if (!host.HasLine(line))
                return false;
        }
        // Both counts are exact: kick and start for the hostile peer; command, load state and chat
        // for the stranger. The two replies are the one from StartGame and the answer to the
        // second join, so index 1 below is the refusal.
        return hostile->CountOf(WorldPacketId::JoinGameReply) == 2 && RefusedOf(*hostile) == 2 &&
               RefusedOf(*stranger) == 3;
    })) << testing::PrintToString(host.Lines());
    const std::vector<std::string> errors = Errors();
    for (const char* reported : {"Server refused 1 packet(s) from a peer. { Ip:127.0.0.1 , SocketUid:1 } "
                                 "Last:Packet Kick refused: clients do not send it",
                                 "Server refused 1 packet(s) from a peer. { Ip:127.0.0.1 , SocketUid:2 } "
                                 "Last:Packet ExecuteCommand refused: the peer has not joined"})
        EXPECT_NE(std::find(errors.begin(), errors.end(), reported), errors.end()) << testing::PrintToString(errors);
    EXPECT_EQ(JoinGameResult::FailedSocketAlreadyJoined, hostile->Of<JoinGameReplyPacket>()[1]->result);
    // The test created these commands and destroys them itself, after the packets that refer to
    // them have been sent.
    g_commandDefSystem->DestroyCommand(checksum);
    g_commandDefSystem->DestroyCommand(stop);
    ExpectHostServesTheHonestClient();
    EXPECT_TRUE(honest->Of<ReceiveChatPacket>().size() == 1);
    EXPECT_EQ(0, host.server.GetReceivedCommandCount());
}

TEST_F(HostilePeerTest, CommandsBeforeTheGameAreRefused)
{
    ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({501})));
    TestMatchHost::Client& client = host.Connect();
    ASSERT_NE(nullptr, host.Join(client, 501, "Player0"));
    // Here the sender is joined and the command is an ordinary one, so the game not having started
    // is the only ground for turning it down.
    Command* stop = g_commandDefSystem->CreateCommand(CommandId::HeroStop);
    ExecuteCommandPacket command;
    command.commandId = CommandId::HeroStop;
    command.SetWriteCommand(stop);
    host.Send(client, command);
    EXPECT_TRUE(
        host.Pump([&] { return host.HasLine("WorldServer ignoring ExecuteCommandPacket. IsGameStarted:false."); }));
    g_commandDefSystem->DestroyCommand(stop);
    EXPECT_EQ(0, host.server.GetReceivedCommandCount());
    EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
}
}

namespace
{
// One claim on a seat and its outcome: secret turns the player's real secret into the one
// presented, compileFlags replaces the request's value, and checksumOffset is added to the
// request's checksum, so 0 leaves it matching.
struct SeatClaimCase
{
    const char* name;
    // The secret presented, from the seated player's own.
    std::function<int64_t(int64_t)> secret;
    int32_t compileFlags;
    int32_t checksumOffset;
    JoinGameResult expected;
};

class HostilePeerSeatClaimTest : public HostilePeerTest, public testing::WithParamInterface<SeatClaimCase>
{
};
} // namespace

// A new peer names the honest player's account in the started match, as after the player's
// client crashed: the seat and the world's state go to it only with the seat's secret and a build
// like the host's, whatever the strictness of joins.
TEST_P(HostilePeerSeatClaimTest, TakesTheSeatOnlyWithItsSecretAndTheHostsBuild)
{
    const SeatClaimCase& test = GetParam();
    StartGame();
    // Strict joins are off here, so the refusals of other flags and definitions come from claiming
    // a seat in a started match, not from that setting.
    ASSERT_FALSE(host.setup.StrictJoinGame);
    const int64_t secret = honest->Of<JoinGameReplyPacket>()[0]->seatSecret;
    // Zero is what the case without a secret presents, so a real secret of 0 would make that case
    // a rightful claim.
    ASSERT_NE(0, secret);
    TestMatchHost::Client& claimant = host.Connect();
    JoinGameRequestPacket request;
    TestMatchHost::FillRequest(request, 501, "Player0");
    request.seatSecret = test.secret(secret);
    request.compileFlags = test.compileFlags;
    request.entityDefSystemChecksum += test.checksumOffset;
    host.Send(claimant, request);
    ASSERT_TRUE(host.Pump([&] { return claimant.CountOf(WorldPacketId::JoinGameReply) == 1; }));
    const JoinGameReplyPacket& reply = *claimant.Of<JoinGameReplyPacket>()[0];
    EXPECT_EQ(test.expected, reply.result);
    const PlayerSlot& seat = host.server.GetLobby().playerSlots.Slot(0);
    if (test.expected == JoinGameResult::Success)
    {
        // A successful claim moves the seat: the old connection is kicked, the claimant gets the
        // world's state, and the seat names the claimant's socket. The reply repeats the same
        // secret, as a claim does not renew it.
        ASSERT_TRUE(host.Pump([&] {
            return honest->CountOf(WorldPacketId::Kick) == 1 &&
                   claimant.CountOf(WorldPacketId::SetupWorldWithServerState) == 1;
        }));
        EXPECT_EQ(KickReason::AccountIsRejoining, honest->Of<KickPacket>()[0]->reason);
        EXPECT_EQ(secret, reply.seatSecret);
        EXPECT_EQ(HostSideOf(claimant)->SocketUid(), seat.GetSocketUid());
        return;
    }
    // Refused: the player keeps the seat, and the claimant learns nothing of the match.
    host.Pump([] { return false; }, 0, std::chrono::milliseconds(100));
    // The wait above has a condition that is never met, so it runs its full 100 ms and gives a
    // wrongly sent kick or world state time to arrive before the counts are read as zero.
    EXPECT_EQ(0u, honest->CountOf(WorldPacketId::Kick));
    EXPECT_EQ(0u, claimant.CountOf(WorldPacketId::SetupWorldWithServerState));
    EXPECT_EQ(HostSideOf(*honest)->SocketUid(), seat.GetSocketUid());
    EXPECT_EQ(0, reply.seatSecret);
    EXPECT_EQ(-1, reply.socketUid);
    EXPECT_EQ(0, reply.lobby.playerSlots.Count());
    EXPECT_STREQ("", reply.serverDescription.GetBuffer());
    ExpectHostServesTheHonestClient();
}

// secret ^ 1 flips the lowest bit, so 6 becomes 7 and 7 becomes 6: the result differs from every
// secret. The last two cases present the right secret, so only the flags or the checksum can be
// what refuses them.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostilePeerSeatClaimTest,
    testing::Values(SeatClaimCase{"WithoutTheSecret", [](int64_t) { return int64_t{0}; },
                                  WorldServerJoin::kCompileFlags, 0, JoinGameResult::FailedSeatSecretDiffers},
                    SeatClaimCase{"WithAWrongSecret", [](int64_t secret) { return secret ^ 1; },
                                  WorldServerJoin::kCompileFlags, 0, JoinGameResult::FailedSeatSecretDiffers},
                    SeatClaimCase{"WithTheSecretAfterACrash", [](int64_t secret) { return secret; },
                                  WorldServerJoin::kCompileFlags, 0, JoinGameResult::Success},
                    SeatClaimCase{"BuiltWithOtherFlags", [](int64_t secret) { return secret; }, 999, 0,
                                  JoinGameResult::FailedCompileFlagsDiffers},
                    SeatClaimCase{"WithOtherDefinitions", [](int64_t secret) { return secret; },
                                  WorldServerJoin::kCompileFlags, 7, JoinGameResult::FailedEntityDefChecksumDiffers}),
    [](const testing::TestParamInfo<SeatClaimCase>& info) { return info.param.name; });

TEST_F(HostilePeerTest, AnAcceptedReplyNamesNoPathOfTheHostsMachine)
{
    StartGame();
    const JoinGameReplyPacket& reply = *honest->Of<JoinGameReplyPacket>()[0];
    EXPECT_EQ(JoinGameResult::Success, reply.result);
    const std::string description = reply.serverDescription.GetBuffer();
    // With position 0 rfind finds the text only at the very start, so the description must open
    // with the address.
    EXPECT_EQ(0u, description.rfind("{ Address:", 0)) << description;
    EXPECT_EQ(std::string::npos, description.find('/')) << description;
    EXPECT_EQ(std::string::npos, description.find("Path")) << description;
    // Each seat has a secret of its own.
    EXPECT_NE(reply.seatSecret, hostile->Of<JoinGameReplyPacket>()[0]->seatSecret);
}

// A peer that never joined floods the host with invalid packets: they cost a count each, a line a
// second at most, and the peer is dropped past the bound.
TEST_F(HostilePeerTest, AFloodOfInvalidPacketsIsCountedReportedAtABoundedRateAndEndsInADrop)
{
    StartGame();
    // Three times the number of refusals allowed in a window, so the bound is passed even if the
    // packets are spread over two windows.
    const int32_t flood = WorldServerNetwork::kMaxRefusalsPerWindow * 3;
    for (int32_t i = 0; i < flood; ++i)
        host.SendBytes(*stranger, {static_cast<uint8_t>(i % 2 == 0 ? 255 : 6)}, i % 2);
    ASSERT_TRUE(host.Pump([&] {
        return host.HasLineStartingWith("Server dropping client: too many refused packets.");
    })) << testing::PrintToString(host.Lines());
    const std::vector<std::string> errors = Errors();
    const auto refusalLines = std::count_if(
        errors.begin(), errors.end(), [](const std::string& error) { return error.rfind("Server refused", 0) == 0; });
    // The first refusal, then the drop with its reason: not a line a packet.
    EXPECT_LE(refusalLines, 3) << testing::PrintToString(errors);
    // The drop is checked from both ends: the peer's own connection closes, and the host forgets
    // the client at index 2, the third to connect.
    EXPECT_TRUE(host.Pump([&] { return stranger->enet.WasDisconnected(); }));
    EXPECT_TRUE(host.Pump([&] { return host.server.GetNetwork().FindClient(2) == nullptr; }));
    ExpectHostServesTheHonestClient();
}

// Thirty idle connections from one address: the address holds only a bounded number of them,
// and those that never join are let go, so a player gets in well before ENet's time-out.
TEST_F(HostilePeerTest, IdleConnectionsLetAPlayerIn)
{
    host.setup.JoinTimeoutMilliseconds = 300;
    ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({501})));
    // These connect without ever sending a join. The vector keeps them alive to the end of the
    // test, so it is the host that lets them go, not their own destruction. Thirty must exceed
    // MaxConnectionsPerAddress, or the refusal waited for below never comes.
    std::vector<std::unique_ptr<TestENetClient>> idle;
    for (int32_t i = 0; i < 30; ++i)
        idle.push_back(std::make_unique<TestENetClient>(host.setup.Port));
    size_t mostHeld = 0;
    ASSERT_TRUE(host.Pump([&] {
        // The number held changes from round to round, so the peak is sampled inside both waits
        // and once more after the join, and compared with the limit at the end.
        mostHeld = std::max(mostHeld, host.server.GetNetwork().GetClients().size());
        return host.HasLineStartingWith("Server refused a connection: its address holds");
    }));
    // Those that never join are let go within the bound.
    ASSERT_TRUE(host.Pump([&] {
        mostHeld = std::max(mostHeld, host.server.GetNetwork().GetClients().size());
        return host.server.GetNetwork().GetClients().empty();
    }));
    TestMatchHost::Client& player = host.Connect();
    ASSERT_NE(nullptr, host.Join(player, 501, "Player0"));
    EXPECT_EQ(JoinGameResult::Success, player.Of<JoinGameReplyPacket>().back()->result);
    mostHeld = std::max(mostHeld, host.server.GetNetwork().GetClients().size());
    EXPECT_LE(mostHeld, static_cast<size_t>(host.setup.MaxConnectionsPerAddress));
    EXPECT_TRUE(host.HasLineStartingWith("Server dropping client: no join within 300 ms."));
    EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
}

// A seated peer that loaded and then acknowledges nothing: the history keeps only what the live
// client needs once the peer is dropped, and its hero plays on by itself.
TEST_F(HostilePeerTest, AnUnacknowledgingPeerInASeatIsDroppedAndTheHistoryStaysBounded)
{
    host.setup.AckTimeoutMilliseconds = 300;
    StartGame();
    // -1 until the first batch is acknowledged; afterwards the newest tick the honest client
    // confirmed, from which the bound on the history is reckoned.
    int32_t acknowledged = -1;
    size_t batches = 0;
    const auto acknowledge = [&] {
        const std::vector<AddCommandsPacket*> received = honest->Of<AddCommandsPacket>();
        if (received.size() == batches)
            return;
        batches = received.size();
        AddCommandsAckPacket ack;
        // The smaller value keeps the acknowledgement from running ahead of the world: a nextTick
        // of 12 while the host is at tick 10 acknowledges 10.
        ack.tick = acknowledged = std::min(received.back()->nextTick, host.server.GetServerWorld().GetTick());
        host.Send(*honest, ack);
    };
    // Player 1 is the hostile peer's: the accounts take their seats in the order given to the
    // lobby, 501 then 502.
    const auto playsByItself = [&] {
        return host.server.GetServerWorld().Players().GetPlayer(1)->IPlayer()->ai.IsHeroDisconnectedAiEnabled();
    };
    ASSERT_TRUE(host.Pump(
        [&] {
            // Acknowledging inside the condition keeps the honest client going in each round;
            // otherwise it too would fall silent and run into the 300 ms bound.
            acknowledge();
            return host.HasLineStartingWith("Server dropping client: no acknowledgement for 300 ms.") &&
                   playsByItself();
        },
        1));
    EXPECT_FALSE(host.server.GetLobby().playerSlots.Slot(1)._serverState._hasSocket);
    // Pruned to the honest client's acknowledgement: the commands of the last few batches at most.
    const int32_t tick = host.server.GetServerWorld().GetTick();
    ASSERT_TRUE(host.Pump(
        [&] {
            acknowledge();
            // Running more than two send intervals further lets new batches and acknowledgements
            // follow the drop, so the history checked is one kept for the live client alone.
            return host.server.GetServerWorld().GetTick() > tick + 2 * WorldServer::kSendCommandsTickInterval;
        },
        1));
    // With an interval of 4 and 100 acknowledged, for example, no command older than tick 84 may
    // remain. An empty history passes.
    for (auto it = host.server.GetCommandHistory().Begin(); it != host.server.GetCommandHistory().End(); ++it)
        EXPECT_GE((*it)->Tick(), acknowledged - WorldServer::kSendCommandsTickInterval * 4);
    ExpectHostServesTheHonestClient();
}

TEST_F(HostilePeerTest, ALoadStateOfATickOutsideTheMatchIsRefused)
{
    ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({501})));
    TestMatchHost::Client& client = host.Connect();
    ASSERT_NE(nullptr, host.Join(client, 501, "Player0"));
    ASSERT_TRUE(host.server.StartGame());
    ChangeLoadStatePacket loaded;
    // The largest int32_t, far past any tick of a match that has just started; even adding one to
    // it would overflow.
    loaded.loadState.worldTick = 2147483647;
    host.Send(client, loaded);
    ASSERT_TRUE(host.Pump([&] { return host.HasLineStartingWith("*** Ignoring a load state of a tick outside"); }));
    EXPECT_EQ(-1, host.server.GetNetwork().FindClient(0)->lastAckedTick);
    EXPECT_FALSE(host.server.AreAllHumansFinishedLoading());
}

TEST_F(HostilePeerTest, AChatLineForNoOneIsRefusedAsItIsRead)
{
    StartGame();
    SendChatPacket chat;
    chat.destination = SendChatDestination::Invalid;
    chat.message.Append("to everyone");
    host.Send(*hostile, chat);
    ASSERT_TRUE(host.Pump([&] { return RefusedOf(*hostile) == 1; })) << testing::PrintToString(Errors());
    const std::vector<std::string> errors = Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& error) {
        return error.rfind("Server refused 1 packet(s) from a peer.", 0) == 0 &&
               error.find("SendChat") != std::string::npos;
    })) << testing::PrintToString(errors);
    EXPECT_FALSE(host.HasLineStartingWith("SendChat {")) << testing::PrintToString(host.Lines());
    // Only the honest client's own line comes back to it.
    ExpectHostServesTheHonestClient();
    // ExpectHostServesTheHonestClient sends one line itself, so exactly one means that nothing of
    // the hostile peer's came through.
    ASSERT_EQ(1u, honest->Of<ReceiveChatPacket>().size());
    EXPECT_EQ(SendChatDestination::All, honest->Of<ReceiveChatPacket>()[0]->destination);
}
