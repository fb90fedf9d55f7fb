// A peer that sends what no client of this build would: the host drops or refuses each packet with
// its line, never asserts, and keeps serving an honest client.
#include "Game/Command/Command.h"
#include "Game/Command/CommandDefSystem.h"
#include "Game/Network/Packets/ChangeLoadStatePacket.h"
#include "Game/Network/Packets/ExecuteCommandPacket.h"
#include "Game/Network/Packets/KickPacket.h"
#include "Game/Network/Packets/ReceiveChatPacket.h"
#include "Game/Network/Packets/SendChatPacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Support/TestMatchHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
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
        for (TestMatchHost::Client* client : {honest, hostile})
        {
            ChangeLoadStatePacket loaded;
            loaded.loadState.worldTick = 0;
            host.Send(*client, loaded);
        }
        ASSERT_TRUE(host.Pump([&] { return host.server.AreAllHumansFinishedLoading(); }, 1));
    }

    std::vector<uint8_t> Frame(Packet& packet) { return host.packets.Frame(packet); }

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
        const size_t before = honest->Of<ReceiveChatPacket>().size();
        host.Send(*honest, chat);
        const int32_t tick = host.server.GetServerWorld().GetTick();
        EXPECT_TRUE(host.Pump([&] { return honest->Of<ReceiveChatPacket>().size() > before; }, 1));
        EXPECT_LT(tick, host.server.GetServerWorld().GetTick());
        EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
    }

    std::vector<std::string> Errors()
    {
        const std::lock_guard<std::mutex> guard(host.output.Hook().recordLock);
        return host.output.Errors();
    }

    TestMatchHost host;
    TestMatchHost::Client* honest = nullptr;
    TestMatchHost::Client* hostile = nullptr;
    TestMatchHost::Client* stranger = nullptr;
};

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
    ASSERT_TRUE(host.Pump([&] {
        for (const std::string& error : Errors())
        {
            if (error.rfind(test.errorStart, 0) == 0)
                return true;
        }
        return false;
    })) << testing::PrintToString(Errors());
    ExpectHostServesTheHonestClient();
    EXPECT_EQ(1u, hostile->CountOf(WorldPacketId::JoinGameReply));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostilePeerMalformedTest,
    testing::Values(MalformedCase{"Cut",
                                  [](std::vector<uint8_t> bytes) {
                                      bytes.resize(bytes.size() - 3);
                                      return bytes;
                                  },
                                  "Packet "},
                    MalformedCase{"BadCompression",
                                  [](std::vector<uint8_t> bytes) {
                                      for (size_t i = 5; i < bytes.size(); ++i)
                                          bytes[i] = 0xF0;
                                      return bytes;
                                  },
                                  "Packet body did not decompress"},
                    MalformedCase{"WrongLength",
                                  [](std::vector<uint8_t> bytes) {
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
                                      return std::vector<uint8_t>{27, 0, 0};
                                  },
                                  ""},
                    MalformedCase{"KindOfAllBits", [](std::vector<uint8_t>) { return std::vector<uint8_t>{255}; }, ""}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST_F(HostilePeerTest, PacketsOutOfTurnOrOfTheWrongSideAreRefusedWithTheirLines)
{
    StartGame();
    // Of the wrong direction.
    KickPacket kick;
    kick.reason = KickReason::HostKicked;
    host.Send(*hostile, kick);
    StartGamePacket start;
    host.Send(*hostile, start);
    // A command only the host issues.
    Command* checksum = g_commandDefSystem->CreateCommand(CommandId::ValidateChecksum);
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
    chat.senderAccountId = 501;
    chat.destination = SendChatDestination::All;
    chat.message.Append("as someone");
    host.Send(*stranger, chat);
    // A second join of a joined socket.
    host.SendBytes(*hostile, JoinBytes(), 0);

    const std::vector<std::string> lines = {
        "Dropped Kick: clients do not send it.",
        "Dropped StartGame: clients do not send it.",
        "WorldServer ignoring ExecuteCommandPacket. The host alone issues it. { SocketUid:1 , "
        "CommandId:ValidateChecksum }",
        "WorldServer received ExecuteCommand for invalid client. SocketUid:2",
        "Ignoring ChangeHumanLoadState request from Socket:2. No player slot found.",
        "*** Dropping SendChat from a socket without a seat or slot. { SocketUid:2 }",
    };
    ASSERT_TRUE(host.Pump([&] {
        for (const std::string& line : lines)
        {
            if (!host.HasLine(line))
                return false;
        }
        return hostile->CountOf(WorldPacketId::JoinGameReply) == 2;
    })) << testing::PrintToString(host.Lines());
    EXPECT_EQ(JoinGameResult::FailedSocketAlreadyJoined, hostile->Of<JoinGameReplyPacket>()[1]->result);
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
