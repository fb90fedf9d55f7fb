/*
 * Checks how containers sum their elements: the element at index i adds i + (i + 1) times its own
 * term, in 32 bits. Fixed arrays, fixed and dynamic vectors and lists go through this rule, with
 * numbers, flags, records and entity pointers as elements. The later tests cover order instead: a
 * list sort that keeps equal keys in place, and shuffles of a vector and a list, which must both
 * give what ReferenceShuffle gives for the same seed. Node factories are declared before the lists
 * that use them, so the lists are destroyed first.
 */
#include "Core/Type/ContainerChecksum.h"

#include "Core/Math/RandomStream.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/List.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
struct ChecksummedEntity
{
    int32_t id = 0;
    int32_t GetId() const { return id; }
};

// Hands its sum out through a reference and as a signed number, so a negative one enters the
// container's sum modulo 2^32.
struct StateRecord
{
    int32_t checksum = 0;
    void GetChecksum(int32_t& out) const { out = checksum; }
};

// Only key takes part in the sort; name tells elements with equal keys apart afterwards.
struct Keyed
{
    int32_t key = 0;
    char name = 0;
};

// A random stream that counts its draws.
struct CountingStream
{
    // Left unseeded, because the test that uses it checks how many draws are made and not which
    // values they give.
    RandomStream stream;
    int32_t draws = 0;
    int32_t IntInRange(int32_t minV, int32_t maxV)
    {
        ++draws;
        return stream.IntInRange(minV, maxV);
    }
};

// The shuffle as the rule states it: of the indices not yet placed, in ascending order, take
// the j-th, j = min(k - 1, trunc(NextFloat() x k)); no draw for the last one.
std::vector<int32_t> ReferenceShuffle(int32_t seed, std::vector<int32_t> values)
{
    RandomStream stream;
    stream.SetSeed(seed);
    std::vector<int32_t> result;
    while (!values.empty())
    {
        const int32_t k = static_cast<int32_t>(values.size());
        int32_t j = 0;
        if (k > 1)
        {
            // The product is taken in double, since in float a draw just below 1 could round up to
            // k. A draw of 0.6 with k = 4 gives 2.4, so j = 2. The limit below keeps j a valid
            // index even for a draw of exactly 1.
            j = static_cast<int32_t>(static_cast<double>(stream.NextFloat()) * k);
            if (j > k - 1)
                j = k - 1;
        }
        result.push_back(values[j]);
        // Erasing closes the gap and keeps the remaining values in ascending index order, which
        // the next pick counts on. Swapping the last value into the gap would give another shuffle
        // from the same draws.
        values.erase(values.begin() + j);
    }
    return result;
}

// Copies a list from its first node to its last, so that it can be compared with a std::vector in
// one expectation.
template <typename T>
std::vector<T> Values(const List<T>& list)
{
    std::vector<T> values;
    for (typename List<T>::ConstIterator i = list.Begin(); i != list.End(); ++i)
        values.push_back(*i);
    return values;
}

class ContainerChecksumTest : public testing::Test
{
protected:
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    // Declared last, so it is destroyed before the registry scope and the capture. Its node size
    // is that of List<Keyed>; tests with other elements make a factory from their own list's
    // kNodeSize.
    ListNodeFactory factory{"TestChecksumNodes", List<Keyed>::kNodeSize, 64};
};
}

TEST_F(ContainerChecksumTest, SumsIndexPlusIndexPlusOneTimesEachElement)
{
    // The middle flag is never set and counts as 0: (0 + 1 x 1) + (1 + 2 x 0) + (2 + 3 x 1) = 7.
    FixedArray<bool, 3> bools;
    bools[0] = true;
    bools[2] = true;
    EXPECT_EQ(7u, ComputeContainerChecksum(bools));

    FixedVector<int32_t, 4> ints;
    EXPECT_EQ(0u, ComputeContainerChecksum(ints));
    // Only the elements pushed are summed, not the capacity of 4: (0 + 1 x 5) + (1 + 2 x 7) = 20.
    ints.PushBack(5);
    ints.PushBack(7);
    EXPECT_EQ(20u, ComputeContainerChecksum(ints));

    // A fixed array sums all N elements, also the zero ones: 0 + 1 x 5, 1 + 2 x 0, 2 + 3 x 0.
    FixedArray<int32_t, 3> array;
    array[0] = 5;
    EXPECT_EQ(8u, ComputeContainerChecksum(array));

    DynamicVector<int32_t> dynamic;
    EXPECT_EQ(0u, ComputeContainerChecksum(dynamic));
    // 0 + 1 x -1 is -1, which as an unsigned sum is 0xFFFFFFFF.
    dynamic.PushBack(-1);
    EXPECT_EQ(0xFFFFFFFFu, ComputeContainerChecksum(dynamic));
}

TEST_F(ContainerChecksumTest, WrapsInThirtyTwoBits)
{
    FixedVector<int32_t, 2> ints;
    ints.PushBack(INT32_MAX);
    ints.PushBack(INT32_MAX);
    // 0x7FFFFFFF + 1 + 2 x 0x7FFFFFFF = 3 x 0x7FFFFFFF + 1, modulo 2^32.
    EXPECT_EQ(static_cast<uint32_t>(3ull * 0x7FFFFFFFull + 1ull), ComputeContainerChecksum(ints));
}

TEST_F(ContainerChecksumTest, ElementTermsOfVectorsRecordsAndEntities)
{
    const Vector3 position(1.0f, -2.0f, 0.5f);
    const float words[3] = {1.0f, -2.0f, 0.5f};
    // The count of 3 is in 32-bit units, one for each float. ElementChecksum gives the bare term,
    // without the index and its factor.
    EXPECT_EQ(ComputeFletcher32(words, 3), ElementChecksum(position));

    DynamicVector<StateRecord> records;
    records.PushBack(StateRecord{10});
    records.PushBack(StateRecord{-3});
    // (0 + 10) + (1 - 6) = 5.
    EXPECT_EQ(static_cast<uint32_t>(0 + 1 * 10 + 1 + 2 * -3), ComputeContainerChecksum(records));

    ChecksummedEntity first{41};
    ChecksummedEntity third{43};
    FixedArray<ChecksummedEntity*, 3> references;
    references[0] = &first;
    references[2] = &third;
    // The empty entry counts as id 0 but still adds its index.
    EXPECT_EQ(static_cast<uint32_t>((0 + 1 * 41) + (1 + 2 * 0) + (2 + 3 * 43)), ComputeContainerChecksum(references));
}

TEST_F(ContainerChecksumTest, ListsSumFromTheirFirstNode)
{
    // These elements are pointers, so the list needs nodes of another size than the fixture's
    // factory makes.
    ListNodeFactory pointerNodes{"TestEntityNodes", List<ChecksummedEntity*>::kNodeSize, 8};
    ChecksummedEntity first{7};
    ChecksummedEntity third{9};
    List<ChecksummedEntity*> entities(&pointerNodes);
    EXPECT_EQ(0u, entities.IdChecksum());
    entities.PushBack(&first);
    entities.PushBack(nullptr);
    entities.PushBack(&third);
    // The null entry keeps its place in the count, so the third entity still has index 2: 7 + 1 +
    // 29 = 37.
    EXPECT_EQ(static_cast<uint32_t>((0 + 1 * 7) + (1 + 2 * 0) + (2 + 3 * 9)), entities.IdChecksum());
    entities.Clear();

    ListNodeFactory recordNodes{"TestRecordNodes", List<StateRecord>::kNodeSize, 8};
    List<StateRecord> records(&recordNodes);
    records.PushBack(StateRecord{4});
    records.PushBack(StateRecord{6});
    EXPECT_EQ(static_cast<uint32_t>((0 + 1 * 4) + (1 + 2 * 6)), records.Checksum());
}

TEST_F(ContainerChecksumTest, SortKeepsEqualKeysInTheirOrder)
{
    List<Keyed> list(&factory);
    list.PushBack(Keyed{2, 'a'});
    list.PushBack(Keyed{1, 'b'});
    list.PushBack(Keyed{2, 'c'});
    // 'a' and 'c' both have key 2, so neither is less than the other and 'a' has to stay ahead of
    // 'c'.
    list.Sort([](const Keyed& lhs, const Keyed& rhs) { return lhs.key < rhs.key; });
    std::vector<char> names;
    for (const Keyed& keyed : Values(list))
        names.push_back(keyed.name);
    EXPECT_EQ((std::vector<char>{'b', 'a', 'c'}), names);
}

TEST_F(ContainerChecksumTest, ShufflesDrawOncePerChoice)
{
    ListNodeFactory intNodes{"TestShuffleNodes", List<int32_t>::kNodeSize, 8};
    // Counts 0 and 1 leave nothing to choose and must not draw at all, or whatever uses the stream
    // next would get other numbers. Counts 2 and 3 draw once and twice.
    for (int32_t count = 0; count <= 3; ++count)
    {
        SCOPED_TRACE(count);
        FixedVector<int32_t, 4> vector;
        List<int32_t> list(&intNodes);
        for (int32_t i = 0; i < count; ++i)
        {
            vector.PushBack(10 + i);
            list.PushBack(10 + i);
        }
        CountingStream vectorStream;
        const FixedVector<int32_t, 4> shuffled = vector.Shuffled(vectorStream);
        EXPECT_EQ(count > 1 ? count - 1 : 0, vectorStream.draws);
        EXPECT_EQ(count, shuffled.Count());

        CountingStream listStream;
        list.Shuffle(listStream);
        EXPECT_EQ(count > 1 ? count - 1 : 0, listStream.draws);
        EXPECT_EQ(count, list.Count());
        if (count == 1)
        {
            EXPECT_EQ(10, shuffled[0]);
            EXPECT_EQ(10, *list.Begin());
        }
    }
}

TEST_F(ContainerChecksumTest, ShufflesFollowTheRandomStreamStepByStep)
{
    ListNodeFactory intNodes{"TestShuffleNodes", List<int32_t>::kNodeSize, 32};
    // Sixteen values fill the vector below to its capacity.
    const std::vector<int32_t> values = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};
    for (int32_t seed : {5, 17, 123457})
    {
        SCOPED_TRACE(seed);
        const std::vector<int32_t> expected = ReferenceShuffle(seed, values);

        FixedVector<int32_t, 16> vector;
        List<int32_t> list(&intNodes);
        for (int32_t value : values)
        {
            vector.PushBack(value);
            list.PushBack(value);
        }
        RandomStream vectorStream;
        vectorStream.SetSeed(seed);
        const FixedVector<int32_t, 16> shuffled = vector.Shuffled(vectorStream);
        EXPECT_EQ(expected, std::vector<int32_t>(shuffled.begin(), shuffled.end()));
        EXPECT_EQ(values, std::vector<int32_t>(vector.begin(), vector.end())) << "the source is unchanged";

        // A second stream with the same seed starts again from the first draw. Carrying on with
        // vectorStream would shuffle the list by later draws.
        RandomStream listStream;
        listStream.SetSeed(seed);
        list.Shuffle(listStream);
        EXPECT_EQ(expected, Values(list));
    }
    EXPECT_TRUE(capture.IsClean());
    // Each pass destroys its list, so a count of 0 shows that shuffling lost none of the nodes.
    EXPECT_EQ(0, intNodes.ObjectCount());
}
