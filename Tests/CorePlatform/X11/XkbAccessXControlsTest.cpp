// Runs only where an X server is reachable; it switches the shortcuts control and
// puts it back as it was.
#include "CorePlatform/X11/XkbAccessXControls.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(XkbAccessXControlsTest, TheShortcutsControlIsSwitchedOnTheServer)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0')
        GTEST_SKIP() << "no X server";
    OutputCapture capture;
    std::unique_ptr<AccessXControls> controls = XkbAccessXControls::Open();
    // A null result means that the extension is not available, which skips the test instead of
    // failing it.
    if (controls == nullptr)
        GTEST_SKIP() << "no X keyboard extension";
    uint32_t before = 0;
    ASSERT_TRUE(controls->GetEnabledControls(before));
    // The opposite state of the one bit: 0 if the shortcuts were on, the bit itself if they were
    // off.
    const uint32_t flipped = (before & AccessXControls::kAccessXKeys) ^ AccessXControls::kAccessXKeys;
    ASSERT_TRUE(controls->SetEnabledControls(AccessXControls::kAccessXKeys, flipped));
    uint32_t after = 0;
    EXPECT_TRUE(controls->GetEnabledControls(after));
    // Puts the server back before the values are compared. The first argument picks the bits to
    // change, so passing all of before touches only the shortcuts.
    EXPECT_TRUE(controls->SetEnabledControls(AccessXControls::kAccessXKeys, before));
    EXPECT_EQ(after & AccessXControls::kAccessXKeys, flipped);
    EXPECT_EQ(after & ~AccessXControls::kAccessXKeys, before & ~AccessXControls::kAccessXKeys);
    EXPECT_TRUE(capture.IsClean());
}
