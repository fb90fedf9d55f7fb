/*
 * Exercises an array of fixed size through its element lifetimes, copying, index checks and two
 * archive forms. The lifetime tests rely on Tracked, which writes ids to two global lists; these
 * outlast a test, so each test clears the lists it compares and resets the id counter before it
 * builds anything. The archive tests use a recording archive, either written and read back or
 * filled by hand. The counted form insists on a count equal to the array's size, while the
 * enum-indexed form stores no count and finds each element by its label.
 */
#include "Core/Type/FixedArray.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A record that notes its construction and destruction order by its id.
std::vector<int> g_constructed;
std::vector<int> g_destroyed;

// An id marks an object, not a value. A copy draws a fresh id because the copy constructor does
// not set it, and assignment changes value but keeps the target's id, so the lists tell which
// objects were built and destroyed.
struct Tracked
{
    // Shared by all instances and carried from test to test, so expected ids hold only after a
    // reset to 0.
    static int nextId;
    int id = nextId++;
    int value = 0;

    Tracked() { g_constructed.push_back(id); }
    Tracked(const Tracked& other)
        : value(other.value)
    {
        g_constructed.push_back(id);
    }
    Tracked& operator=(const Tracked& other)
    {
        value = other.value;
        return *this;
    }
    ~Tracked() { g_destroyed.push_back(id); }
};
int Tracked::nextId = 0;

// An element with several fields of its own, in contrast to the plain numbers in the other archive
// tests.
struct Reward : public Archivable
{
    int32_t amount = 0;
    bool isRare = false;

    // Reading and writing both go through Visit, so the field order is written down once and
    // cannot differ between the two directions.
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("amount", amount);
        io.Bool("isRare", isRare);
    }
};

enum class RewardSoundType : int32_t
{
    Invalid = -1,
    Glow = 0,
    GateOpen = 1,
    Reveal = 2,
    RevealVocal = 3,
};

// The enum-indexed functions take their labels from here, so these texts are part of the stored
// form. They differ from the enumerators: Glow is stored as "GlowSound". Values outside 0 to 3
// give null.
const char* ToString(RewardSoundType value)
{
    switch (value)
    {
    case RewardSoundType::Glow:
        return "GlowSound";
    case RewardSoundType::GateOpen:
        return "GateOpenSound";
    case RewardSoundType::Reveal:
        return "RevealSound";
    case RewardSoundType::RevealVocal:
        return "RevealVocal";
    default:
        return nullptr;
    }
}

FixedArray<int32_t, 3> MakeArray(int32_t a, int32_t b, int32_t c)
{
    FixedArray<int32_t, 3> array;
    array[0] = a;
    array[1] = b;
    array[2] = c;
    return array;
}
}

TEST(FixedArrayTest, IsIndexValidCoversExactlyZeroToNMinusOne)
{
    struct Case
    {
        int32_t index;
        bool isValid;
    };
    // Both edges of the size 5, and the extremes, where a check that does arithmetic on the index
    // could overflow.
    const Case cases[] = {{-1, false}, {0, true}, {4, true}, {5, false}, {INT32_MIN, false}, {INT32_MAX, false}};
    FixedArray<int32_t, 5> array;
    for (const Case& c : cases)
        EXPECT_EQ(c.isValid, array.IsIndexValid(c.index)) << c.index;
}

TEST(FixedArrayTest, PlainElementsStartAtZero)
{
    // Declared without braces on purpose: a bare float[4] would hold indeterminate values here.
    FixedArray<float, 4> array;
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(0.f, array[i]);
}

TEST(FixedArrayTest, BadIndexIsReportedAndAnsweredWithAZeroedDummy)
{
    OutputCapture capture;
    FixedArray<int32_t, 3> array = MakeArray(1, 2, 3);

    for (int32_t index : {-1, 3})
    {
        int32_t& dummy = array[index];
        // The dummy is zeroed for each bad access. The first pass leaves 99 in it, and the second
        // pass must still see 0.
        EXPECT_EQ(0, dummy);
        dummy = 99; // lands in the dummy, never in the array or beyond it
    }
    // Reading through a const reference selects the const operator, which needs the same check on
    // its own.
    const FixedArray<int32_t, 3>& readOnly = array;
    EXPECT_EQ(0, readOnly[7]) << "a dummy written earlier is zeroed again";

    EXPECT_EQ((Strings{"IsIndexValid(i)", "IsIndexValid(i)", "IsIndexValid(i)"}), capture.Asserts());
    EXPECT_EQ(1, array[0]);
    EXPECT_EQ(2, array[1]);
    EXPECT_EQ(3, array[2]);
}

TEST(FixedArrayTest, CopiesAreElementWiseAndLeaveTheSourceUnchanged)
{
    const FixedArray<int32_t, 3> source = MakeArray(4, 5, 6);
    FixedArray<int32_t, 3> copy(source);
    FixedArray<int32_t, 3> assigned = MakeArray(7, 8, 9);
    assigned = source;
    // Changed after both copies exist, so source[0] staying 4 shows that they share no storage.
    copy[0] = 40;

    // Starts at 1 because copy[0] was just changed; element 0 is checked separately below.
    for (int32_t i = 1; i < 3; ++i)
    {
        EXPECT_EQ(source[i], copy[i]);
        EXPECT_EQ(source[i], assigned[i]);
    }
    EXPECT_EQ(4, source[0]);
    EXPECT_EQ(4, assigned[0]);
}

TEST(FixedArrayTest, ConstructsFirstToLastAndDestroysLastToFirst)
{
    g_constructed.clear();
    g_destroyed.clear();
    Tracked::nextId = 0;
    {
        // The inner block ends the array's life before the destruction order is compared.
        FixedArray<Tracked, 3> array;
        EXPECT_EQ((std::vector<int>{0, 1, 2}), g_constructed);
    }
    EXPECT_EQ((std::vector<int>{2, 1, 0}), g_destroyed);

    // Through a pointer to the array, as owners may destroy it.
    g_destroyed.clear();
    // The first array used ids 0 to 2, so without this reset the new elements would be 3 and 4.
    Tracked::nextId = 0;
    auto* array = new FixedArray<Tracked, 2>();
    delete array;
    EXPECT_EQ((std::vector<int>{1, 0}), g_destroyed);
}

TEST(FixedArrayTest, CopyDefaultConstructsEveryElementThenAssigns)
{
    g_constructed.clear();
    Tracked::nextId = 0;
    FixedArray<Tracked, 2> source;
    source[0].value = 5;
    source[1].value = 6;
    // Drops the source's entries. Its ids 0 and 1 are used up, so the copy's elements get 2 and 3.
    g_constructed.clear();

    // Element types therefore need both a default constructor and an assignment, and their copy
    // constructor is not what carries the value.
    FixedArray<Tracked, 2> copy(source);
    EXPECT_EQ((std::vector<int>{2, 3}), g_constructed) << "each element default-constructed in order";
    EXPECT_EQ(5, copy[0].value);
    EXPECT_EQ(6, copy[1].value);
}

TEST(FixedArrayTest, WritesTheCountThenEveryElementUnderTheItemLabel)
{
    RecordingArchive archive;
    WriteFixedArray(archive, "scorePanelCount", "scorePanel", MakeArray(10, 20, 30));

    // Every element has the same label, so their position alone tells them apart when read back.
    EXPECT_EQ((Strings{"scorePanelCount", "scorePanel", "scorePanel", "scorePanel"}), archive.Labels());
    EXPECT_EQ("3", archive.Entries()[0].value);
    EXPECT_EQ("10", archive.Entries()[1].value);
    EXPECT_EQ("30", archive.Entries()[3].value);
}

TEST(FixedArrayTest, RoundTripGivesBackTheSameElementsInOrder)
{
    FixedArray<Reward, 2> written;
    written[0].amount = 3;
    written[1].amount = -8;
    written[1].isRare = true;

    RecordingArchive archive;
    WriteFixedArray(archive, "abilityResourceBarOffsetCount", "offsets", written);
    FixedArray<Reward, 2> read;
    ReadFixedArray(archive, "abilityResourceBarOffsetCount", "offsets", read);

    EXPECT_TRUE(archive.Errors().empty());
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_EQ(3, read[0].amount);
    EXPECT_FALSE(read[0].isRare);
    EXPECT_EQ(-8, read[1].amount);
    EXPECT_TRUE(read[1].isRare);
}

TEST(FixedArrayTest, WrongCountIsReportedAndKeepsEveryElement)
{
    struct Case
    {
        const char* countText; // null: the archive holds no count
        const char* expectedError;
    };
    // A missing count is treated as 0 and so refused like any other wrong one.
    const Case cases[] = {
        {"2", "scorePanelCount does not have correct count. 2 specified but 3 required."},
        {"4", "scorePanelCount does not have correct count. 4 specified but 3 required."},
        {"-3", "scorePanelCount does not have correct count. -3 specified but 3 required."},
        {nullptr, "scorePanelCount does not have correct count. 0 specified but 3 required."},
    };
    for (const Case& c : cases)
    {
        RecordingArchive archive;
        if (c.countText != nullptr)
            archive.AddEntry("scorePanelCount", c.countText);
        // Four elements are enough even for the count 4, so a refusal is due to the count and not
        // to a lack of data.
        for (int i = 0; i < 4; ++i)
            archive.AddEntry("scorePanel", "77");

        FixedArray<int32_t, 3> array = MakeArray(1, 2, 3);
        ReadFixedArray(archive, "scorePanelCount", "scorePanel", array);

        EXPECT_EQ(Strings{c.expectedError}, archive.Errors());
        EXPECT_EQ(1, array[0]);
        EXPECT_EQ(2, array[1]);
        EXPECT_EQ(3, array[2]);
        // The read stops after the count, so the elements remain in the archive for whatever is
        // read next.
        EXPECT_EQ(c.countText != nullptr ? 1u : 0u, archive.ReadPosition()) << "no element is read";
    }
}

TEST(FixedArrayTest, EnumIndexedFormStoresOneLabelledElementPerValueWithoutCount)
{
    FixedArray<int32_t, 4> written;
    for (int32_t v = 0; v < 4; ++v)
        written[v] = 100 + v;

    RecordingArchive archive;
    WriteEnumIndexedArray<RewardSoundType>(archive, written);
    EXPECT_EQ((Strings{"GlowSound", "GateOpenSound", "RevealSound", "RevealVocal"}), archive.Labels());

    FixedArray<int32_t, 4> read;
    ReadEnumIndexedArray<RewardSoundType>(archive, read);
    for (int32_t v = 0; v < 4; ++v)
        EXPECT_EQ(100 + v, read[v]);
}

TEST(FixedArrayTest, EnumIndexedReadLeavesAnElementWhoseLabelIsMissing)
{
    RecordingArchive archive;
    archive.AddEntry("GlowSound", "1");
    archive.AddEntry("RevealSound", "3");
    archive.AddEntry("RevealVocal", "4");

    FixedArray<int32_t, 4> read;
    // A value that is not in the archive, so finding it afterwards proves the element was left
    // alone.
    read[1] = 55;
    ReadEnumIndexedArray<RewardSoundType>(archive, read);

    EXPECT_EQ(1, read[0]);
    EXPECT_EQ(55, read[1]);
    // The search for the missing label has not used up later entries, so "RevealSound" is still
    // found.
    EXPECT_EQ(3, read[2]);
    EXPECT_EQ(4, read[3]);
    EXPECT_EQ(Strings{"GateOpenSound"}, archive.MissedLabels());
}
