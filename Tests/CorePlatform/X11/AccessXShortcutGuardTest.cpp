/*
 * Checks the guard that switches the keyboard's accessibility shortcuts off for a while and puts
 * them back. ControlsToDisable decides from the enabled bits alone what may go; Disable applies
 * that to the controls and remembers what it took, and Restore or the destructor returns just
 * that. A fake counts reads and writes and can be told to fail.
 */
#include "CorePlatform/X11/AccessXShortcutGuard.h"

#include "Support/FakeAccessXControls.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr uint32_t kShortcuts = AccessXControls::kAccessXKeys;
constexpr uint32_t kSticky = AccessXControls::kStickyKeys;
constexpr uint32_t kSlow = AccessXControls::kSlowKeys;
constexpr uint32_t kBounce = AccessXControls::kBounceKeys;
}

TEST(AccessXShortcutGuardTest, TheShortcutsGoOnlyWhileNoFeatureTheyServeIsOn)
{
    // Sticky and slow keys are features that the shortcuts serve, so either one keeps them on;
    // bounce keys do not. Without the shortcuts bit there is nothing to take, hence 0 in the last
    // two cases.
    const struct
    {
        uint32_t enabled;
        uint32_t disabled;
    } cases[] = {
        {kShortcuts, kShortcuts},  {kShortcuts | kBounce, kShortcuts},
        {kShortcuts | kSticky, 0}, {kShortcuts | kSlow, 0},
        {kSticky | kSlow, 0},      {0, 0},
    };
    for (const auto& item : cases)
        EXPECT_EQ(AccessXShortcutGuard::ControlsToDisable(item.enabled), item.disabled) << item.enabled;
}

TEST(AccessXShortcutGuardTest, RestorePutsBackWhatDisableTookAndNothingElse)
{
    OutputCapture capture;
    FakeAccessXState state;
    state.enabled = kShortcuts | kBounce;
    AccessXShortcutGuard guard(FakeAccessXControls::Over(state));
    guard.Disable();
    EXPECT_EQ(state.enabled, kBounce);
    EXPECT_EQ(guard.DisabledControls(), kShortcuts);
    // Switched off already: a second activation reads nothing.
    guard.Disable();
    EXPECT_EQ(state.readCount, 1);

    // The user switched bounce keys off meanwhile: that stays.
    state.enabled = 0;
    guard.Restore();
    // Only the bit that Disable took comes back. Writing back the whole earlier value would have
    // switched bounce keys on again.
    EXPECT_EQ(state.enabled, kShortcuts);
    EXPECT_EQ(guard.DisabledControls(), 0u);
    guard.Restore();
    // One write for the first Disable and one for the first Restore; the repeated calls write
    // nothing.
    EXPECT_EQ(state.setCount, 2);
    EXPECT_TRUE(capture.IsClean());
}

TEST(AccessXShortcutGuardTest, DestructionRestores)
{
    FakeAccessXState state;
    state.enabled = kShortcuts;
    {
        AccessXShortcutGuard guard(FakeAccessXControls::Over(state));
        guard.Disable();
        EXPECT_EQ(state.enabled, 0u);
    }
    EXPECT_EQ(state.enabled, kShortcuts);
}

TEST(AccessXShortcutGuardTest, ControlsThatFailAreLoggedAndLeftAlone)
{
    OutputCapture capture;
    FakeAccessXState state;
    state.enabled = kShortcuts;
    AccessXShortcutGuard guard(FakeAccessXControls::Over(state));
    // First the read fails, then the read works and the write fails, so each of the two messages
    // is reached in turn.
    state.failsToRead = true;
    guard.Disable();
    state.failsToRead = false;
    state.failsToSet = true;
    guard.Disable();
    // A failed write must not be remembered as taken, or a later Restore would set bits that the
    // guard never cleared.
    EXPECT_EQ(guard.DisabledControls(), 0u);
    EXPECT_EQ(state.enabled, kShortcuts);
    EXPECT_EQ(capture.Prints(),
              (std::vector<std::string>{"The keyboard's accessibility controls could not be read\n",
                                        "The keyboard's accessibility shortcuts could not be switched off\n"}));

    // Without controls there is nothing to do.
    AccessXShortcutGuard none(nullptr);
    EXPECT_FALSE(none.HasControls());
    none.Disable();
    none.Restore();
    EXPECT_EQ(capture.Prints().size(), 2u);
    EXPECT_TRUE(capture.IsClean());
}
