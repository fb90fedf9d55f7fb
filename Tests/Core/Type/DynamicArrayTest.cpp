#include "Core/Type/DynamicArray.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
}

TEST(DynamicArrayTest, SetCountToTheSameCountKeepsTheElements)
{
    DynamicArray<int32_t> array;
    array.SetCount(3);
    array[2] = 7;
    array.SetCount(3);
    EXPECT_EQ(7, array[2]);
}

TEST(DynamicArrayTest, AnotherCountGivesFreshDefaultValues)
{
    DynamicArray<int32_t> array;
    array.SetCount(2);
    array[0] = 5;
    array[1] = 6;
    for (int32_t newCount : {4, 1})
    {
        array.SetCount(newCount);
        ASSERT_EQ(newCount, array.Count());
        for (int32_t i = 0; i < newCount; ++i)
            EXPECT_EQ(0, array[i]) << newCount << " " << i;
        array[0] = 9;
    }
    array.SetCount(0);
    EXPECT_EQ(0, array.Count());
}

TEST(DynamicArrayTest, BadIndexAndNegativeCountAreReportedAndChangeNothing)
{
    OutputCapture capture;
    DynamicArray<int32_t> array;
    array.SetCount(2);
    array[1] = 3;
    array[2] = 8;
    EXPECT_EQ(0, array[-1]);
    array.SetCount(-1);
    EXPECT_EQ((Strings{"IsIndexValid(i)", "IsIndexValid(i)", "newCount >= 0"}), capture.Asserts());
    EXPECT_EQ(2, array.Count());
    EXPECT_EQ(3, array[1]);
}
