// The confirmation of a new display mode: opened by the graphics page once the render device took
// the mode, it counts whole seconds down on the program clock; Yes and Enter (never while Alt is
// held) keep the mode as saved, No, Escape and the end of the time limit bring the saved mode back,
// and every answer clears the page's pending change and closes the dialog.
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Window/Options/OptionsDialogSaveVideoSettingsDialog.h"
#include "Support/OptionsPagesBed.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class OptionsVideoConfirmationTest : public testing::Test
{
protected:
    OptionsDialogGraphicsPanel& Graphics() { return bed.dialog.GetGraphicsPanel(); }
    OptionsDialogSaveVideoSettingsDialog& Confirmation() { return bed.confirmation; }
    Setting<int32_t>& WindowType() { return bed.renderDevice.GetSettings().windowType; }
    // The device in a window, as saved, and the page showing it.
    void StartWindowed()
    {
        WindowType().SetValue(static_cast<int32_t>(RenderDeviceWindowType::Normal));
        WindowType().MarkSaved();
        Graphics().SyncFromSettings();
    }
    // Borderless chosen and applied: the dialog asks.
    void ApplyBorderless()
    {
        EnumWithStringIdComboBox& combo = Graphics().GetWindowTypeComboBox();
        combo.Popup().SelectIndex(
            combo.Popup().FindItemIndex(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen)));
        ASSERT_TRUE(Graphics().HasPendingVideoChanges());
        const size_t before = bed.renderDevice.requests.size();
        Graphics().GetApplyVideoButton().PressButton(ButtonPressType::Left);
        ASSERT_EQ(before + 1, bed.renderDevice.requests.size());
        ASSERT_TRUE(Confirmation().IsVisible());
        ASSERT_EQ(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen), WindowType().GetValue());
    }
    bool PressKey(KeyboardKey key, InputModifiers modifiers)
    {
        WindowKeyEvent event;
        event.modifiers = modifiers;
        event.keyEvent.key = key;
        event.keyEvent.isDown = true;
        return Confirmation().OnKeyPressedAnywhere(event);
    }
    void ExpectKept()
    {
        EXPECT_FALSE(Confirmation().IsVisible());
        EXPECT_FALSE(Graphics().HasPendingVideoChanges());
        EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen), WindowType().GetValue());
        EXPECT_FALSE(WindowType().IsChanged());
    }
    void ExpectReverted()
    {
        EXPECT_FALSE(Confirmation().IsVisible());
        EXPECT_FALSE(Graphics().HasPendingVideoChanges());
        EXPECT_EQ(WindowType().GetSavedValue(), WindowType().GetValue());
        // The saved mode went back to the device.
        EXPECT_EQ(WindowType().GetSavedValue(), bed.renderDevice.requests.back().windowType);
    }

    ScopedTestClock clock;
    OptionsPagesBed bed;
};

TEST_F(OptionsVideoConfirmationTest, YesKeepsTheModeAndNoBringsTheSavedOneBack)
{
    // The saved mode is the one before the change.
    StartWindowed();
    ApplyBorderless();
    Confirmation().GetYesButton().PressButton(ButtonPressType::Left);
    ExpectKept();

    StartWindowed();
    ApplyBorderless();
    Confirmation().GetNoButton().PressButton(ButtonPressType::Left);
    ExpectReverted();
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::Normal), WindowType().GetValue());
    bed.ExpectClean();
}

TEST_F(OptionsVideoConfirmationTest, EnterAcceptsUnlessAltIsHeldAndEscapeReverts)
{
    struct Case
    {
        InputModifiers::Value modifiers;
        bool accepts;
    };
    const Case cases[] = {
        {InputModifiers::None, true},      {InputModifiers::Ctrl, true},          {InputModifiers::Shift, true},
        {InputModifiers::CtrlShift, true}, {InputModifiers::Alt, false},          {InputModifiers::ShiftAlt, false},
        {InputModifiers::CtrlAlt, false},  {InputModifiers::CtrlShiftAlt, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int32_t>(c.modifiers));
        StartWindowed();
        ApplyBorderless();
        EXPECT_EQ(c.accepts, PressKey(KeyboardKey::Enter, c.modifiers));
        if (c.accepts)
        {
            ExpectKept();
            continue;
        }
        EXPECT_TRUE(Confirmation().IsVisible());
        // Escape, with any modifiers, reverts.
        EXPECT_TRUE(PressKey(KeyboardKey::Escape, c.modifiers));
        ExpectReverted();
    }
    // Any other key is not the dialog's.
    StartWindowed();
    ApplyBorderless();
    EXPECT_FALSE(PressKey(KeyboardKey::Space, InputModifiers::None));
    EXPECT_TRUE(Confirmation().IsVisible());
    bed.ExpectClean();
}

TEST_F(OptionsVideoConfirmationTest, TheDeadlineCountsWholeSecondsDownAndRevertsByItself)
{
    StartWindowed();
    const float limit = Confirmation().GetSaveVideoSettingsDialogDef().timeLimitForConfirmation;
    ASSERT_GT(limit, 1.0f);
    ApplyBorderless();
    EXPECT_FLOAT_EQ(limit, Confirmation().TimeRemaining());
    char text[256] = {};
    Confirmation().GetTimeRemainingLabel().GetText(text, sizeof(text));
    EXPECT_NE(std::string::npos, std::string(text).find(std::to_string(static_cast<int32_t>(limit)))) << text;

    clock.Advance(static_cast<uint32_t>(limit * 1000.0f) - 1500);
    bed.screen.Render();
    EXPECT_TRUE(Confirmation().IsVisible());
    Confirmation().GetTimeRemainingLabel().GetText(text, sizeof(text));
    EXPECT_NE(std::string::npos, std::string(text).find("2")) << text;

    clock.Advance(1500);
    bed.screen.Render();
    ExpectReverted();
    EXPECT_EQ(0.0f, Confirmation().TimeRemaining());
    bed.ExpectClean();
}
} // namespace
