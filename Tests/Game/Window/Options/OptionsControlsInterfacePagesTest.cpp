// The options dialog's controls and interface pages over the shipped definition: the controls'
// switches on their settings, quick casting in the input preferences, the strafe speed and the HUD
// scales stored when a drag ends, restore-defaults, the interface's combo boxes with their texts, a
// cleared combo box and a stored value outside its enumeration leaving the setting as it is, and
// the page following the settings it listens to and not the two it does not.
#include "Core/Window/ListBoxItem.h"
#include "Game/Window/Options/OptionsDialogControlsPanel.h"
#include "Game/Window/Options/OptionsDialogInterfacePanel.h"
#include "Support/OptionsPagesBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The inner slider moved to percent of its track, as a drag moves it, and the drag's end.
void DragTo(ScreenSlider& slider, int32_t percent)
{
    // Only the shown value moves with this call. The setting keeps its old value until EndDrag,
    // which lets the tests look at the state in the middle of a drag.
    slider.InnerSlider().SetValue(percent, true);
}
void EndDrag(ScreenSlider& slider)
{
    // Calls the callback that the ScreenSlider put on its inner slider, in place of a mouse
    // release. It must follow DragTo, since it is the step that stores the value.
    slider.InnerSlider().ValueChangedCallback()->OnDragFinished(slider.InnerSlider());
}

// The bed is a member, and GoogleTest builds a new fixture for each test, so a setting changed in
// one test is back at its start in the next.
class OptionsControlsInterfacePagesTest : public testing::Test
{
protected:
    OptionsDialogControlsPanel& Controls() { return bed.dialog.GetControlsPanel(); }
    OptionsDialogInterfacePanel& Interface() { return bed.dialog.GetInterfacePanel(); }
    GameSettings& Settings() { return bed.gameSettings; }
    // Looks a combo box up by its name in the window definition. The ASSERT macros work only in
    // functions returning void, so the check is an EXPECT that names the missing box. Callers must
    // pass a name that the page has.
    EnumWithStringIdComboBox& Combo(const char* name)
    {
        EnumWithStringIdComboBox* combo = Interface().FindComboBox(name);
        EXPECT_NE(nullptr, combo) << name;
        return *combo;
    }
    // As with Combo, the name must be one the page's definition holds, because the result is
    // dereferenced at once.
    ScreenSlider& Slider(const char* name) { return *Interface().FindSlider(name); }

    OptionsPagesBed bed;
};

TEST_F(OptionsControlsInterfacePagesTest, TheControlsSwitchesAreBoundAndTheStrafeSpeedIsStoredWhenADragEnds)
{
    // The loop expects false after a single press, so a setting belongs in this table only if it
    // starts as true.
    const struct
    {
        BoolSettingToggleButton& button;
        Setting<bool>& setting;
    } bindings[] = {{Controls().GetAutoAttackButton(), Settings().enableAutoAttack},
                    {Controls().GetUnitFocusButton(), Settings().enableUnitFocusOnDoubleClick},
                    {Controls().GetMouseWheelZoomButton(), Settings().enableMouseWheelZoom},
                    {Controls().GetEdgeScrollingButton(), Settings().enableEdgeScrolling}};
    for (const auto& binding : bindings)
    {
        SCOPED_TRACE(binding.setting.GetName());
        // The binding is compared by address, since the four settings share one value and could
        // not be told apart by it.
        EXPECT_EQ(&binding.setting, binding.button.GetSetting());
        binding.button.PressButton(ButtonPressType::Left);
        EXPECT_FALSE(binding.setting.GetValue());
    }

    // The default 0.1 over a slider whose maximum is 1.
    ScreenSlider& slider = Controls().GetStrafeSpeedSlider();
    // The numbers below rest on this maximum: 80 percent of a track that ends at 1 is the 0.8
    // stored at the end of the drag.
    ASSERT_FLOAT_EQ(1.0f, slider.GetDef().maxValue);
    EXPECT_FLOAT_EQ(0.1f, slider.Value());
    DragTo(slider, 80);
    // Still the default in the middle of the drag, so the camera's speed does not change with each
    // step of the slider.
    EXPECT_FLOAT_EQ(0.1f, Settings().cameraStrafeSpeed.GetValue());
    EndDrag(slider);
    EXPECT_FLOAT_EQ(0.8f, Settings().cameraStrafeSpeed.GetValue());

    // Changed elsewhere: the slider follows.
    Settings().cameraStrafeSpeed.SetValue(0.3f);
    // The other direction: the setting is written first and its listeners are told, with no drag
    // involved.
    Settings().cameraStrafeSpeed.NotifyChanged(false);
    EXPECT_FLOAT_EQ(0.3f, slider.Value());
    bed.ExpectClean();
}

TEST_F(OptionsControlsInterfacePagesTest, QuickCastingIsAnInputPreferenceAndRestoreTurnsItOff)
{
    // Quick casting is kept in the inputs' preferences and not in GameSettings, so restoring this
    // page has two stores to reset.
    GameInputPreferences& preferences = bed.inputs.GetPreferences();
    // Read rather than assumed, so that the test holds for either starting value.
    const bool before = preferences.ShouldQuickCastOnKeyUp();
    Controls().GetQuickCastButton().PressButton(ButtonPressType::Left);
    EXPECT_NE(before, preferences.ShouldQuickCastOnKeyUp());
    EXPECT_EQ(preferences.ShouldQuickCastOnKeyUp(), Controls().GetQuickCastButton().IsActive());
    // Set to true whatever the press left behind, so that the restore has something to turn off.
    preferences.SetShouldQuickCastOnKeyUp(true);

    // This and the strafe speed are moved off their defaults, for otherwise a restore that did
    // nothing would pass.
    Settings().enableEdgeScrolling.SetValue(false);
    Settings().cameraStrafeSpeed.SetValue(0.7f);
    bed.dialog.ShowPage(OptionsDialogPage::Controls);
    bed.dialog.GetRestoreDefaultsButton().PressButton(ButtonPressType::Left);
    EXPECT_FALSE(preferences.ShouldQuickCastOnKeyUp());
    EXPECT_TRUE(Settings().enableEdgeScrolling.GetValue());
    EXPECT_FLOAT_EQ(Settings().cameraStrafeSpeed.GetDefaultValue(), Settings().cameraStrafeSpeed.GetValue());
    // The slider is checked beside the setting, because a restored value that the page failed to
    // show would leave the two apart.
    EXPECT_FLOAT_EQ(Settings().cameraStrafeSpeed.GetDefaultValue(), Controls().GetStrafeSpeedSlider().Value());
    bed.ExpectClean();
}

TEST_F(OptionsControlsInterfacePagesTest, TheInterfaceCombosOfferTheirEnumerationsWithTextsAndWriteAtOnce)
{
    // Each row holds a combo box, the size of its enumeration and the setting it writes. The
    // settings are plain integers, so a stored value is meaningful only from 0 to count - 1.
    const struct
    {
        const char* name;
        int32_t count;
        Setting<int32_t>& setting;
    } combos[] = {
        {"heroStatusBarsComboBox", 4, Settings().heroStatusBarsDisplayBehaviour},
        {"minionStatusBarsComboBox", 4, Settings().minionStatusBarsDisplayBehaviour},
        {"waveStatusBarsComboBox", 4, Settings().waveStatusBarsDisplayBehaviour},
        {"creepStatusBarsComboBox", 4, Settings().creepStatusBarsDisplayBehaviour},
        {"structureStatusBarsComboBox", 4, Settings().structureStatusBarsDisplayBehaviour},
        {"topBarRenderBehaviourComboBox", 3, Settings().topBarRenderBehaviour},
        {"damageFloatingTextComboBox", 7, Settings().damageFloatingTextDisplayBehaviour},
        {"healFloatingTextComboBox", 7, Settings().healFloatingTextDisplayBehaviour},
        {"abilityResourceGainFloatingTextComboBox", 7, Settings().abilityResourceGainFloatingTextDisplayBehaviour},
        {"specialFloatingTextComboBox", 7, Settings().specialFloatingTextDisplayBehaviour},
        {"playerGainsFloatingTextComboBox", 4, Settings().playerIncreasesFloatingTextDisplayBehaviour},
    };
    for (const auto& c : combos)
    {
        SCOPED_TRACE(c.name);
        EnumWithStringIdComboBox& combo = Combo(c.name);
        ASSERT_EQ(c.count, combo.Popup().ItemCount());
        // Its list lies over the page's rows.
        EXPECT_EQ(&Interface(), combo.Popup().Parent());
        for (int32_t i = 0; i < c.count; ++i)
        {
            // A record made by hand with only its data filled in, which is enough for GetItemText
            // to find the text.
            ComboBoxItemRenderRecord record;
            record.data = combo.Popup().ItemAt(i)->data;
            // Item data equals the item's index, which is why an index can be compared with a
            // stored value further down.
            EXPECT_EQ(i, record.data);
            EXPECT_STRNE("", combo.GetItemText(record)) << i;
        }
        // Checked before anything is selected, so it shows that the box took its first selection
        // from the setting.
        EXPECT_EQ(c.setting.GetValue(), combo.Popup().SelectedItemData());
        // The last item is the edge of the range: index 3 for a box of four, 6 for a box of seven.
        combo.Popup().SelectIndex(c.count - 1);
        // No apply and no closing of the dialog comes in between, so the selection itself does the
        // writing.
        EXPECT_EQ(c.count - 1, c.setting.GetValue());
        EXPECT_TRUE(c.setting.IsChanged());
    }
    bed.ExpectClean();
}

TEST_F(OptionsControlsInterfacePagesTest, NoSelectionWritesNothingAndAStoredValueOutsideShowsNone)
{
    EnumWithStringIdComboBox& combo = Combo("waveStatusBarsComboBox");
    Setting<int32_t>& setting = Settings().waveStatusBarsDisplayBehaviour;
    const int32_t before = setting.GetValue();
    // An index of -1 clears the selection. It must not reach the setting as a value.
    combo.Popup().SelectIndex(-1);
    EXPECT_EQ(before, setting.GetValue());

    // As a settings file could hold it: no item is chosen, and the value stays until one is.
    setting.SetValue(9);
    // The four items carry 0 to 3, so 9 matches none of them. The notification makes the box look
    // for it and end up with no selection.
    setting.NotifyChanged(true);
    EXPECT_FALSE(combo.Popup().HasSelectedItem());
    // Showing no selection must not write back, or opening the page would change what the user's
    // file holds.
    EXPECT_EQ(9, setting.GetValue());
    // A real choice takes the setting from the unknown 9 to 1, so the box still works after having
    // shown nothing.
    combo.Popup().SelectIndex(1);
    EXPECT_EQ(1, setting.GetValue());
    bed.ExpectClean();
}

TEST_F(OptionsControlsInterfacePagesTest, AScaleOfOneShowsAsAHundredAndADragIsStoredWhenItEnds)
{
    ScreenSlider& slider = Slider("hudScaleSlider");
    // The setting is a factor and the slider shows percent, so the stored 1.0 appears as 100.
    EXPECT_FLOAT_EQ(100.0f, slider.Value());
    // The shipped track runs from 50 to 150: 30 percent of it is 80.
    ASSERT_FLOAT_EQ(50.0f, slider.GetDef().minValue);
    ASSERT_FLOAT_EQ(150.0f, slider.GetDef().maxValue);
    DragTo(slider, 30);
    EXPECT_FLOAT_EQ(80.0f, slider.Value());
    // The slider already shows 80, but the interface keeps its size until the drag ends.
    EXPECT_FLOAT_EQ(1.0f, Settings().hudScale.GetValue());
    EndDrag(slider);
    // Converted back on the way in: 80 divided by 100 is 0.8.
    EXPECT_FLOAT_EQ(0.8f, Settings().hudScale.GetValue());

    ScreenToggleBox& fps = *Interface().FindToggleBox("showFPSToggleBox");
    EXPECT_EQ(Settings().showFPS.GetValue(), fps.IsOn());
    fps.PressButton(ButtonPressType::Left);
    EXPECT_EQ(fps.IsOn(), Settings().showFPS.GetValue());
    bed.ExpectClean();
}

TEST_F(OptionsControlsInterfacePagesTest, ListenedSettingsReachTheirControlsAndTheTwoOthersWaitForTheNextSync)
{
    ScreenToggleBox& hotKey = *Interface().FindToggleBox("showAbilityButtonHotKeyToggleBox");
    ScreenToggleBox& desired = *Interface().FindToggleBox("showDesiredExpenditureToggleBox");
    ScreenSlider& infoCard = Slider("infoCardScaleSlider");

    // Negated rather than set to a fixed value, so the toggle box is certain to disagree with the
    // setting until the page is synchronised.
    Settings().showDesiredAbilityExpenditure.SetValue(!Settings().showDesiredAbilityExpenditure.GetValue());
    Settings().showDesiredAbilityExpenditure.NotifyChanged(false);
    Settings().infoCardScale.SetValue(1.2f);
    Settings().infoCardScale.NotifyChanged(false);
    // Even with the notification sent the box and the slider keep their old state, as the page
    // does not listen to these two settings.
    EXPECT_NE(Settings().showDesiredAbilityExpenditure.GetValue(), desired.IsOn());
    EXPECT_FLOAT_EQ(100.0f, infoCard.Value());

    // The new value is the opposite of what the toggle box shows, so the box has to move for the
    // check below to hold.
    Settings().showUseAbilityButtonHotKeyOverlay.SetValue(!hotKey.IsOn());
    Settings().showUseAbilityButtonHotKeyOverlay.NotifyChanged(false);
    EXPECT_EQ(Settings().showUseAbilityButtonHotKeyOverlay.GetValue(), hotKey.IsOn());
    // That resynchronisation showed the two others as well.
    EXPECT_EQ(Settings().showDesiredAbilityExpenditure.GetValue(), desired.IsOn());
    // 1.2 times 100. The notification came from another setting, so the page refreshes all three
    // controls when one that it listens to changes.
    EXPECT_FLOAT_EQ(120.0f, infoCard.Value());
    bed.ExpectClean();
}

TEST_F(OptionsControlsInterfacePagesTest, RestoreLeavesDesiredExpenditureAndTheCardScaleAlone)
{
    // Five settings are moved off their defaults. The first three must come back, while the last
    // two must keep what is written here.
    Settings().heroStatusBarsDisplayBehaviour.SetValue(2);
    Settings().hudScale.SetValue(1.3f);
    Settings().showFPS.SetValue(!Settings().showFPS.GetDefaultValue());
    Settings().showDesiredAbilityExpenditure.SetValue(!Settings().showDesiredAbilityExpenditure.GetDefaultValue());
    Settings().infoCardScale.SetValue(0.7f);
    bed.dialog.ShowPage(OptionsDialogPage::Interface);
    bed.dialog.GetRestoreDefaultsButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(0, Settings().heroStatusBarsDisplayBehaviour.GetValue());
    EXPECT_FLOAT_EQ(1.0f, Settings().hudScale.GetValue());
    EXPECT_EQ(Settings().showFPS.GetDefaultValue(), Settings().showFPS.GetValue());
    // It was set to the opposite of its default, so still differing from the default means that
    // the restore did not touch it.
    EXPECT_NE(Settings().showDesiredAbilityExpenditure.GetDefaultValue(),
              Settings().showDesiredAbilityExpenditure.GetValue());
    EXPECT_FLOAT_EQ(0.7f, Settings().infoCardScale.GetValue());
    // The box has followed the setting from 2 back to 0.
    EXPECT_EQ(0, Combo("heroStatusBarsComboBox").Popup().SelectedItemData());
    bed.ExpectClean();
}
} // namespace
