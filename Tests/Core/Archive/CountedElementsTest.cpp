/*
 * Checks the helpers that read a counted list, a count followed by that many ints, into three
 * containers. Each test builds its bytes with a BinaryStreamArchive, runs the same read for the
 * containers the fixture supplies and compares the resulting Outcome: the values left, whether the
 * archive failed and the errors printed. The containers start with one stale element, so a read
 * that added to the old contents instead of replacing them would show. The cases cover a matching
 * count, counts refused up front and data that ends inside an element.
 */
#include "Core/Archive/CountedElements.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Type/DynamicArray.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/List.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Ints = std::vector<int32_t>;
using Strings = std::vector<std::string>;

// The binary form of a counted list of ints: the count, then the values given (which may be fewer).
std::string CountedInts(int32_t count, std::initializer_list<int32_t> values)
{
    MemoryStream stream;
    BinaryStreamArchive archive(&stream);
    archive.WriteInt("count", count);
    for (int32_t value : values)
        archive.WriteInt("item", value);
    // The size is passed along because the bytes hold zeros: a count of 3 takes four bytes, three
    // of them zero, and a plain C string copy would end at the first.
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

struct Outcome
{
    Ints values;
    bool failed = false;
    Strings errors;
};

// Every counted container, read from data through its helper; the values it holds after.
using ReadInts = std::function<Ints(Archive&)>;

struct Container
{
    const char* name;
    ReadInts read;
};

Outcome ReadWith(const ReadInts& read, const std::string& data)
{
    // Declared first, so it is destroyed last and is in place for as long as the stream and the
    // archive exist.
    OutputCapture capture;
    MemoryStream stream(data.data(), static_cast<uint32_t>(data.size()));
    BinaryStreamArchive archive(&stream);
    Outcome outcome;
    outcome.values = read(archive);
    outcome.failed = archive.HasFailed();
    for (const std::string& error : capture.Errors())
        outcome.errors.push_back(RoundTrip::WithoutLocation(error));
    // Bad data must end in a reported error and not in an assert; checking it here covers each
    // read these tests make.
    EXPECT_TRUE(capture.Asserts().empty());
    return outcome;
}

class CountedElementsTest : public testing::Test
{
protected:
    // Members are constructed in this order, so the registry scope exists before the node factory
    // and outlives it.
    PoolRegistryScope poolRegistry;
    ListNodeFactory nodes{"CountedElementsTestNodes", List<int32_t>::kNodeSize, 8};

    std::vector<Container> Containers()
    {
        return {
            {"DynamicVector",
             [](Archive& archive) {
                 DynamicVector<int32_t> vector;
                 vector.PushBack(9);
                 ReadDynamicVector(archive, "count", "item", vector);
                 return Ints(vector.Begin(), vector.End());
             }},
            {"DynamicArray",
             [](Archive& archive) {
                 DynamicArray<int32_t> array;
                 array.SetCount(1);
                 ReadDynamicArray(archive, "count", "item", array);
                 Ints values;
                 for (int32_t i = 0; i < array.Count(); ++i)
                     values.push_back(array[i]);
                 return values;
             }},
            {"List",
             [this](Archive& archive) {
                 // The list takes its nodes from the fixture's factory, hence the captured this:
                 // the lambda must not outlive the fixture.
                 List<int32_t> list(&nodes);
                 list.PushBack(9);
                 ReadList(archive, "count", "item", list);
                 Ints values;
                 for (List<int32_t>::Iterator i = list.Begin(); i != list.End(); ++i)
                     values.push_back(*i);
                 return values;
             }},
        };
    }
};

TEST_F(CountedElementsTest, EveryContainerReadsTheFormItsWriterWrites)
{
    for (const Container& container : Containers())
    {
        SCOPED_TRACE(container.name);
        const Outcome outcome = ReadWith(container.read, CountedInts(3, {4, 5, 6}));
        EXPECT_EQ((Ints{4, 5, 6}), outcome.values);
        EXPECT_FALSE(outcome.failed);
        EXPECT_TRUE(outcome.errors.empty());
    }
}

// The limit of 100000 is checked before the data left: a billion breaks both rules, yet only the
// limit is reported. A count of 50 passes the limit and meets the second check, where 8 bytes less
// the 4 of the count leave 4.
TEST_F(CountedElementsTest, ACountAboveTheDataLeftIsRefusedBeforeAnythingIsSized)
{
    // Eight bytes that ask for a billion elements.
    const std::string data = CountedInts(1000000000, {7});
    for (const Container& container : Containers())
    {
        SCOPED_TRACE(container.name);
        const Outcome outcome = ReadWith(container.read, data);
        EXPECT_TRUE(outcome.values.empty());
        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(Strings{"count element count is too large. requested = 1000000000 , max = 100000"}, outcome.errors);
    }
    for (const Container& container : Containers())
    {
        SCOPED_TRACE(container.name);
        const Outcome outcome = ReadWith(container.read, CountedInts(50, {7}));
        EXPECT_TRUE(outcome.values.empty());
        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(Strings{"count element count exceeds the data left. requested = 50 , bytes left = 4"},
                  outcome.errors);
    }
}

TEST_F(CountedElementsTest, AnArchiveThatFailsPartWayStopsTheReadAndKeepsNoHalfReadElement)
{
    // Two whole values and two bytes of a third.
    std::string data = CountedInts(3, {4, 5, 6});
    // The 16 bytes become 14: the count, 4, 5 and half of 6. Ten bytes follow the count, so a
    // count of 3 passes the check up front and the failure comes while the third value is read.
    data.resize(data.size() - 2);
    struct Case
    {
        const char* name;
        Ints expected;
    };
    // An array cannot hold fewer live elements than its count, so it is emptied.
    const Case expectations[] = {{"DynamicVector", {4, 5}}, {"DynamicArray", {}}, {"List", {4, 5}}};
    const std::vector<Container> containers = Containers();
    for (size_t i = 0; i < containers.size(); ++i)
    {
        SCOPED_TRACE(containers[i].name);
        // The expectations are matched to the containers by index, so a change of order in
        // Containers() stops the test here instead of comparing the wrong pair.
        ASSERT_STREQ(expectations[i].name, containers[i].name);
        const Outcome outcome = ReadWith(containers[i].read, data);
        EXPECT_EQ(expectations[i].expected, outcome.values);
        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(1u, outcome.errors.size());
    }
}
}
