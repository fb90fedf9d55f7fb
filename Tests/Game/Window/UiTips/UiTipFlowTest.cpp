/*
 * Checks a first-in, first-out queue of UI tips through its QueueTip, PopNext, IsQueued and Count
 * calls. One table-driven test feeds each case to a fresh queue and compares the popped tips and
 * the printed overflow warnings with what the case expects. A second test keeps one queue alive
 * across several fills, because the overflow warning is remembered for the life of the queue. Each
 * test also requires the output capture to hold no other reports at its end.
 */
#include "Game/Window/UiTips/UiTipFlow.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Printed text up to the name of the refused tip, which follows directly after the last space.
constexpr const char* kFlowOverflowWarning = "*** WARNING : UiTipFlow::QueueTip has run out of space : ";

UiTipType TipAt(int32_t value)
{
    return static_cast<UiTipType>(value);
}

// The tips with values 0 to count - 1. A count above kCapacity gives distinct tips that cannot all
// fit.
std::vector<UiTipType> FirstTips(int32_t count)
{
    std::vector<UiTipType> tips;
    for (int32_t i = 0; i < count; ++i)
        tips.push_back(TipAt(i));
    return tips;
}

struct FlowCase
{
    const char* name;
    // Pushed in this order into an empty queue, repeats included.
    std::vector<UiTipType> queued;
    // What PopNext gives until the queue is empty, then once more.
    std::vector<UiTipType> popped;
    std::vector<std::string> warnings;
};

// The names of the tips that were refused with a warning, in the order printed. Lines without the
// prefix are left out.
std::vector<std::string> OverflowWarnings(const OutputCapture& output)
{
    std::vector<std::string> warnings;
    for (const std::string& line : output.PrintedLines())
    {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        if (line.rfind(kFlowOverflowWarning, 0) == 0)
            warnings.push_back(line.substr(std::string(kFlowOverflowWarning).size()));
    }
    return warnings;
}

// Takes its list by value, so the caller's list stays as it was. Invalid is what PopNext gives for
// an empty queue.
std::vector<UiTipType> WithInvalid(std::vector<UiTipType> tips)
{
    tips.push_back(UiTipType::Invalid);
    return tips;
}
} // namespace

TEST(UiTipFlowTest, TipsComeOutInTheOrderTheyWentInOnceEachAndAtMostTwentyWaiting)
{
    const std::vector<UiTipType> twenty = FirstTips(UiTipFlow::kCapacity);
    const std::vector<UiTipType> twentyThree = FirstTips(UiTipFlow::kCapacity + 3);
    const std::vector<FlowCase> cases = {
        {"nothing queued", {}, {UiTipType::Invalid}, {}},
        {"pop order",
         {UiTipType::HudRecall, UiTipType::FrontEndTopBarPlayButton, UiTipType::HudOpenShopButton},
         WithInvalid({UiTipType::HudRecall, UiTipType::FrontEndTopBarPlayButton, UiTipType::HudOpenShopButton}),
         {}},
        {"the same tip twice",
         {UiTipType::HudRecall, UiTipType::HudNightIndicator, UiTipType::HudRecall},
         WithInvalid({UiTipType::HudRecall, UiTipType::HudNightIndicator}),
         {}},
        {"twenty fit", twenty, WithInvalid(twenty), {}},
        // Only the first overflow of the run is told.
        {"twenty-three keep the first twenty, one warning",
         twentyThree,
         WithInvalid(twenty),
         {ToString(TipAt(UiTipFlow::kCapacity))}},
    };
    for (const FlowCase& flowCase : cases)
    {
        SCOPED_TRACE(flowCase.name);
        OutputCapture output;
        // A new queue for each case, or the once-only warning of one case would silence the next.
        UiTipFlow flow;
        for (UiTipType tip : flowCase.queued)
            flow.QueueTip(tip);
        std::vector<UiTipType> popped;
        // Pops as often as the case lists results. The last of these is Invalid, which shows that
        // nothing more was waiting.
        for (size_t i = 0; i < flowCase.popped.size(); ++i)
            popped.push_back(flow.PopNext());
        EXPECT_EQ(popped, flowCase.popped);
        EXPECT_EQ(OverflowWarnings(output), flowCase.warnings);
        EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
    }
}

TEST(UiTipFlowTest, ATipTakenOutMayBeQueuedAgainAndAFullQueueWarnsOnlyOnceInItsLife)
{
    OutputCapture output;
    UiTipFlow flow;
    flow.QueueTip(UiTipType::HudRecall);
    EXPECT_EQ(flow.PopNext(), UiTipType::HudRecall);
    flow.QueueTip(UiTipType::HudRecall);
    EXPECT_TRUE(flow.IsQueued(UiTipType::HudRecall));
    EXPECT_EQ(flow.PopNext(), UiTipType::HudRecall);

    // The bound is inclusive: kCapacity + 1 tips go in, so the tip with value kCapacity finds no
    // place and causes the single warning.
    for (int32_t i = 0; i <= UiTipFlow::kCapacity; ++i)
        flow.QueueTip(TipAt(i));
    // Room again, then full again: the second overflow is silent.
    EXPECT_EQ(flow.PopNext(), TipAt(0));
    // The pop freed one place. This tip takes it, and the next one is refused.
    flow.QueueTip(TipAt(UiTipFlow::kCapacity + 1));
    flow.QueueTip(TipAt(UiTipFlow::kCapacity + 2));
    EXPECT_EQ(flow.Count(), UiTipFlow::kCapacity);
    EXPECT_TRUE(flow.IsQueued(TipAt(UiTipFlow::kCapacity + 1)));
    EXPECT_FALSE(flow.IsQueued(TipAt(UiTipFlow::kCapacity + 2)));
    EXPECT_EQ(OverflowWarnings(output), std::vector<std::string>{ToString(TipAt(UiTipFlow::kCapacity))});
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}
