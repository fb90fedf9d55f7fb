/*
 * Exercises a pointer holder whose object must be deleted explicitly, and a checked assignment
 * helper, by counting live objects and comparing the exact assert texts that misuse leaves in the
 * capture.
 */
#include "Core/Utility/SafePtr.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Keeps an outside count of living instances, so a test can tell a real delete from a pointer that
// was merely dropped.
struct Counted
{
    explicit Counted(int* liveCount)
        : liveCount(liveCount)
    {
        ++*liveCount;
    }
    ~Counted() { --*liveCount; }
    int* liveCount;
};
}

TEST(SafePtrTest, SetThenDeleteIsQuiet)
{
    OutputCapture capture;
    int live = 0;
    {
        SafePtr<Counted> ptr;
        EXPECT_EQ(nullptr, ptr.Get());
        ptr.Set(new Counted(&live));
        EXPECT_EQ(1, live);
        EXPECT_EQ(&live, ptr->liveCount);
        ptr.Delete();
        EXPECT_EQ(0, live);
        EXPECT_EQ(nullptr, ptr.Get());
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(SafePtrTest, MisuseIsReportedAndCarriedOut)
{
    OutputCapture capture;
    int live = 0;
    Counted* first = new Counted(&live);
    Counted* second = new Counted(&live);
    {
        SafePtr<Counted> ptr;
        ptr.Set(first);
        // Setting over a held object: reported, and the new one is held.
        ptr.Set(second);
        EXPECT_EQ(second, ptr.Get());
        // Deletes second, so live falls from 2 to 1. The repeated Delete and the null Set that
        // follow each add "ptr != NULL".
        ptr.Delete();
        ptr.Delete();
        ptr.Set(nullptr);
        EXPECT_EQ((Strings{"ptr == NULL", "ptr != NULL", "ptr != NULL"}), capture.Asserts());

        // Destroyed while holding: reported, and nothing is deleted.
        ptr.Set(first);
    }
    EXPECT_EQ((Strings{"ptr == NULL", "ptr != NULL", "ptr != NULL", "ptr == NULL"}), capture.Asserts());
    EXPECT_EQ(1, live);
    // The count is still 1 because first survived its holder, so the test frees it by hand.
    delete first;
}

TEST(SafePtrTest, SafeAssignChecksThatTheVariableIsEmpty)
{
    OutputCapture capture;
    int a = 1;
    int b = 2;
    int* singleton = nullptr;
    SafeAssign(&singleton, &a);
    EXPECT_EQ(&a, singleton);
    EXPECT_TRUE(capture.IsClean());
    // The assert does not stop the assignment: singleton moves on from a to b.
    SafeAssign(&singleton, &b);
    EXPECT_EQ((Strings{"*lhs == NULL"}), capture.Asserts());
    EXPECT_EQ(&b, singleton);
}
