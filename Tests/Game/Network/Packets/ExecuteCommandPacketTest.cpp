/*
 * Tests the packet that carries one player command from a sender to a receiver. The fixture makes
 * a purchase command from the definitions in its systems, frames a packet that points at it, and
 * feeds the bytes back through the receive path, which builds a second command from the same
 * definitions. The tests then follow who owns that second command by counting live commands: the
 * packet gives it back unless it was taken. Crafted packets drive the failing reads, and the last
 * test covers writing without a command and logging.
 */
#include "Game/Network/Packets/ExecuteCommandPacket.h"

#include "Core/Utility/BitStreamWriter.h"
#include "Game/Command/Command.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Network/PacketArchive.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// An ExecuteCommand whose fields are bits a test crafts.
class ExecuteCommandCraftedPacket final : public Packet
{
public:
    explicit ExecuteCommandCraftedPacket(std::function<void(Archive&)> write)
        : Packet(WorldPacketId::ExecuteCommand)
        , write(std::move(write))
    {
    }
    // Hands the archive straight to the test's function, so wrong kinds and short bodies go
    // through the same framing as real packets.
    void Write(Archive& archive) override { write(archive); }

private:
    std::function<void(Archive&)> write;
};

class ExecuteCommandPacketTest : public testing::Test
{
protected:
    ExecuteCommandPacketTest()
    {
        sent = static_cast<PurchaseItemCommand*>(systems.CommandDefs().CreateCommand(CommandId::PurchaseItem));
        // The three fields hold different values, so two that were swapped on the way would show.
        sent->playerId.id = 3;
        sent->itemDefId.SetIndex(1);
        sent->itemSlotIndex = 2;
    }

    ~ExecuteCommandPacketTest() override
    {
        // The command is destroyed before the counts, and systems is still alive because members
        // go after this body. A command or packet leaked by a test fails here.
        systems.CommandDefs().DestroyCommand(sent);
        EXPECT_EQ(0u, CommandCount());
        EXPECT_EQ(0u, systems.PacketPoolOfScope().ObjectCount());
    }

    uint32_t CommandCount() { return systems.CommandDefs().GetPool().ObjectCount(); }

    std::vector<uint8_t> SentBytes()
    {
        ExecuteCommandPacket packet;
        // The packet only borrows sent: the fixture still destroys it after this packet is gone.
        packet.SetWriteCommand(sent);
        return systems.Frame(packet);
    }

    MatchPacketSystems systems;
    PurchaseItemCommand* sent = nullptr;
};
} // namespace

TEST_F(ExecuteCommandPacketTest, TheCommandIsMadeFromItsDefinitionAndKnowsTheBytesItsBodyTook)
{
    OutputCapture capture;
    PooledPacket received = systems.Receive(SentBytes());
    ASSERT_NE(nullptr, received);
    auto& packet = static_cast<ExecuteCommandPacket&>(*received);
    EXPECT_EQ(CommandId::PurchaseItem, packet.commandId);
    ASSERT_NE(nullptr, packet.ReadCommand());
    ASSERT_EQ(CommandId::PurchaseItem, packet.ReadCommand()->GetCommandId());
    const auto& read = static_cast<const PurchaseItemCommand&>(*packet.ReadCommand());
    EXPECT_EQ(3, read.playerId.id);
    EXPECT_EQ(1, read.itemDefId.CachedIndex());
    EXPECT_EQ(2, read.itemSlotIndex);
    // The body's 96 bits follow the 5 of the kind: from the end of byte 1 to the end of byte 13.
    EXPECT_EQ(12, read.SizeInArchive());
    // One is sent and the other was made by the reader.
    EXPECT_EQ(2u, CommandCount());
    EXPECT_TRUE(capture.IsClean());
    // Never taken: the packet gives it back to its definition.
    received.reset();
    EXPECT_EQ(1u, CommandCount());
}

TEST_F(ExecuteCommandPacketTest, ACommandTakenByTheHostOutlivesThePacket)
{
    PooledPacket received = systems.Receive(SentBytes());
    ASSERT_NE(nullptr, received);
    Command* taken = static_cast<ExecuteCommandPacket&>(*received).TakeCommand();
    ASSERT_NE(nullptr, taken);
    // Taking empties the packet, so the reset below has no command to give back.
    EXPECT_EQ(nullptr, static_cast<ExecuteCommandPacket&>(*received).ReadCommand());
    received.reset();
    EXPECT_EQ(2u, CommandCount());
    // Whoever takes a command must destroy it, or the fixture's final count would be 1.
    systems.CommandDefs().DestroyCommand(taken);
}

TEST_F(ExecuteCommandPacketTest, AKindThatNamesNoCommandOrABodyCutShortDropsThePacket)
{
    const struct
    {
        const char* name;
        std::function<void(Archive&)> write;
    } cases[] = {
        {"no kind", [](Archive& a) { a.WriteInt("commandId", -1, g_commandIdFormat); }},
        {"no kind, with a body",
         [](Archive& a) {
             a.WriteInt("commandId", -1, g_commandIdFormat);
             a.WriteInt("body", 7);
         }},
        {"a code beyond the kinds", [](Archive& a) { a.WriteInt("commandId", 22, IntFormat::InRange(-1, 30)); }},
        {"a body cut short",
         [](Archive& a) {
             a.WriteInt("commandId", static_cast<int32_t>(CommandId::PurchaseItem), g_commandIdFormat);
             a.WriteInt("playerId", 3);
         }},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        ExecuteCommandCraftedPacket crafted(entry.write);
        OutputCapture capture;
        EXPECT_EQ(nullptr, systems.Receive(systems.Frame(crafted)));
        // Stops the test here on an empty list, since back() needs an element.
        ASSERT_FALSE(capture.Errors().empty());
        EXPECT_EQ("Failed to read packet: ExecuteCommand", capture.Errors().back());
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        // Only the test's own command is alive: one made for a cut body went with the packet.
        EXPECT_EQ(1u, CommandCount());
    }
}

TEST_F(ExecuteCommandPacketTest, WritingNeedsACommandAndTheLogNamesItsKind)
{
    ExecuteCommandPacket empty;
    {
        OutputCapture capture;
        MatchPacketEnd::WriteFields(empty);
        EXPECT_EQ(Strings{"writeCommandPtr != NULL"}, capture.Asserts());
    }
    ExecuteCommandPacket packet;
    packet.SetWriteCommand(sent);
    MatchPacketEnd::WriteFields(packet);
    // The capture starts after the write, so the expected list holds just what Log prints.
    OutputCapture capture;
    packet.Log("# ");
    EXPECT_EQ(Strings{"# CommandId      : PurchaseItem"}, capture.PrintedLines());
}
