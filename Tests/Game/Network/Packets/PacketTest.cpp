/*
 * Sends packets to both ends and checks where they are executed. The test packet notes each
 * execution as a word, so an empty or longer list shows a packet that was dropped or run twice.
 * What was printed or asserted on the way is read back from OutputCapture.
 */
#include "Game/Network/Packets/Packet.h"

#include "Game/WorldServer/WorldServer.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A packet of a given kind that notes where it was executed.
class PacketTestPacket final : public Packet
{
public:
    explicit PacketTestPacket(WorldPacketId kind)
        : Packet(kind)
    {
    }

    void ExecuteOnClient(WorldClient&) override { executions.push_back("client"); }
    void ExecuteOnServer(WorldServer&, WorldServerNetworkClient&) override { executions.push_back("server"); }

    std::vector<std::string> executions;
};

// The sender is only handed on, never looked into, here.
WorldServerNetworkClient& PacketTestSender()
{
    // Static storage keeps the returned reference bound after the call. No sender is ever
    // constructed in these bytes, so code reached from these tests may pass the reference along
    // but not use a member through it.
    alignas(16) static unsigned char storage[64] = {};
    return *reinterpret_cast<WorldServerNetworkClient*>(storage);
}
}

TEST(PacketTest, APacketReachesOnlyTheEndItIsSentTo)
{
    OutputCapture capture;
    FakeMatchClient client;
    WorldServer server;
    PacketTestPacket fromClient(WorldPacketId::FinishGameSetup);
    PacketTestPacket fromServer(WorldPacketId::Kick);

    // Each packet is received once at its proper end and once at the wrong one. The wrong one must
    // add nothing to executions and print one line instead.
    fromClient.ReceiveOnServer(server, PacketTestSender());
    fromClient.ReceiveOnClient(client);
    fromServer.ReceiveOnClient(client);
    fromServer.ReceiveOnServer(server, PacketTestSender());

    EXPECT_EQ(std::vector<std::string>{"server"}, fromClient.executions);
    EXPECT_EQ(std::vector<std::string>{"client"}, fromServer.executions);
    EXPECT_EQ((std::vector<std::string>{"Dropped FinishGameSetup: the host does not send it.\n",
                                        "Dropped Kick: clients do not send it.\n"}),
              capture.Prints());
    EXPECT_TRUE(capture.IsClean());
}

TEST(PacketTest, TheBaseReactionsReportAPacketWithNoUseAtThatEnd)
{
    OutputCapture capture;
    FakeMatchClient client;
    WorldServer server;
    Packet packet(WorldPacketId::ChangeHeroLocked);
    packet.ExecuteOnClient(client);
    packet.ExecuteOnServer(server, PacketTestSender());
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}
