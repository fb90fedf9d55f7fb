/*
 * Checks when the keyboard hook, the keyboard grab and the X accessibility shortcuts are switched
 * as the application becomes active or inactive and as the two settings change. The tests change a
 * setting through SetAndNotify, drive the object with OnActivateApp and then read back the state
 * it reports. There is no window behind it, so the grab is checked as a request. The accessibility
 * part works on a fake whose state the test owns, which lets the test look at it after the object
 * is gone.
 */
#include "CorePlatform/Sdl/SdlSpecialKeys.h"

#include "Core/Utility/SettingGroup.h"
#include "Support/FakeAccessXControls.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSettingSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The notification makes the object react to the new value at once; without it, a change made
// while active would wait for a later activation.
void SetAndNotify(Setting<bool>& setting, bool value)
{
    setting.SetValue(value);
    setting.NotifyChanged(false);
}

class SdlSpecialKeysTest : public testing::Test
{
protected:
    OutputCapture capture;
    SdlSpecialKeys keys{nullptr};
};

TEST_F(SdlSpecialKeysTest, TwoSettingsOfTheUserInputGroup)
{
    ScopedSettingSystem settings;
    keys.RegisterSettings();
    SettingGroup* group = settings->FindGroup("User-Input");
    ASSERT_NE(nullptr, group);
    ASSERT_EQ(2, group->SettingCount());
    EXPECT_STREQ("shouldDisableHandicapKeys", group->GetSetting(0)->GetName());
    EXPECT_STREQ("shouldDisableWindowsKey", group->GetSetting(1)->GetName());
    // The other tests build on these defaults: the accessibility shortcuts are switched off
    // without touching a setting, while the hook needs its setting turned on first.
    EXPECT_TRUE(keys.ShouldDisableHandicapKeys().GetDefaultValue());
    EXPECT_FALSE(keys.ShouldDisableWindowsKey().GetDefaultValue());
    keys.UnregisterSettings();
    EXPECT_EQ(0, group->SettingCount());
}

TEST_F(SdlSpecialKeysTest, TheKeyHookIsInstalledOnlyWhileActiveAndAskedFor)
{
    EXPECT_FALSE(keys.OnActivateApp(true));
    EXPECT_FALSE(keys.IsKeyHookInstalled());
    EXPECT_FALSE(keys.OnActivateApp(false));

    SetAndNotify(keys.ShouldDisableWindowsKey(), true);
    // Turning the setting on while inactive installs nothing yet; the activation that follows
    // does.
    EXPECT_FALSE(keys.IsKeyHookInstalled());
    EXPECT_FALSE(keys.OnActivateApp(true));
    EXPECT_TRUE(keys.IsKeyHookInstalled());
    EXPECT_TRUE(keys.IsKeyboardGrabRequested());
    EXPECT_FALSE(keys.OnActivateApp(false));
    EXPECT_FALSE(keys.IsKeyHookInstalled());
    EXPECT_FALSE(keys.IsKeyboardGrabRequested());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SdlSpecialKeysTest, SwitchingTheSettingOffLetsTheKeyThroughAtOnce)
{
    SetAndNotify(keys.ShouldDisableWindowsKey(), true);
    keys.OnActivateApp(true);
    SetAndNotify(keys.ShouldDisableWindowsKey(), false);
    EXPECT_FALSE(keys.IsKeyboardGrabRequested());
    // The hook itself stays until the next deactivation.
    EXPECT_TRUE(keys.IsKeyHookInstalled());
    // Turning the setting on again brings the grab back without a new activation, because the hook
    // was still in place.
    SetAndNotify(keys.ShouldDisableWindowsKey(), true);
    EXPECT_TRUE(keys.IsKeyboardGrabRequested());
    keys.OnActivateApp(false);
    EXPECT_FALSE(keys.IsKeyHookInstalled());
}

TEST_F(SdlSpecialKeysTest, ShutdownWhileActiveRemovesTheHook)
{
    {
        SdlSpecialKeys active(nullptr);
        SetAndNotify(active.ShouldDisableWindowsKey(), true);
        active.OnActivateApp(true);
        ASSERT_TRUE(active.IsKeyHookInstalled());
    }
    // Read after the inner scope has ended, so it covers the destructor, which runs here without a
    // deactivation before it.
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(SdlSpecialKeysTest, TheAccessibilityShortcutsAreOffOnlyWhileActiveAndAskedFor)
{
    // Declared outside the inner scope so that the restored value can be read after the destructor
    // has run.
    FakeAccessXState state;
    state.enabled = AccessXControls::kAccessXKeys;
    {
        SdlSpecialKeys withControls(nullptr, FakeAccessXControls::Over(state));
        withControls.OnActivateApp(true);
        EXPECT_EQ(state.enabled, 0u);
        EXPECT_EQ(withControls.DisabledAccessXControls(), AccessXControls::kAccessXKeys);
        withControls.OnActivateApp(false);
        EXPECT_EQ(state.enabled, AccessXControls::kAccessXKeys);

        // Changed while inactive, with the shortcuts already restored, so the next activation must
        // leave them alone.
        SetAndNotify(withControls.ShouldDisableHandicapKeys(), false);
        withControls.OnActivateApp(true);
        EXPECT_EQ(state.enabled, AccessXControls::kAccessXKeys);
        withControls.OnActivateApp(false);

        // Shutdown while active puts them back.
        SetAndNotify(withControls.ShouldDisableHandicapKeys(), true);
        withControls.OnActivateApp(true);
        EXPECT_EQ(state.enabled, 0u);
    }
    EXPECT_EQ(state.enabled, AccessXControls::kAccessXKeys);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SdlSpecialKeysTest, WithoutTheKeyboardExtensionTheLogSaysSoOnce)
{
    SdlSpecialKeys withoutControls(nullptr, nullptr);
    withoutControls.OnActivateApp(true);
    withoutControls.OnActivateApp(false);
    withoutControls.OnActivateApp(true);
    // Two activations but one message: the missing extension is reported the first time only.
    ASSERT_EQ(capture.Prints().size(), 1u);
    EXPECT_EQ(capture.Prints()[0].rfind("shouldDisableHandicapKeys has no effect: the ", 0), 0u);
    EXPECT_TRUE(capture.IsClean());
}
}
