/*
 * Exercises the lock that holds the floating-point unit in round-to-nearest, by putting the thread
 * in some other mode and then checking both the resulting mode and the assert texts that
 * OutputCapture gathered. Set and Verify are called statically, while Lock and Unlock run on an
 * instance that remembers whether it is locked. Verify reports a wrong mode without repairing it,
 * and Unlock runs the same check. On x86 the tests also read MXCSR directly, because the SSE
 * rounding field can change independently of the x87 one.
 */
#include "Core/Core/DeterminilisticFloatingPointControl.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace
{
const std::string kPrecisionReport = "(controlWord & _MCW_PC) == _PC_53";
// Compared verbatim with the captured assert, so it must match the text of the asserted expression
// exactly.
const std::string kRoundingReport = "(controlWord & _MCW_RC) == _RC_NEAR";

#if defined(__x86_64__) || defined(__i386__)
// A two-bit field: 0 is nearest, 1 down, 2 up and 3 toward zero.
constexpr unsigned kMxcsrRoundingBits = 3u << 13;
constexpr unsigned kMxcsrDenormalsAreZero = 1u << 6;
constexpr unsigned kMxcsrExceptionMasks = 0x3Fu << 7;

unsigned MxcsrRounding()
{
    return (_mm_getcsr() & kMxcsrRoundingBits) >> 13;
}
#endif

// Every test leaves the thread in the mode the rest of the program expects.
class DeterminilisticFloatingPointControlTest : public ::testing::Test
{
protected:
    // fesetround also covers the x87 control word, which _mm_setcsr cannot reach. Restoring MXCSR
    // afterwards brings back its other fields too, such as denormals-are-zero.
    void TearDown() override
    {
        std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
        _mm_setcsr(savedMxcsr);
#endif
    }

#if defined(__x86_64__) || defined(__i386__)
    // Initialized while the fixture is constructed, so it holds the value from before the test
    // body changes anything.
    unsigned savedMxcsr = _mm_getcsr();
#endif
};
}

TEST_F(DeterminilisticFloatingPointControlTest, LockSetsRoundToNearestFromAnyMode)
{
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST})
    {
        // Created anew for each mode, so a report from one pass cannot affect the next.
        OutputCapture capture;
        std::fesetround(mode);
        DeterminilisticFloatingPointControl control;
        control.Lock();
        EXPECT_TRUE(control.IsLocked());
        EXPECT_EQ(FE_TONEAREST, std::fegetround());
#if defined(__x86_64__) || defined(__i386__)
        EXPECT_EQ(0u, MxcsrRounding());
#endif
        control.Unlock();
        EXPECT_FALSE(control.IsLocked());
        EXPECT_TRUE(capture.IsClean());
    }
}

#if defined(__x86_64__) || defined(__i386__)
TEST_F(DeterminilisticFloatingPointControlTest, SetLeavesOtherFieldsAlone)
{
    // Rounding up and denormals-are-zero: only the rounding may change.
    _mm_setcsr((_mm_getcsr() & ~kMxcsrRoundingBits) | (2u << 13) | kMxcsrDenormalsAreZero);
    const unsigned before = _mm_getcsr();
    OutputCapture capture;
    DeterminilisticFloatingPointControl::Set();
    const unsigned after = _mm_getcsr();
    EXPECT_EQ(before & kMxcsrExceptionMasks, after & kMxcsrExceptionMasks);
    // With the rounding field masked out, everything else must match, including denormals-are-zero
    // and the sticky exception flags.
    EXPECT_EQ(before & ~kMxcsrRoundingBits, after & ~kMxcsrRoundingBits);
    EXPECT_EQ(0u, MxcsrRounding());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DeterminilisticFloatingPointControlTest, VerifyReportsAnSseRoundingChangedBehindItsBack)
{
    // As SSE code of a foreign library would: MXCSR alone, toward zero.
    _mm_setcsr(_mm_getcsr() | kMxcsrRoundingBits);
    OutputCapture capture;
    DeterminilisticFloatingPointControl::Verify();
    // _mm_setcsr leaves the x87 rounding alone, so this single report can only come from a check
    // of MXCSR.
    EXPECT_EQ(std::vector<std::string>{kRoundingReport}, capture.Asserts());
    EXPECT_EQ(3u, MxcsrRounding());
}
#endif

TEST_F(DeterminilisticFloatingPointControlTest, VerifyReportsTruncationAndLeavesIt)
{
    std::fesetround(FE_TOWARDZERO);
    OutputCapture capture;
    DeterminilisticFloatingPointControl::Verify();
    EXPECT_EQ(std::vector<std::string>{kRoundingReport}, capture.Asserts());
    EXPECT_EQ(FE_TOWARDZERO, std::fegetround());
}

TEST_F(DeterminilisticFloatingPointControlTest, VerifyInTheControlledModeReportsNothing)
{
    // SSE2 rounds every double to 53 bits, so the precision check passes here.
    OutputCapture capture;
    DeterminilisticFloatingPointControl::Set();
    DeterminilisticFloatingPointControl::Verify();
    EXPECT_TRUE(capture.IsClean());
    // Double arithmetic really rounds to 53 bits, to nearest: 1 + 2^-53 ties to 1, 1 + 2^-52 is kept.
    volatile double one = 1.0;
    // volatile forces the additions to happen at run time, in the mode under test, instead of
    // being folded by the compiler.
    volatile double tiny = 0x1p-53;
    EXPECT_EQ(1.0, one + tiny);
    EXPECT_EQ(1.0 + 0x1p-52, one + 2.0 * tiny);
    // 1 + 3 * 2^-53 lies halfway between 1 + 2^-52 and 1 + 2^-51. The tie goes to the even
    // neighbour, the upper one, whereas truncation would give the lower.
    EXPECT_EQ(1.0 + 0x1p-51, one + 3.0 * tiny);
}

TEST_F(DeterminilisticFloatingPointControlTest, UnlockVerifiesFirstAndClearsTheLockAnyway)
{
    OutputCapture capture;
    DeterminilisticFloatingPointControl control;
    control.Lock();
    std::fesetround(FE_UPWARD);
    control.Unlock();
    EXPECT_EQ(std::vector<std::string>{kRoundingReport}, capture.Asserts());
    EXPECT_FALSE(control.IsLocked());
    EXPECT_EQ(FE_UPWARD, std::fegetround());

    // Unlocking while unlocked verifies, then reports the misuse.
    capture.Clear();
    control.Unlock();
    // Rounding is still upward from the first Unlock, so the mode report comes again, ahead of the
    // lock-state one.
    EXPECT_EQ((std::vector<std::string>{kRoundingReport, "isLocked"}), capture.Asserts());
    EXPECT_FALSE(control.IsLocked());
}

TEST_F(DeterminilisticFloatingPointControlTest, SecondLockIsReportedOnce)
{
    OutputCapture capture;
    DeterminilisticFloatingPointControl control;
    control.Lock();
    std::fesetround(FE_DOWNWARD);
    control.Lock();
    EXPECT_EQ(std::vector<std::string>{"!isLocked"}, capture.Asserts());
    EXPECT_TRUE(control.IsLocked());
    // The misused Lock still sets the mode again, which is why the Unlock below adds no rounding
    // report.
    EXPECT_EQ(FE_TONEAREST, std::fegetround());
    control.Unlock();
    EXPECT_FALSE(control.IsLocked());
    EXPECT_EQ(1u, capture.Asserts().size());
}

TEST_F(DeterminilisticFloatingPointControlTest, DestroyingWhileLockedIsReported)
{
    OutputCapture capture;
    {
        // The inner scope runs the destructor while the capture is still alive to record its
        // assert.
        DeterminilisticFloatingPointControl control;
        control.Lock();
    }
    EXPECT_EQ(std::vector<std::string>{"!isLocked"}, capture.Asserts());
}
