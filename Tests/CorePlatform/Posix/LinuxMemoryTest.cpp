/*
 * Checks how LinuxMemory turns the text of a process status listing into byte counts, then reads
 * the live process through the heap getters and pins the lines of the heap report.
 */
#include "CorePlatform/Posix/LinuxMemory.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LinuxMemoryTest, StatusFiguresAreReadInKilobytes)
{
    const char* status = "Name:\tKestuTests\n"
                         "VmPeak:\t  123456 kB\n"
                         "VmHWM:\t    2048 kB\n"
                         "VmRSS:\t    1500 kB\n"
                         "VmRSSX:\t 9 kB\n"
                         "Bad:\t  -5 kB\n"
                         "Empty:\n"
                         "Threads:\t4";
    struct Case
    {
        const char* key;
        uint64_t bytes;
    };
    // A key must match the whole name: VmRS finds nothing although VmRSS begins with it, and VmRSS
    // gives 1500 * 1024 = 1536000, not the 9 kB of VmRSSX. The unit is not needed: Threads has
    // none and still turns 4 into 4096.
    const Case cases[] = {
        {"VmRSS", 1500u * 1024u},
        {"VmHWM", 2048u * 1024u},
        {"VmPeak", 123456ull * 1024u},
        {"Threads", 4u * 1024u},
        {"VmRS", 0},
        {"Bad", 0},
        {"Empty", 0},
        {"VmSwap", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, LinuxMemory::ParseStatusBytes(status, c.key)) << c.key;
    EXPECT_EQ(0u, LinuxMemory::ParseStatusBytes("", "VmRSS"));
}

TEST(LinuxMemoryTest, TheProcessHasAResidentSizeBelowItsPeak)
{
    LinuxMemory memory;
    const uint64_t size = memory.GetHeapSize();
    // Read after the size, so growth between the two calls cannot put the peak below it.
    const uint64_t peak = memory.GetHeapPeakSize();
    EXPECT_GT(size, 0u);
    EXPECT_GE(peak, size);
    EXPECT_EQ(0u, memory.GetHeapBlockCount());
    EXPECT_EQ(0u, memory.GetHeapTotalAllocated());
}

TEST(LinuxMemoryTest, TheHeapReportSaysThereIsNoTracking)
{
    OutputCapture capture;
    LinuxMemory memory;
    memory.LogDebugHeapReport();
    EXPECT_EQ((std::vector<std::string>{"\n", "#define compileInDebugHeapTracking not found.\n", "\n"}),
              capture.Prints());
}
