#include "Core/Utility/BoundedThread.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>

TEST(BoundedThreadTest, AThreadThatEndsIsJoinedAndOneThatDoesNotIsLetGoWithALogLine)
{
    OutputCapture capture;
    BoundedThread ending;
    std::atomic<int> runs{0};
    ASSERT_TRUE(ending.Start([&runs] { ++runs; }));
    EXPECT_TRUE(ending.JoinWithin("ending"));
    EXPECT_FALSE(ending.IsRunning());
    EXPECT_EQ(runs.load(), 1);
    // Nothing running: nothing to wait for.
    EXPECT_TRUE(ending.JoinWithin("ending"));

    // Blocked until the test lets it go, long after its bound: the gate is shared, so the thread
    // still has it when it ends after the wait gave up.
    auto gate = std::make_shared<std::promise<void>>();
    std::shared_future<void> opened = gate->get_future().share();
    BoundedThread stuck;
    ASSERT_TRUE(stuck.Start([opened] { opened.wait(); }));
    EXPECT_FALSE(stuck.JoinWithin("stuck", 20));
    EXPECT_FALSE(stuck.IsRunning());
    EXPECT_EQ(capture.PrintedLines().back(),
              "Warning: the thread stuck did not end within 20 ms of being told to; it is left to end with the "
              "program.");
    gate->set_value();
    // The object can start again at once.
    ASSERT_TRUE(stuck.Start([&runs] { ++runs; }));
    EXPECT_TRUE(stuck.JoinWithin("stuck"));
    EXPECT_EQ(runs.load(), 2);
    EXPECT_TRUE(capture.IsClean());
}
