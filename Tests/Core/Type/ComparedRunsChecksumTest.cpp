#include "Core/Type/ComparedRunsChecksum.h"

#include "Core/Type/Checksum.h"
#include "Support/ExpectOneStaleReport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace
{
// A part whose summed values lie in two runs, a flag and a float apart from a count and a position,
// with a value between them that the sum does not read, and a count of the sums worked out.
struct RunsPart
{
    bool isOn = false;
    float speed = 0.0f;
    int32_t unsummed = 0;
    int32_t count = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    mutable int32_t computed = 0;
    ComparedRunsChecksum<24> kept;

    uint32_t Fresh() const
    {
        return (isOn ? 1u : 0u) + ComputeFletcher32(speed) + static_cast<uint32_t>(count) + ComputeFletcher32(x) +
               ComputeFletcher32(y) + ComputeFletcher32(z);
    }
    uint32_t Checksum() const
    {
        return kept.Get(
            [this] {
                ++computed;
                return Fresh();
            },
            RunOf<8>(isOn, speed), RunOf<16>(count, z));
    }
};

// The sums a kept part works out: one for each call after a change, or in builds with
// assertions, which check every kept sum against the state, one at every call.
int32_t SumsWorkedOut([[maybe_unused]] int32_t changed, [[maybe_unused]] int32_t calls)
{
#ifdef NDEBUG
    return changed;
#else
    return calls;
#endif
}
} // namespace

TEST(ComparedRunsChecksumTest, AChangeOfAnyBitInARunIsSummedAgainAndTheSumIsKeptInBetween)
{
    RunsPart part;
    struct Step
    {
        const char* change;
        std::function<void()> apply;
        bool isSummedAgain;
    };
    // Zero and minus zero compare equal as numbers but sum differently; the last byte of a run and
    // a word past the first eight count as much as the first.
    const Step steps[] = {
        {"first sum", [] {}, true},
        {"nothing", [] {}, false},
        {"flag", [&] { part.isOn = true; }, true},
        {"speed to minus zero", [&] { part.speed = -0.0f; }, true},
        {"unsummed value between the runs", [&] { part.unsummed = 5; }, false},
        {"count", [&] { part.count = 3; }, true},
        {"y", [&] { part.y = 1.5f; }, true},
        {"z, the run's last word", [&] { part.z = -2.0f; }, true},
        {"nothing again", [] {}, false},
    };
    int32_t sums = 0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.change);
        step.apply();
        sums += step.isSummedAgain ? 1 : 0;
        EXPECT_EQ(part.Checksum(), part.Fresh());
        EXPECT_EQ(part.computed, SumsWorkedOut(sums, static_cast<int32_t>(&step - steps) + 1));
    }
}

TEST(ComparedRunsChecksumTest, AValueSummedOutsideTheRunsIsReportedInABuildWithAssertions)
{
    RunsPart part;
    // unsummed is read by this sum but lies in no run.
    const auto checksum = [&] {
        return part.kept.Get([&] { return part.Fresh() + static_cast<uint32_t>(part.unsummed); },
                             RunOf<8>(part.isOn, part.speed), RunOf<16>(part.count, part.z));
    };
    EXPECT_EQ(checksum(), part.Fresh());
    part.unsummed = 2;
#ifdef NDEBUG
    EXPECT_EQ(checksum(), part.Fresh());
#else
    ExpectOneStaleReport([&] { return checksum() == part.Fresh() + 2u; });
#endif
}
