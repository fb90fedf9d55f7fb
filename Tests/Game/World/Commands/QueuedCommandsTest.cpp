/*
 * Checks a queue of commands ordered by tick: how a record is written and read back, how the queue
 * is cut or searched at a tick, and how a window of it is written. AddCommand stores a pooled copy
 * of the caller's command, while AppendCommand keeps the very object it is given. Clear gives
 * records and commands back to their pools, so a queue is cleared before it goes out of scope, and
 * the pools' object counts show whether anything was left behind.
 */
#include "Game/World/Commands/QueuedCommands.h"

#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Command/Type/ValidateChecksumCommand.h"
#include "Game/World/Commands/WritableQueuedCommandsRange.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedCommandSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class QueuedCommandsTest : public testing::Test
{
protected:
    ~QueuedCommandsTest() override
    {
        // Clearing gives the commands back, so a count above zero afterwards means that the test
        // left one of them somewhere else, such as in a second queue it did not clear.
        queue.Clear();
        EXPECT_EQ(0u, systems.Defs().GetPool().ObjectCount());
    }

    // One HeroStop record at each tick, in order.
    void AddStopsAt(std::initializer_list<int32_t> ticks)
    {
        // One object serves every tick, since AddCommand copies it. The 3 passed below is the
        // player index.
        HeroStopCommand stop;
        for (int32_t tick : ticks)
            queue.AddCommand(stop, 3, tick);
    }

    std::vector<int32_t> Ticks()
    {
        std::vector<int32_t> ticks;
        for (QueuedCommands::CommandList::Iterator i = queue.Begin(); i != queue.End(); ++i)
            ticks.push_back((*i)->Tick());
        return ticks;
    }

    // Declared before the queue, so the pools are still there when the queue is destroyed.
    ScopedCommandSystems systems;
    QueuedCommands queue;
};

// A record's entry of a recording archive by label.
const RecordingArchive::Entry* FindEntry(const RecordingArchive& archive, const std::string& label)
{
    // The first entry with the label wins. Callers dereference the result at once, so they may ask
    // only for labels that were written.
    for (const RecordingArchive::Entry& entry : archive.Entries())
    {
        if (entry.label == label)
            return &entry;
    }
    return nullptr;
}
}

TEST_F(QueuedCommandsTest, ATickPastOneHourSwitchesToTheLongRangeAndBothReadBack)
{
    struct Case
    {
        int32_t tick;
        const char* isShortGame;
        int32_t maxTick;
    };
    // At 100 ticks a second one hour is 360000 ticks. That tick still takes the short range of -1
    // to 360000, and 360001 takes the long one, which ends at 8640000, or 24 hours. The lower end,
    // -1, is a valid tick in both.
    for (const Case& c : {Case{360000, "true", 360000}, Case{360001, "false", 8640000}, Case{-1, "true", 360000}})
    {
        SCOPED_TRACE(c.tick);
        HeroStopCommand stop;
        RecordingArchive archive;
        QueuedCommand::Write(archive, c.tick, -1, stop);
        // The flag goes ahead of the tick because the range the tick is read with depends on it.
        const std::vector<std::string> labels = {"isShortGame", "tick", "playerIndex", "commandId"};
        EXPECT_EQ(labels, archive.Labels());
        EXPECT_EQ(c.isShortGame, FindEntry(archive, "isShortGame")->value);
        const IntFormat& format = FindEntry(archive, "tick")->format;
        EXPECT_EQ(IntFormatType::Range, format.type);
        EXPECT_EQ(-1, format.minValue);
        EXPECT_EQ(c.maxTick, format.maxValue);
        EXPECT_EQ(15, FindEntry(archive, "playerIndex")->format.maxValue);
        // 21 is the highest id the format takes; the test of unknown ids begins at 22.
        EXPECT_EQ(21, FindEntry(archive, "commandId")->format.maxValue);

        QueuedCommand read;
        read.Read(archive);
        EXPECT_EQ(c.tick, read.Tick());
        EXPECT_EQ(-1, read.PlayerIndex());
        ASSERT_NE(nullptr, read.GetCommand());
        EXPECT_EQ(CommandId::HeroStop, read.GetCommand()->GetCommandId());
        // Reading made a command from the pool, and this lone record is not in the queue the
        // fixture clears.
        read.Clear();
    }
}

TEST_F(QueuedCommandsTest, RoundTripsItsRecordsWithTheirBodies)
{
    HeroMoveToPositionCommand move;
    move.x = 12.5f;
    move.z = -3.25f;
    move.isInputTypeHold = true;
    queue.AddCommand(move, 2, 100);
    // The first stop shares tick 100 with the move, and 400000 lies past the short range, so one
    // stream holds equal ticks and both tick ranges.
    AddStopsAt({100, 400000});
    ValidateChecksumCommand validate;
    validate.checksum.tick = 99;
    queue.AddCommand(validate, -1, 400001);

    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = RoundTrip::Write(form, queue);
        QueuedCommands read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
        EXPECT_TRUE(result.IsClean());
        EXPECT_TRUE(result.consumedAll);
        // Writing the read queue again and comparing the data covers every field the stream
        // carries, without comparing the commands one by one.
        EXPECT_EQ(data, RoundTrip::Write(form, read));
        ASSERT_EQ(4, read.Count());
        EXPECT_EQ(2, read.Front()->PlayerIndex());
        EXPECT_EQ(12.5f, static_cast<HeroMoveToPositionCommand*>(read.Front()->GetCommand())->x);
        read.Clear();
    }
}

TEST_F(QueuedCommandsTest, ARecordWithAnUnknownCommandIdStopsTheStream)
{
    // The body's length is unknown: nothing after it can be read, and nothing of it is kept.
    for (const char* commandId : {"22", "-1", "2147483647"})
    {
        SCOPED_TRACE(commandId);
        // The third record is well formed, so a reader that skipped the bad second one and went on
        // would end with two records instead of one.
        const std::string data =
            RoundTrip::Lines({"count 3", "isShortGame true", "tick 5", "playerIndex 0", "commandId 15",
                              "isShortGame true", "tick 6", "playerIndex 0", std::string("commandId ") + commandId,
                              "isShortGame true", "tick 7", "playerIndex 0", "commandId 8"});
        QueuedCommands read;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, data, read);
        EXPECT_EQ(std::vector<int32_t>{5}, std::vector<int32_t>{read.Front()->Tick()});
        EXPECT_EQ(1, read.Count());
        EXPECT_TRUE(result.asserts.empty()) << testing::PrintToString(result.asserts);
        EXPECT_EQ(1u, result.errors.size());
        read.Clear();
    }
    // The kept record was cleared in the loop, so zero here shows that the record begun for the
    // unknown id went back as well.
    EXPECT_EQ(0u, g_queuedCommandPool->ObjectCount());
}

TEST_F(QueuedCommandsTest, RemoveBeforeTickStopsAtTheFirstRecordAtOrAfterIt)
{
    AddStopsAt({10, 10, 11, 12});
    EXPECT_EQ(0, queue.RemoveBeforeTick(10));
    EXPECT_EQ(4, queue.Count());
    // 10, 10 and 11 lie before 12 and go; the record at 12 itself stays, as the ones at 10 did for
    // a limit of 10.
    EXPECT_EQ(3, queue.RemoveBeforeTick(12));
    EXPECT_EQ(std::vector<int32_t>{12}, Ticks());
    // Both pools are down to one object: removing a record gives back its command too.
    EXPECT_EQ(1u, systems.Defs().GetPool().ObjectCount());
    EXPECT_EQ(1u, g_queuedCommandPool->ObjectCount());
}

TEST_F(QueuedCommandsTest, GetCommandsUpToTickGivesThePositionPastTheTick)
{
    AddStopsAt({4, 5, 5, 9});
    QueuedCommands::UpToTick upTo = queue.GetCommandsUpToTick(5);
    EXPECT_EQ(3, upTo.count);
    // The position is one past the last record counted: 4, 5 and 5 are within the limit, so it
    // stands at 9.
    EXPECT_EQ(9, (*upTo.position)->Tick());
    upTo = queue.GetCommandsUpToTick(3);
    EXPECT_EQ(0, upTo.count);
    upTo = queue.GetCommandsUpToTick(9);
    EXPECT_EQ(4, upTo.count);
    // With every record counted the position is the end, which must not be dereferenced.
    EXPECT_TRUE(upTo.position == queue.End());
}

TEST_F(QueuedCommandsTest, AWindowWritesTheRecordsAfterItsBeginUpToItsEnd)
{
    AddStopsAt({5, 6, 6, 7, 9});
    struct Case
    {
        int32_t beginTick;
        int32_t endTick;
        std::vector<int32_t> ticks;
    };
    // The begin is exclusive and the end inclusive. From 5 to 6 takes both records at 6 and not
    // the one at 5; from 7 to 8 takes nothing, as 7 is shut out and 9 lies beyond.
    for (const Case& c :
         {Case{6, 6, {}}, Case{5, 6, {6, 6}}, Case{4, 7, {5, 6, 6, 7}}, Case{7, 8, {}}, Case{-1, 100, {5, 6, 6, 7, 9}}})
    {
        SCOPED_TRACE(testing::Message() << c.beginTick << ".." << c.endTick);
        WritableQueuedCommandsRange range(&queue, c.beginTick, c.endTick);
        const std::string data = RoundTrip::Write(RoundTrip::Form::Binary, range);
        QueuedCommands read;
        EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Binary, data, read).IsClean());
        std::vector<int32_t> ticks;
        for (QueuedCommands::CommandList::Iterator i = read.Begin(); i != read.End(); ++i)
            ticks.push_back((*i)->Tick());
        EXPECT_EQ(c.ticks, ticks);
        read.Clear();
    }

    RecordingArchive archive;
    WritableQueuedCommandsRange(&queue, 6, 6).Write(archive);
    // An empty window still writes its count, so the reader learns that no record follows.
    ASSERT_EQ(1u, archive.Entries().size());
    EXPECT_EQ("0", archive.Entries()[0].value);
    EXPECT_EQ(IntFormatType::WithinMax, archive.Entries()[0].format.type);
    EXPECT_EQ(31, archive.Entries()[0].format.maxValue);
}

TEST_F(QueuedCommandsTest, ARangeOnlyWritesAndChecksItsArguments)
{
    OutputCapture capture;
    WritableQueuedCommandsRange backwards(&queue, 8, 7);
    WritableQueuedCommandsRange none(nullptr, 1, 2);
    RecordingArchive archive;
    backwards.Read(archive);
    // One report for each misuse, in the order made: a window that ends before it begins, a window
    // without a queue, and a call of Read, which a window does not support.
    EXPECT_EQ((std::vector<std::string>{"beginTick <= endTick", "commands != NULL", "false"}), capture.Asserts());
}

TEST_F(QueuedCommandsTest, AddingBeforeTheFrontIsReportedAndAppendedAllTheSame)
{
    AddStopsAt({20});
    OutputCapture capture;
    AddStopsAt({10});
    // The new tick is compared with the front record, so 10 behind 20 is reported; the report does
    // not stop the append.
    EXPECT_EQ(std::vector<std::string>{"(*queuedCommands.Begin())->Tick() <= tick"}, capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{20, 10}), Ticks());
}

TEST_F(QueuedCommandsTest, AnAppendedCommandIsKeptItselfAndACopiedOneIsNot)
{
    Command* received = systems.Defs().CreateCommand(CommandId::HeroStop);
    queue.AppendCommand(received, -1);
    HeroStopCommand local;
    queue.AddCommand(local, 0, 1);
    EXPECT_EQ(received, queue.Front()->GetCommand());
    EXPECT_EQ(-1, queue.Front()->Tick());
    EXPECT_NE(&local, (*++queue.Begin())->GetCommand());
    // The two objects are the appended command and the copy of the local one. The local one lives
    // on the stack and is never in the pool.
    EXPECT_EQ(2u, systems.Defs().GetPool().ObjectCount());
}

TEST_F(QueuedCommandsTest, ReadingIntoAListThatHoldsRecordsReportsAndAppends)
{
    AddStopsAt({1});
    QueuedCommands source;
    HeroStopCommand stop;
    source.AddCommand(stop, 0, 2);
    const std::string data = RoundTrip::Write(RoundTrip::Form::Text, source);
    // The text in data no longer needs the source, and a queue outside the fixture has to give
    // back its commands itself.
    source.Clear();
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, data, queue);
    EXPECT_EQ(std::vector<std::string>{"queuedCommands.Count() == 0"}, result.asserts);
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Ticks());
}
