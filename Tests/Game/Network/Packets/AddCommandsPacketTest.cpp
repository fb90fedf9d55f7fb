#include "Game/Network/Packets/AddCommandsPacket.h"

#include "Core/Type/Pool.h"
#include "Game/Command/Command.h"
#include "Game/Command/TickFormats.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/World/Commands/WritableQueuedCommandsRange.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace
{
// An AddCommands whose fields are bits a test crafts.
class AddCommandsCraftedPacket final : public Packet
{
public:
    // Has the id of the real packet, so the receiver reads these fields with the real packet's
    // code.
    explicit AddCommandsCraftedPacket(std::function<void(Archive&)> write)
        : Packet(WorldPacketId::AddCommands)
        , write(std::move(write))
    {
    }
    void Write(Archive& archive) override { write(archive); }

private:
    std::function<void(Archive&)> write;
};

class AddCommandsPacketTest : public testing::Test
{
protected:
    // Runs after each test. The history is cleared first because it holds records and commands
    // itself; whatever is still counted after that was leaked by a packet.
    ~AddCommandsPacketTest() override
    {
        history.Clear();
        EXPECT_EQ(0u, RecordCount());
        EXPECT_EQ(0u, systems.CommandDefs().GetPool().ObjectCount());
        EXPECT_EQ(0u, systems.PacketPoolOfScope().ObjectCount());
    }

    static uint32_t RecordCount() { return g_queuedCommandPool->ObjectCount(); }

    // count stops of player 2, one a tick from tick 1 on.
    void AddStops(int32_t count)
    {
        // One local command serves all the calls. The history keeps a command of its own for each,
        // as the pool's count shows later.
        HeroStopCommand stop;
        for (int32_t i = 0; i < count; ++i)
            history.AddCommand(stop, 2, i + 1);
    }

    // The packet of the history's commands after beginTick up to endTick.
    std::vector<uint8_t> SentBytes(int32_t nextTick, int32_t beginTick, int32_t endTick, uint32_t* fieldBits = nullptr)
    {
        // The begin tick is excluded and the end tick included: 1 to 3 selects the stops at ticks
        // 2 and 3.
        WritableQueuedCommandsRange range(&history, beginTick, endTick);
        AddCommandsPacket packet;
        packet.nextTick = nextTick;
        packet.SetWritableCommands(&range);
        // Counts the bits in a separate writing of the fields, so the packet is written twice from
        // the same range and both must give the same result.
        if (fieldBits != nullptr)
            *fieldBits = MatchPacketEnd::WriteFields(packet).bitCount;
        return systems.Frame(packet);
    }

    // Declared before the history and therefore destroyed after it, so the pools outlive the
    // records that the history returns to them.
    MatchPacketSystems systems;
    QueuedCommands history;
};

// "isShortGame", a short "tick", "playerIndex" and "commandId": a stop has no body.
constexpr uint32_t kStopRecordBits = 1 + 19 + 5 + 5;
// One flag bit and 19 bits of tick, the form used for the small ticks in these tests.
constexpr uint32_t kShortTickBits = 1 + 19;
} // namespace

TEST_F(AddCommandsPacketTest, TheRangeOfTheHistoryArrivesAsCommandsThePacketOwns)
{
    AddStops(4);
    // Taken before sending, as the base for the records that the received packet adds.
    const uint32_t historyRecords = RecordCount();
    OutputCapture capture;
    PooledPacket received = systems.Receive(SentBytes(10, 1, 3));
    ASSERT_NE(nullptr, received);
    EXPECT_TRUE(capture.IsClean());
    auto& packet = static_cast<AddCommandsPacket&>(*received);
    EXPECT_EQ(10, packet.nextTick);
    QueuedCommands& commands = packet.ReadCommands();
    ASSERT_EQ(2, commands.Count());
    // The begin tick of 1 is left out, so the first command to arrive is that of tick 2.
    int32_t tick = 2;
    for (QueuedCommands::CommandList::Iterator i = commands.Begin(); i != commands.End(); ++i, ++tick)
    {
        EXPECT_EQ(tick, (*i)->Tick());
        EXPECT_EQ(2, (*i)->PlayerIndex());
        ASSERT_NE(nullptr, (*i)->GetCommand());
        EXPECT_EQ(CommandId::HeroStop, (*i)->GetCommand()->GetCommandId());
    }
    // Writing took nothing from the history; the packet's own records go with it.
    EXPECT_EQ(4, history.Count());
    // The packet's two records exist beside the history's four until the packet is released.
    EXPECT_EQ(historyRecords + 2, RecordCount());
    received.reset();
    EXPECT_EQ(historyRecords, RecordCount());
    // The packet's two commands are gone as well as its records, leaving the four that belong to
    // the history.
    EXPECT_EQ(4u, systems.CommandDefs().GetPool().ObjectCount());
}

TEST_F(AddCommandsPacketTest, ThirtyOneCommandsCountInSixBitsAndThirtyTwoInThirtyThree)
{
    AddStops(32);
    // 31 is the largest number that 5 bits can hold. One command more switches the count to the
    // long form, a flag and 32 bits.
    const struct
    {
        int32_t endTick;
        uint32_t countBits;
    } cases[] = {{31, 1 + 5}, {32, 1 + 32}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.endTick);
        uint32_t fieldBits = 0;
        const std::vector<uint8_t> bytes = SentBytes(35, 0, entry.endTick, &fieldBits);
        // For 31 commands this is 20 + 6 + 31 * 30 = 956 bits, and for 32 it is 20 + 33 + 32 * 30
        // = 1013.
        EXPECT_EQ(kShortTickBits + entry.countBits + static_cast<uint32_t>(entry.endTick) * kStopRecordBits, fieldBits);
        // A raw kind: the kind's byte and the fields, nothing else.
        EXPECT_EQ((8 + fieldBits + 7) / 8, bytes.size());
        // Reading the frame back shows that the receiver picks the same form of the count as the
        // writer.
        PooledPacket received = systems.Receive(bytes);
        ASSERT_NE(nullptr, received);
        EXPECT_EQ(entry.endTick, static_cast<AddCommandsPacket&>(*received).ReadCommands().Count());
    }
}

TEST_F(AddCommandsPacketTest, ACountTheBitsLeftCannotHoldFailsBeforeAnyCommandIsMade)
{
    // A record of a stop takes 30 bits. The 31 commands would need 930 bits but 64 follow, and the
    // 1,000 would need 30,000 but 1,600 follow. The count has to be measured against the size of a
    // record, not just against one bit for each.
    const struct
    {
        const char* name;
        int32_t count;
        // Zero bytes after the count: room for a bit per command, never for a record each.
        int32_t bytesAfter;
    } cases[] = {
        {"a short count", 31, 8},
        {"a long count", 1000, 200},
        {"a negative count", -5, 8},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        AddCommandsCraftedPacket crafted([&](Archive& a) {
            // A valid tick comes first, so that the read gets as far as the count.
            WriteTick(a, "nextTick", 5);
            a.WriteElementCount("count", entry.count, QueuedCommands::CountOptions());
            const std::vector<uint8_t> zeros(static_cast<size_t>(entry.bytesAfter), 0);
            a.WriteBytes("rest", zeros.data(), entry.bytesAfter);
        });
        OutputCapture capture;
        EXPECT_EQ(nullptr, systems.Receive(systems.Frame(crafted)));
        ASSERT_FALSE(capture.Errors().empty());
        // Looks at the last error only, since a more detailed one may come before it.
        EXPECT_EQ("Failed to read packet: AddCommands", capture.Errors().back());
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        // The peak rather than the current count: a record made and freed again during the failed
        // read would still show up here. The history stays empty in this test, so it adds nothing.
        EXPECT_EQ(0u, g_queuedCommandPool->PeakObjectCount());
        EXPECT_EQ(0u, systems.CommandDefs().GetPool().PeakObjectCount());
    }
}

TEST_F(AddCommandsPacketTest, ARecordWithoutACommandOrCutShortDropsThePacketAndFreesWhatWasRead)
{
    AddStops(3);
    const uint32_t historyRecords = RecordCount();
    // Both cases break the fourth record, after three good ones have been read.
    const struct
    {
        const char* name;
        // The last record's kind.
        int32_t lastCommandId;
        bool cutShort;
    } cases[] = {
        {"a kind of -1", -1, false},
        {"the last record cut short", static_cast<int32_t>(CommandId::HeroStop), true},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        AddCommandsCraftedPacket crafted([&](Archive& a) {
            WriteTick(a, "nextTick", 5);
            // Announces four records: the three written from the history and the one put together
            // by hand below.
            a.WriteElementCount("count", 4, QueuedCommands::CountOptions());
            for (QueuedCommands::CommandList::Iterator i = history.Begin(); i != history.End(); ++i)
                (*i)->Write(a);
            WriteTick(a, "tick", 4);
            a.WriteInt("playerIndex", 2, IntFormat::InRange(-1, 15));
            // Without the kind the frame has 8 + 20 + 6 + 3 * 30 + 25 = 149 bits, padded to 152.
            // The 3 bits of padding are fewer than the 5 that a kind needs, so the read runs out
            // of data.
            if (!entry.cutShort)
                a.WriteInt("commandId", entry.lastCommandId, g_commandIdFormat);
        });
        OutputCapture capture;
        EXPECT_EQ(nullptr, systems.Receive(systems.Frame(crafted)));
        ASSERT_FALSE(capture.Errors().empty());
        EXPECT_EQ("Failed to read packet: AddCommands", capture.Errors().back());
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        // The three records read before the bad one went with the packet.
        EXPECT_EQ(historyRecords, RecordCount());
        // These are the commands of the history; the ones made for the dropped packet have been
        // returned too.
        EXPECT_EQ(3u, systems.CommandDefs().GetPool().ObjectCount());
    }
}

TEST_F(AddCommandsPacketTest, WritingNeedsARangeOfTheHistory)
{
    AddCommandsPacket packet;
    OutputCapture capture;
    // No range was set, so writing has to stop at the assertion instead of going through a null
    // pointer.
    MatchPacketEnd::WriteFields(packet);
    EXPECT_EQ(std::vector<std::string>{"writableCommands != NULL"}, capture.Asserts());
}
