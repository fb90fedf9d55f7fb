// The debug tools' HUD test state: 0 from the start, every change raises one game signal with the
// previous and the new value, and setting the value it has raises nothing.
#include "Game/Debug/DebugHudTestState.h"

#include "Game/Core/GameSignal.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(DebugHudTestStateTest, EachChangeRaisesTheSignalWithThePreviousAndTheNewValue)
{
    OutputCapture capture;
    RecordingGameSlots slots;
    DebugHudTestState state("Debug");
    EXPECT_EQ(state.Get(), DebugHudTestState::kNone);
    EXPECT_STREQ(state.state.GetName(), "hudTestState");
    state.Set(DebugHudTestState::kGameOverWindow);
    state.Set(DebugHudTestState::kGameOverWindow);
    state.Set(DebugHudTestState::kAbilityUseBar);
    state.Set(DebugHudTestState::kNone);
    std::vector<std::pair<int32_t, int32_t>> changes;
    for (const GameSignal& signal : slots.signals)
    {
        ASSERT_EQ(signal.Type(), GameSignalType::DebugHudTestStateChanged);
        changes.emplace_back(signal.previousValue, signal.value);
    }
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {3, 4}, {4, 0}}));
    EXPECT_TRUE(capture.Asserts().empty());
}
