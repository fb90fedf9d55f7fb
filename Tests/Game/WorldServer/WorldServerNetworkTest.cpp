/*
 * Drives a real match host and its ENet clients in one process and checks what each side receives,
 * prints and keeps. A test starts the host with a lobby, connects clients, sends packets, and then
 * pumps until the awaited packet or line shows up, because the traffic passes through the host's
 * network thread and nothing arrives at once. Clients get their socket uids in the order they
 * connect, starting at 0, and several expectations rest on that order. The last test works on the
 * network thread class alone, without starting it, to check who destroys queued packets.
 */
#include "Game/WorldServer/WorldServerNetwork.h"

#include "Game/Network/Packets/ChangeLoadStatePacket.h"
#include "Game/Network/Packets/KickPacket.h"
#include "Game/Network/Packets/LobbyDeltaPacket.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/Network/Packets/ReceiveChatPacket.h"
#include "Game/Network/Packets/SendChatPacket.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"
#include "Game/WorldServer/WorldServerNetworkThread.h"
#include "Support/TestMatchHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <enet/enet.h>

namespace
{
using namespace std::chrono_literals;

// GoogleTest builds a new fixture for each test, so each one has its own host, lobby and recorded
// output. The host hands out clients by reference, and tests go on using the first after
// connecting more, so Connect must keep earlier references valid.
class WorldServerNetworkTest : public testing::Test
{
protected:
    TestMatchHost host;
};

TEST_F(WorldServerNetworkTest, AJoinIsAnsweredWithTheLobbyAsLastSentAndTheOthersHearOfIt)
{
    ASSERT_TRUE(host.Start(TestMatchHost::CustomGameLobby()));
    TestMatchHost::Client& first = host.Connect();
    TestMatchHost::Client& second = host.Connect();
    ASSERT_NE(nullptr, host.Join(first, 101, "Ada"));
    // The second join must wait for this delta. It shows that the lobby with Ada in it has been
    // sent, which the count of one free slot in Bo's reply depends on.
    ASSERT_TRUE(host.Pump([&] { return first.CountOf(WorldPacketId::LobbyDelta) > 0; }));

    JoinGameReplyPacket* reply = host.Join(second, 102, "Bo");
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(JoinGameResult::Success, reply->result);
    // Bo connected second, after socket uid 0 went to Ada.
    EXPECT_EQ(1, reply->socketUid);
    // The copy last sent holds the first join, which the second did not change yet.
    EXPECT_EQ(1, reply->lobby.freeSlots.Count());
    EXPECT_NE(nullptr, strstr(reply->serverDescription.GetBuffer(), "{ Address:"));
    EXPECT_NE(nullptr,
              strstr(reply->serverDescription.GetBuffer(), (":" + std::to_string(host.setup.Port) + " }").c_str()));
    // Nothing of the host's machine beyond where it is reached.
    EXPECT_EQ(nullptr, strstr(reply->serverDescription.GetBuffer(), "Path"));

    // The first hears of the second through the event and then the lobby's delta.
    ASSERT_TRUE(host.Pump([&] {
        // A client also gets the event of its own join, so waiting for just one event could stop
        // at Ada's. The name tells the two apart.
        return !first.Of<PlayerEventPacket>().empty() &&
               std::string(first.Of<PlayerEventPacket>().back()->playerName.GetBuffer()) == "Bo" &&
               first.CountOf(WorldPacketId::LobbyDelta) > 0;
    }));
    const PlayerEventPacket& event = *first.Of<PlayerEventPacket>().back();
    EXPECT_EQ(PlayerEventType::Joined, event.eventType);
    EXPECT_EQ(LobbyState::GameSetup, event.lobbyState);
    // Both joins have been sent by now: Bo's reply still held one free slot, this later copy holds
    // two.
    EXPECT_EQ(2, host.server.GetNetwork().GetLastSentLobby().freeSlots.Count());
    EXPECT_TRUE(host.HasLine("Server sending JoinGameResponse { SocketUid:1 , AccountId:102 , PlayerName:Bo , "
                             "Result:Success }"));
    EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
}

TEST_F(WorldServerNetworkTest, RefusedJoinsAreAnsweredAndTheSocketMayTryAgain)
{
    ASSERT_TRUE(host.Start(TestMatchHost::CustomGameLobby()));
    TestMatchHost::Client& client = host.Connect();
    JoinGameRequestPacket wrongPassword;
    TestMatchHost::FillRequest(wrongPassword, 101, "Ada");
    // Overwrites the password that FillRequest put in. The packet is built by hand because
    // host.Join offers no way to change it.
    wrongPassword.password = "rush";
    host.Send(client, wrongPassword);
    ASSERT_TRUE(host.Pump([&] { return client.CountOf(WorldPacketId::JoinGameReply) == 1; }));
    EXPECT_EQ(JoinGameResult::FailedPasswordDiffers, client.Of<JoinGameReplyPacket>()[0]->result);

    JoinGameReplyPacket* joined = host.Join(client, 101, "Ada");
    ASSERT_NE(nullptr, joined);
    EXPECT_EQ(JoinGameResult::Success, joined->result);
    // Same socket and same account once more: the answer names the socket as the reason, and the
    // client stays joined.
    JoinGameReplyPacket* again = host.Join(client, 101, "Ada");
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(JoinGameResult::FailedSocketAlreadyJoined, again->result);
    // The replayed join changed nothing: one free slot, one Joined event.
    EXPECT_EQ(1, host.server.GetLobby().freeSlots.Count());
    EXPECT_EQ(1u, client.Of<PlayerEventPacket>().size());
}

// Accounts 501 and 502 own seats 0 and 1 from the start, so a join is matched by account id and an
// unknown one is refused.
TEST_F(WorldServerNetworkTest, AJoinIntoGivenSeatsNeedsASeatedAccount)
{
    ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({501, 502})));
    // The stranger connects first and takes socket uid 0, which leaves uid 1 to the seated client
    // even though the stranger is refused later.
    TestMatchHost::Client& stranger = host.Connect();
    TestMatchHost::Client& seated = host.Connect();
    JoinGameReplyPacket* refused = host.Join(stranger, 999, "Cy");
    ASSERT_NE(nullptr, refused);
    EXPECT_EQ(JoinGameResult::FailedAccountIdNotFound, refused->result);

    JoinGameRequestPacket request;
    TestMatchHost::FillRequest(request, 502, "Player1");
    // In hero selection the password is not asked for.
    request.password = "";
    host.Send(seated, request);
    ASSERT_TRUE(host.Pump([&] { return seated.CountOf(WorldPacketId::JoinGameReply) == 1; }));
    EXPECT_EQ(JoinGameResult::Success, seated.Of<JoinGameReplyPacket>()[0]->result);
    // The two ones mean different things: the argument is the socket uid of the second connection,
    // the expected result is the seat of account 502.
    EXPECT_EQ(1, host.server.GetLobby().playerSlots.FindSlotIndexBySocketUid(1));
}

TEST_F(WorldServerNetworkTest, ADisconnectFreesTheSlotAndTellsTheOthers)
{
    ASSERT_TRUE(host.Start(TestMatchHost::CustomGameLobby()));
    TestMatchHost::Client& staying = host.Connect();
    TestMatchHost::Client& leaving = host.Connect();
    ASSERT_NE(nullptr, host.Join(staying, 101, "Ada"));
    ASSERT_NE(nullptr, host.Join(leaving, 102, "Bo"));

    leaving.enet.DisconnectNow();
    ASSERT_TRUE(host.Pump([&] {
        const std::vector<PlayerEventPacket*> events = staying.Of<PlayerEventPacket>();
        // Earlier events in the list are joins, so only the newest one is looked at.
        return !events.empty() && events.back()->eventType == PlayerEventType::Disconnected;
    }));
    EXPECT_EQ("Bo", std::string(staying.Of<PlayerEventPacket>().back()->playerName.GetBuffer()));
    EXPECT_EQ(1u, host.server.GetNetwork().GetClients().size());
    // Two joins made two free slots; the one of the leaving client is gone again.
    EXPECT_EQ(1, host.server.GetLobby().freeSlots.Count());
    EXPECT_TRUE(host.HasLineStartingWith("Server peer disconnected. { Ip:127.0.0.1 , SocketUid:1 }"));
}

// The peer connects and leaves before the host is pumped for the first time, so the network thread
// has both a new client and its end waiting when the host finally looks.
TEST_F(WorldServerNetworkTest, APeerGoneBeforeItWasTakenOverLeavesNoClient)
{
    ASSERT_TRUE(host.Start(TestMatchHost::CustomGameLobby()));
    WorldServerNetwork& network = host.server.GetNetwork();
    TestENetClient peer(host.setup.Port);
    ASSERT_TRUE(WaitUntil([&] { return peer.IsConnected(); }));
    // WaitUntil is used here in place of host.Pump: pumping now would let the host take the client
    // over, and the case under test would be lost.
    ASSERT_TRUE(WaitUntil([&] { return host.HasLineStartingWith("Server peer connected. Client created."); }));
    // Read before the disconnect, so that a rise of the counter can only come from something
    // received afterwards.
    const uint32_t receivedBefore = network.GetThread().GetTotals().receivedPackets;
    peer.DisconnectNow();
    // The host's thread has the disconnect once its datagram arrived.
    ASSERT_TRUE(WaitUntil([&] { return network.GetThread().GetTotals().receivedPackets > receivedBefore; }));
    ASSERT_TRUE(host.Pump([&] { return host.HasLineStartingWith("Server peer disconnected."); }));
    // One more update after the disconnect was handled, so a client still waiting to be taken over
    // would show up in the list.
    network.Update();
    EXPECT_TRUE(network.GetClients().empty());
    EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
}

TEST_F(WorldServerNetworkTest, ATakenPortLeavesTheSecondHostNotListening)
{
    ASSERT_TRUE(host.Start(TestMatchHost::CustomGameLobby()));
    WorldServer second;
    // The copy carries the port that the first host already listens on, which makes the second
    // host's start fail.
    WorldServerSetupParams setup = host.setup;
    second.Setup(setup);
    EXPECT_FALSE(second.GetNetwork().IsListening());
    EXPECT_TRUE(host.server.GetNetwork().IsListening());
    // Teardown has to cope with a host that never got to listen.
    second.Teardown();
    // The first host's network thread is still running and may record output, so the list of
    // errors is read under the recording lock. The mutex is not recursive: call nothing that takes
    // it again while this guard lives.
    const std::lock_guard<std::mutex> guard(host.output.Hook().recordLock);
    EXPECT_NE(host.output.Errors().end(),
              std::find(host.output.Errors().begin(), host.output.Errors().end(), "enet_host_create failed"));
}

TEST_F(WorldServerNetworkTest, PacketsBeyondTheCapNeverReachTheHost)
{
    ASSERT_TRUE(host.Start(TestMatchHost::CustomGameLobby()));
    TestMatchHost::Client& honest = host.Connect();
    TestMatchHost::Client& flooding = host.Connect();
    ASSERT_NE(nullptr, host.Join(honest, 101, "Ada"));
    ASSERT_NE(nullptr, host.Join(flooding, 102, "Bo"));

    // Had the host read it, the reader would report the bytes it left over.
    std::vector<uint8_t> bytes(static_cast<size_t>(WorldServerNetwork::kMaximumPacketSize) + 4096, 0);
    // The first byte is the packet id, so the oversized packet looks like a known kind and is not
    // dropped merely for an unknown id.
    bytes[0] = static_cast<uint8_t>(WorldPacketId::ChangePaused);
    const uint32_t receivedBefore = host.server.GetNetwork().GetThread().GetTotals().receivedBytes;
    host.SendBytes(flooding, bytes, 0);
    ASSERT_TRUE(host.Pump([&] {
        // More bytes than the cap have come in, so the flood did reach the host's socket and was
        // not just held back by the sender.
        return host.server.GetNetwork().GetThread().GetTotals().receivedBytes >
               receivedBefore + static_cast<uint32_t>(WorldServerNetwork::kMaximumPacketSize);
    }));

    // A chat from the other client proves that the host still serves its peers. A message to All
    // also returns to its sender, which is why the same client can wait for it.
    SendChatPacket small;
    small.destination = SendChatDestination::All;
    small.message.Append("still here");
    host.Send(honest, small);
    ASSERT_TRUE(host.Pump([&] { return !honest.Of<ReceiveChatPacket>().empty(); }));
    EXPECT_EQ(1u, honest.Of<ReceiveChatPacket>().size());
    const std::lock_guard<std::mutex> guard(host.output.Hook().recordLock);
    EXPECT_TRUE(host.output.IsClean()) << testing::PrintToString(host.output.Errors());
}

TEST_F(WorldServerNetworkTest, ChatCarriesTheSendersOwnAccount)
{
    ASSERT_TRUE(host.Start(TestMatchHost::CustomGameLobby()));
    TestMatchHost::Client& speaker = host.Connect();
    TestMatchHost::Client& listener = host.Connect();
    TestMatchHost::Client& stranger = host.Connect();
    ASSERT_NE(nullptr, host.Join(speaker, 101, "Ada"));
    ASSERT_NE(nullptr, host.Join(listener, 102, "Bo"));

    SendChatPacket forged;
    // Ada claims to be account 102. The host has to put in the account of the sending socket, so
    // the listener must see 101.
    forged.senderAccountId = 102;
    forged.destination = SendChatDestination::Team;
    forged.message.Append("as Bo");
    host.Send(speaker, forged);
    // A socket that never joined has no account to speak with.
    SendChatPacket anonymous;
    anonymous.senderAccountId = 101;
    anonymous.destination = SendChatDestination::All;
    anonymous.message.Append("from nowhere");
    host.Send(stranger, anonymous);

    ASSERT_TRUE(host.Pump([&] {
        // Errors is stored in a local first, so that begin and end belong to the same vector.
        const std::vector<std::string> errors = host.Errors();
        return !listener.Of<ReceiveChatPacket>().empty() &&
               std::any_of(errors.begin(), errors.end(), [](const std::string& error) {
                   return error.find("Last:Packet SendChat refused: the peer has not joined") != std::string::npos;
               });
    }));
    // The condition is never true, so the host just keeps running for 50 ms. A wrongly forwarded
    // message from the stranger would arrive in that time and raise the count checked next.
    host.Pump([] { return false; }, 0, 50ms);
    const std::vector<ReceiveChatPacket*> chats = listener.Of<ReceiveChatPacket>();
    ASSERT_EQ(1u, chats.size());
    EXPECT_EQ(101, chats[0]->senderAccountId);
    EXPECT_EQ(SendChatDestination::Team, chats[0]->destination);
    EXPECT_TRUE(host.HasLine("SendChat { Time:[0:00:00] , Sender:101 , Destination:Team , Message:as Bo }"));
}

TEST_F(WorldServerNetworkTest, ASecondLoadedStateKeepsTheFirstAcknowledgement)
{
    // A loaded state is of a tick of the started match.
    ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({101})));
    TestMatchHost::Client& client = host.Connect();
    ASSERT_NE(nullptr, host.Join(client, 101, "Ada"));
    // The only client has socket uid 0. The pointer is kept across the start of the game and read
    // at the end, so the host must not replace the client object in between.
    WorldServerNetworkClient* hostSide = host.server.GetNetwork().FindClient(0);
    ASSERT_NE(nullptr, hostSide);
    ASSERT_TRUE(host.server.StartGame());

    ChangeLoadStatePacket loading;
    loading.loadState.worldTick = -1;
    host.Send(client, loading);
    ChangeLoadStatePacket loaded;
    loaded.loadState.worldTick = 0;
    host.Send(client, loaded);
    // The same loaded state goes out twice; the second is expected to cause a printed line and
    // nothing else.
    host.Send(client, loaded);
    ASSERT_TRUE(host.Pump([&] { return host.HasLineStartingWith("*** Ignoring a second loaded state."); }));
    EXPECT_EQ(0, hostSide->lastAckedTick);
    EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
}

// Counts the packets ENet destroys, through its free callback.
int32_t g_destroyedPackets = 0;
// ENet calls this once from enet_packet_destroy for a packet that has it as free callback. A plain
// counter is enough, since the network thread is not running and the packets are destroyed on the
// test's own thread.
void CountDestroyed(ENetPacket*)
{
    ++g_destroyedPackets;
}

// The thread class demands an owner, but without a started thread no peer connects and no packet
// arrives, so the answers given here don't matter.
class IdleOwner : public WorldServerNetworkThread::Owner
{
public:
    WorldServerNetworkClient* CreateClient(const char*) override { return nullptr; }
    void OnClientDisconnected(WorldServerNetworkClient&) override {}
    void OnPacketReceived(WorldServerNetworkClient&, int32_t, ENetPacket&) override {}
};

TEST(WorldServerNetworkThreadTest, AStopDestroysEveryQueuedPacketOnce)
{
    // Declared first and so destroyed last, after the thread object that works with ENet packets.
    const ENetLibraryScope library;
    IdleOwner owner;
    WorldServerNetworkThread thread(owner);
    // The counter is global and would keep its value when the test is repeated in one process.
    g_destroyedPackets = 0;
    ENetPacket* broadcast = enet_packet_create("all", 3, ENET_PACKET_FLAG_RELIABLE);
    ENetPacket* single = enet_packet_create("one", 3, ENET_PACKET_FLAG_RELIABLE);
    broadcast->freeCallback = &CountDestroyed;
    single->freeCallback = &CountDestroyed;
    // Nothing sends them: the thread is not running.
    thread.BeginQueueing();
    // Three queue entries share one packet. It may be destroyed only when the last of them is
    // dropped.
    for (int32_t socketUid : {0, 1, 2})
        thread.QueuePacket(0, broadcast, socketUid);
    thread.QueuePacket(0, single, 4);
    thread.EndQueueing();
    thread.StopListening();
    // Four entries were queued but only two packets exist. Destroying per entry would free the
    // broadcast three times, destroying none would leave the count at 0.
    EXPECT_EQ(2, g_destroyedPackets);
}
}
