/*
 * Checks the steps with which a record describes its layout once, in a Visit template, for reading
 * and writing alike. Read wraps the archive in a FieldReader, Write in a FieldWriter, and both go
 * through the same Visit, which asks IsReading only where the directions differ. The order and
 * labels of the steps in Visit are therefore the stored format. The tests compare written text
 * line by line, or feed prepared lines to a record that already holds values to see what a read
 * replaces, keeps or refuses.
 */
#include "Core/Archive/ArchiveFieldSteps.h"

#include "Core/Type/DynamicGrid.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kStepsSlotCount = 4;
// The refusal tests feed a count of 4, one above this, so the two must move together.
constexpr int32_t kStepsMaxListCount = 3;

struct StepsInner : public Archivable
{
    int32_t value = 0;
    void Read(Archive& archive) override { archive.ReadInt("value", value); }
    void Write(Archive& archive) override { archive.WriteInt("value", value); }
    // Comparing two optional inner records in StepsRecord comes down to this operator.
    bool operator==(const StepsInner& rhs) const { return value == rhs.value; }
};

// One record through every step: an optional record, a table of which only the set slots are
// stored, and a counted list whose reader refuses a count above its room.
struct StepsRecord : public Archivable
{
    std::optional<StepsInner> inner;
    FixedArray<int32_t, kStepsSlotCount> slots{};
    FixedVector<int32_t, kStepsMaxListCount> list;

    void Read(Archive& archive) override
    {
        FieldReader reader{archive};
        Visit(reader);
    }
    void Write(Archive& archive) override
    {
        FieldWriter writer{archive};
        Visit(writer);
    }

    template <typename Io>
    void Visit(Io& io)
    {
        VisitOptionalObject(io, "hasInner", "inner", inner);
        // A slot is occupied when its value is not 0, so 0 cannot be stored as a value of its own.
        // Each entry carries its slot number, since the gaps are not written.
        VisitOccupiedSlots(
            io, "slotCount", ElementCountOptions{}, kStepsSlotCount, [&](int32_t slot) { return slots[slot] != 0; },
            AcceptAnyCount,
            [&](int32_t slot) {
                // A negative slot has no value to fetch, so value starts at 0 instead of indexing
                // before the table. After the Int steps a reader holds the slot and value from the
                // data, a writer still its own.
                int32_t index = slot;
                int32_t value = slot >= 0 ? slots[slot] : 0;
                io.Int("slot", index);
                io.Int("value", value);
                // The slot number comes from the data. An entry outside the table has been
                // consumed by now, so the next field still lines up, but it is not stored.
                if (io.IsReading() && index >= 0 && index < kStepsSlotCount)
                    slots[index] = value;
            });
        // Elements are appended below, so old ones must go first. This has to precede the step,
        // which is also passed list.Count(). When the count is refused, the list stays empty.
        if (io.IsReading())
            list.Clear();
        VisitCountedElements(
            io, "listCount", ElementCountOptions{}, list.Count(),
            [](int32_t count) { return count <= kStepsMaxListCount; },
            [&](int32_t i) {
                // While reading, element i does not exist yet and must not be indexed.
                int32_t value = io.IsReading() ? 0 : list[i];
                io.Int("item", value);
                if (io.IsReading())
                    list.PushBack(value);
            });
    }

    bool operator==(const StepsRecord& rhs) const
    {
        // Equal counts are settled first, so the loop over the lists can index both.
        if (inner != rhs.inner || list.Count() != rhs.list.Count())
            return false;
        for (int32_t i = 0; i < kStepsSlotCount; ++i)
        {
            if (slots[i] != rhs.slots[i])
                return false;
        }
        for (int32_t i = 0; i < list.Count(); ++i)
        {
            if (list[i] != rhs.list[i])
                return false;
        }
        return true;
    }
};

// A list kept by a rule of its own: at most kStepsMaxListCount items, the count stored in Form.
template <typename Form>
struct RuledListRecord : public Archivable
{
    FixedVector<int32_t, kStepsMaxListCount> items;
    // The type of this member chooses how the count is stored; the rule for accepting it stays the
    // same.
    Form form{};

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        // The rule gets the count from the data and returns how many elements to read. For 2 it
        // leaves two zeros in items, which the element step then overwrites in place. It empties
        // the list, so it must not run on a write, where items are the values to store.
        VisitElementsByRule(
            io, "itemCount", form, items.Count(),
            [&](int32_t count) {
                if (!AcceptCountUpTo(io.archive, "itemCount", count, kStepsMaxListCount))
                    return 0;
                // Comes after the check, so a refused count leaves the old items untouched.
                items.Clear();
                for (int32_t i = 0; i < count; ++i)
                    items.PushBack(0);
                return count;
            },
            [&](int32_t i) { io.Int("item", items[i]); });
    }
};

// Slots 0 and 2 stay empty, so the stored table has gaps, and -4 shows that a negative value
// counts as occupied.
StepsRecord FullRecord()
{
    StepsRecord record;
    record.inner.emplace();
    record.inner->value = 7;
    record.slots[1] = 11;
    record.slots[3] = -4;
    record.list.PushBack(5);
    record.list.PushBack(6);
    return record;
}

std::string Text(StepsRecord record)
{
    return RoundTrip::Write(RoundTrip::Form::Text, record);
}
} // namespace

TEST(ArchiveFieldStepsTest, RecordsRoundTripInEveryForm)
{
    ExpectRoundTrip(FullRecord());
    // The other extreme: no inner record, no occupied slot and an empty list.
    ExpectRoundTrip(StepsRecord());
}

// The occupied slots go in slot order under the count of them; an absent record is its flag alone.
TEST(ArchiveFieldStepsTest, WriterStoresOnlyWhatIsHeld)
{
    StepsRecord record = FullRecord();
    record.inner.reset();
    EXPECT_EQ(Text(record), RoundTrip::Lines({"hasInner false", "slotCount 2", "slot 1", "value 11", "slot 3",
                                              "value -4", "listCount 2", "item 5", "item 6"}));
}

TEST(ArchiveFieldStepsTest, ReaderReplacesWhatTheDataDoesNotHold)
{
    // Starts full, so whatever the data leaves out shows as either dropped or kept.
    StepsRecord target = FullRecord();
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Lines({"hasInner false", "slotCount 1", "slot 2", "value 9", "listCount 0"}),
        target);
    EXPECT_TRUE(result.IsClean());
    EXPECT_FALSE(target.inner.has_value());
    EXPECT_EQ(target.slots[2], 9);
    // A table entry is placed by the slot it names; slots it does not name keep their values.
    EXPECT_EQ(target.slots[1], 11);
    EXPECT_TRUE(target.list.Count() == 0);
}

TEST(ArchiveFieldStepsTest, ReaderKeepsAnOptionalRecordItHolds)
{
    StepsRecord target;
    target.inner.emplace();
    target.inner->value = 1;
    // In the text form a nested record's label has a line of its own, and its fields follow
    // indented by a tab. The held value 1 must become 3.
    RoundTrip::Read(RoundTrip::Form::Text,
                    RoundTrip::Lines({"hasInner true", "inner", "\tvalue 3", "slotCount 0", "listCount 0"}), target);
    ASSERT_TRUE(target.inner.has_value());
    EXPECT_EQ(target.inner->value, 3);
}

// A count the record refuses reads no element; one the counted list refuses (negative) is reported.
TEST(ArchiveFieldStepsTest, RefusedCountsReadNoElement)
{
    struct Case
    {
        const char* name;
        std::string listLines;
        bool isReported;
    };
    // The record's own test, count <= 3, turns down 4 without an error. It would let -1 pass, so
    // that one is refused by the counted step, which does report it.
    const Case cases[] = {
        {"above the record's room", RoundTrip::Lines({"listCount 4", "item 1", "item 2", "item 3", "item 4"}), false},
        {"negative", RoundTrip::Lines({"listCount -1"}), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StepsRecord target;
        const RoundTrip::ReadResult result = RoundTrip::Read(
            RoundTrip::Form::Text, RoundTrip::Lines({"hasInner false", "slotCount 0"}) + c.listLines, target);
        EXPECT_TRUE(target.list.Count() == 0);
        EXPECT_EQ(!result.errors.empty(), c.isReported);
    }
}

namespace
{
struct GridRecord : public Archivable
{
    DynamicGrid<int32_t> grid;
    void Read(Archive& archive) override
    {
        FieldReader reader{archive};
        VisitDynamicGrid(reader, grid);
    }
    void Write(Archive& archive) override
    {
        FieldWriter writer{archive};
        VisitDynamicGrid(writer, grid);
    }
};
} // namespace

// Cells go column by column, as the grid reader takes them.
TEST(ArchiveFieldStepsTest, GridIsWrittenAsItsReaderTakesIt)
{
    GridRecord source;
    // The index runs along the rows: with width 2, cell i lies in column i % 2. Column 0 is thus
    // cells 0, 2, 4 with 10, 12, 14, and column 1 is cells 1, 3, 5 with 11, 13, 15, the order
    // expected in the text.
    source.grid.SetSize(Size(2, 3));
    for (int32_t i = 0; i < 6; ++i)
        source.grid[i] = 10 + i;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, source);
    EXPECT_EQ(text, RoundTrip::Lines({"width 2", "height 3", "element 10", "element 12", "element 14", "element 11",
                                      "element 13", "element 15"}));
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        GridRecord read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, source), read);
        EXPECT_TRUE(result.IsClean());
        // The size must be right before six cells are indexed below.
        ASSERT_EQ(read.grid.GetSize().width, 2);
        ASSERT_EQ(read.grid.GetSize().height, 3);
        for (int32_t i = 0; i < 6; ++i)
            EXPECT_EQ(read.grid[i], 10 + i);
    }
}

// Either form of the count: what the rule takes is read whole, what it refuses is reported once and
// leaves the list as it was.
template <typename Form>
void ExpectRuledList()
{
    RuledListRecord<Form> written;
    written.items.PushBack(4);
    written.items.PushBack(5);
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, written), RoundTrip::Lines({"itemCount 2", "item 4", "item 5"}));
    // The record has no operator==, so the comparison is passed in. It looks at the two items
    // pushed above.
    ExpectRoundTrip(written, [](const RuledListRecord<Form>& a, const RuledListRecord<Form>& b) {
        return a.items.Count() == b.items.Count() && a.items[0] == b.items[0] && a.items[1] == b.items[1];
    });

    RuledListRecord<Form> read;
    // The 9 tells a list left alone from one that was cleared or partly filled by the refused
    // read.
    read.items.PushBack(9);
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Lines({"itemCount 4", "item 1", "item 2", "item 3", "item 4"}), read);
    EXPECT_EQ(result.errors,
              std::vector<std::string>{"itemCount exceeds the maximum allowed. 4 requested but only 3 allowed."});
    ASSERT_EQ(read.items.Count(), 1);
    EXPECT_EQ(read.items[0], 9);
}

TEST(ArchiveFieldStepsTest, ACountByARuleIsTakenOrRefusedByTheRuleInEitherForm)
{
    {
        SCOPED_TRACE("plain count");
        ExpectRuledList<PlainCount>();
    }
    {
        SCOPED_TRACE("counted list's count");
        // With default options the count is one plain itemCount line, so the same expected text
        // serves both forms.
        ExpectRuledList<ElementCountOptions>();
    }
}
