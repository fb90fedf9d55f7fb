// The whole checksum of a world keeps the sums of its unchanged parts between changes, and those
// kept sums must be the sums of the state as it stands. A build with assertions sums every kept
// part afresh whenever a checksum asks for it and counts each kept sum that differs
// (KeptChecksum::StaleCount); this test plays the first half of the ten-bot skirmish under the
// sanitizers and takes the whole checksum before every 20th tick (the period of the slow ability and
// order passes) as well as at every hundredth, where the match takes it: a sum left stale by a
// missed mark stays stale until the next mark, so it shows here with the first tick it was seen
// at. The whole match, or a checksum before every tick, would cost the sanitised build minutes.
// The match's checksums are the start of the kept sequence, which the optimised build's
// HeadlessBotMatchTest plays to its end with its sums unchecked.
#include "Core/Type/KeptChecksum.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/BotMatchChecksums.h"
#include "Support/HeadlessMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedHeroes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// The first seven and a half minutes of match time, about half of the skirmish (the kept match
// ends at tick 89,800).
constexpr int32_t kCheckedTicks = 45000;
constexpr int32_t kCheckedTickInterval = 20;
} // namespace

TEST(WorldChecksumBotMatchTest, EveryKeptSumIsTheFreshSumThroughoutHalfABotMatch)
{
#ifdef NDEBUG
    GTEST_SKIP() << "only a build with assertions sums the kept parts afresh";
#endif
    // The match of Support/BotMatchChecksums/Seed11.txt.
    HeadlessMatch match(HeadlessMatch::BotSeats(ShippedHeroNames()), 11, "Highmoor_Skirmish");
    match.SetWholeChecksumInterval(BotMatchChecksums::kLineInterval);
    const int32_t staleBefore = KeptChecksum::StaleCount();
    int32_t firstStaleTick = -1;
    int32_t checksums = 0;
    {
        OutputCapture capture;
        const bool ran = match.RunHost(kCheckedTicks, [&](HeadlessMatch& running, int32_t tick) {
            if (tick % kCheckedTickInterval == 0)
            {
                running.Host().CalculateChecksum(WorldChecksumParams::Whole());
                ++checksums;
            }
            if (firstStaleTick == -1 && KeptChecksum::StaleCount() != staleBefore)
                firstStaleTick = tick;
        });
        EXPECT_TRUE(ran);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                       << testing::PrintToString(capture.Errors());
    }
    EXPECT_EQ(checksums, kCheckedTicks / kCheckedTickInterval);
    EXPECT_EQ(firstStaleTick, -1) << "a kept sum was stale at tick " << firstStaleTick << " ("
                                  << KeptChecksum::StaleCount() - staleBefore << " stale sums in the match)";
    EXPECT_EQ(BotMatchChecksums::Compare("Seed11.txt", match.HostChecksums(), false), "");
}
