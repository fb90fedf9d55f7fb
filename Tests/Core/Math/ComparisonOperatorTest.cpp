/*
 * Tests how an operator chosen at run time is applied to two integers or two floats, and how
 * operators turn into names and back. One table of cases serves both number types, with extra
 * checks for the float tolerance. An unknown operator has to raise an assert and compare as false.
 */
#include "Core/Math/ComparisonOperator.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct CompareCase
{
    // The operands are small whole numbers, which a float holds exactly, so the same row gives the
    // same answer in the float test.
    ComparisonOperator op;
    int32_t lhs;
    int32_t rhs;
    bool expected;
};

const CompareCase kIntegerCases[] = {
    {ComparisonOperator::LessThan, 4, 5, true},
    {ComparisonOperator::LessThan, 5, 5, false},
    {ComparisonOperator::LessThanEqualTo, 5, 5, true},
    {ComparisonOperator::LessThanEqualTo, 6, 5, false},
    {ComparisonOperator::EqualTo, 5, 5, true},
    {ComparisonOperator::EqualTo, 4, 5, false},
    {ComparisonOperator::EqualToLessOne, 4, 5, true},
    {ComparisonOperator::EqualToLessOne, 5, 5, false},
    {ComparisonOperator::GreaterThanEqualTo, 5, 5, true},
    {ComparisonOperator::GreaterThanEqualTo, 4, 5, false},
    {ComparisonOperator::GreaterThan, 6, 5, true},
    {ComparisonOperator::GreaterThan, 5, 5, false},
};

TEST(ComparisonOperatorTest, CompareIntegers)
{
    OutputCapture capture;
    for (const CompareCase& c : kIntegerCases)
        EXPECT_EQ(c.expected, Compare(c.op, c.lhs, c.rhs)) << ToString(c.op) << " " << c.lhs << " " << c.rhs;
    // One less than INT32_MIN does not fit in an int32_t, so no left operand can match and the
    // answer is false.
    EXPECT_FALSE(Compare(ComparisonOperator::EqualToLessOne, INT32_MIN, INT32_MIN));
    EXPECT_TRUE(capture.IsClean());
}

TEST(ComparisonOperatorTest, CompareFloats)
{
    OutputCapture capture;
    for (const CompareCase& c : kIntegerCases)
    {
        EXPECT_EQ(c.expected, Compare(c.op, static_cast<float>(c.lhs), static_cast<float>(c.rhs)))
            << ToString(c.op) << " " << c.lhs << " " << c.rhs;
    }
    // The equality tests allow a difference below 0.0001, both bounds excluded.
    EXPECT_TRUE(Compare(ComparisonOperator::EqualTo, 1.0f, 1.00005f));
    EXPECT_FALSE(Compare(ComparisonOperator::EqualTo, 1.0f, 1.0002f));
    // The right side less one is 4. The left side is off by 0.00005 here, within the tolerance,
    // and by 0.0002 on the next line, outside it.
    EXPECT_TRUE(Compare(ComparisonOperator::EqualToLessOne, 3.99995f, 5.0f));
    EXPECT_FALSE(Compare(ComparisonOperator::EqualToLessOne, 4.0002f, 5.0f));
    EXPECT_TRUE(capture.IsClean());
}

TEST(ComparisonOperatorTest, UnknownOperatorAssertsAndIsFalse)
{
    OutputCapture capture;
    // The operands are equal, so treating an unknown operator as an equality test would return
    // true and be noticed.
    EXPECT_FALSE(Compare(static_cast<ComparisonOperator>(6), 1, 1));
    EXPECT_FALSE(Compare(ComparisonOperator::Invalid, 1.0f, 1.0f));
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}

TEST(ComparisonOperatorTest, Names)
{
    EXPECT_STREQ("EqualToLessOne", ToString(ComparisonOperator::EqualToLessOne));
    EXPECT_EQ(ComparisonOperator::GreaterThan, FromString<ComparisonOperator>("GreaterThan"));

    OutputCapture capture;
    const char* name = ToString(static_cast<ComparisonOperator>(6));
    // Either a null pointer or an empty string is accepted as the name, so callers of ToString
    // should be ready for both.
    EXPECT_TRUE(name == nullptr || name[0] == '\0');
    EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
}
}
