/*
 * Lays out label and control pairs, binds four of the buttons to game settings and carries the
 * strafe speed between its setting and the slider. Setup starts the binding and the listening, and
 * Teardown ends both. A slider change goes through CommitSlider into the setting, whose
 * notification returns through OnSettingChanged to SyncSlider. Quick casting takes another path:
 * its button reads and flips the input preference directly, with no setting bound.
 */
#include "Game/Window/Options/OptionsDialogControlsPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Input/GameInputs.h"

OptionsDialogControlsPanel::OptionsDialogControlsPanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_, pageDef)
{
    quickCastButton.SetSimpleCard(GameInfoCardAnchorType::Top);
    quickCastButton.SetPressedCallback(&quickCastPressed);
    quickCastButton.SetActiveCallback(&quickCastOn);
    strafeSpeedSlider.SetHasLabel(false);
    strafeSpeedSlider.SetHasTextEntry(false);
    strafeSpeedSlider.SetValueChangedCallback(this);
    // One table gives each child its definition key, its window and its definition, so that no
    // control can be added to the page without being added to the definition too. The row order is
    // the order in which both receive them.
    const struct
    {
        const char* key;
        Window& window;
        Archivable& def;
    } children[] = {
        {"shouldQuickCastOnKeyUpLabel", quickCastLabel, quickCastLabel.GetDef()},
        {"shouldQuickCastOnKeyUpToggleButton", quickCastButton, quickCastButton.GetDef()},
        {"autoAttackLabel", autoAttackLabel, autoAttackLabel.GetDef()},
        {"autoAttackButton", autoAttackButton, autoAttackButton.GetToggleDef()},
        {"unitFocusOnDoubleClickLabel", unitFocusLabel, unitFocusLabel.GetDef()},
        {"unitFocusOnDoubleClickButton", unitFocusButton, unitFocusButton.GetToggleDef()},
        {"cameraHeaderLabel", cameraHeaderLabel, cameraHeaderLabel.GetDef()},
        {"mouseWheelZoomLabel", mouseWheelZoomLabel, mouseWheelZoomLabel.GetDef()},
        {"mouseWheelZoomButton", mouseWheelZoomButton, mouseWheelZoomButton.GetToggleDef()},
        {"edgeScrollingLabel", edgeScrollingLabel, edgeScrollingLabel.GetDef()},
        {"edgeScrollingButton", edgeScrollingButton, edgeScrollingButton.GetToggleDef()},
        {"cameraStrafeSpeedLabel", strafeSpeedLabel, strafeSpeedLabel.GetDef()},
        {"cameraStrafeSpeedSlider", strafeSpeedSlider, strafeSpeedSlider.GetDef()},
    };
    for (const auto& child : children)
    {
        pageDef.AddObject(child.key, child.def);
        AddChild(child.window);
    }
}

OptionsDialogControlsPanel::~OptionsDialogControlsPanel()
{
    // The children are members, so they leave the page, in reverse order of adding, before they
    // are destroyed.
    for (Window* child : {static_cast<Window*>(&strafeSpeedSlider), static_cast<Window*>(&strafeSpeedLabel),
                          static_cast<Window*>(&edgeScrollingButton), static_cast<Window*>(&edgeScrollingLabel),
                          static_cast<Window*>(&mouseWheelZoomButton), static_cast<Window*>(&mouseWheelZoomLabel),
                          static_cast<Window*>(&cameraHeaderLabel), static_cast<Window*>(&unitFocusButton),
                          static_cast<Window*>(&unitFocusLabel), static_cast<Window*>(&autoAttackButton),
                          static_cast<Window*>(&autoAttackLabel), static_cast<Window*>(&quickCastButton),
                          static_cast<Window*>(&quickCastLabel)})
        RemoveChild(*child);
    strafeSpeedSlider.SetValueChangedCallback(nullptr);
    quickCastButton.SetActiveCallback(nullptr);
}

void OptionsDialogControlsPanel::Setup()
{
    // Without settings nothing is bound and listenedStrafeSpeed stays null, which the slider
    // methods test before using it.
    if (g_gameSettings == nullptr)
        return;
    mouseWheelZoomButton.SetSetting(g_gameSettings->enableMouseWheelZoom);
    edgeScrollingButton.SetSetting(g_gameSettings->enableEdgeScrolling);
    autoAttackButton.SetSetting(g_gameSettings->enableAutoAttack);
    unitFocusButton.SetSetting(g_gameSettings->enableUnitFocusOnDoubleClick);
    // The setting's address is kept so that Teardown stops listening to this same object, whatever
    // g_gameSettings is by then.
    listenedStrafeSpeed = &g_gameSettings->cameraStrafeSpeed;
    listenedStrafeSpeed->AddChangedCallback(this);
    // Comes after the pointer is set, since SyncSlider does nothing without it.
    SyncSlider();
}

void OptionsDialogControlsPanel::Teardown()
{
    for (BoolSettingToggleButton* button :
         {&mouseWheelZoomButton, &edgeScrollingButton, &autoAttackButton, &unitFocusButton})
        button->ClearSetting();
    if (listenedStrafeSpeed != nullptr)
        listenedStrafeSpeed->RemoveChangedCallback(this);
    // Cleared so that a second Teardown removes nothing and a late slider event stores nothing.
    listenedStrafeSpeed = nullptr;
}

void OptionsDialogControlsPanel::RestoreDefaults()
{
    // Off whatever the preferences' own default, as the page always has.
    if (g_gameInputs != nullptr)
        g_gameInputs->GetPreferences().SetShouldQuickCastOnKeyUp(false);
    for (BoolSettingToggleButton* button :
         {&mouseWheelZoomButton, &edgeScrollingButton, &autoAttackButton, &unitFocusButton})
    {
        // A button has no setting before Setup or after Teardown, and is then left out.
        if (button->GetSetting() != nullptr)
            button->ResetSettingToDefault();
    }
    if (listenedStrafeSpeed != nullptr)
        listenedStrafeSpeed->ResetToDefault();
}

void OptionsDialogControlsPanel::SyncSlider()
{
    // The setting holds a fraction of the slider's range: a speed of 0.5 with a maxValue of 10
    // puts the slider at 5, and CommitSlider turns that 5 back into 0.5.
    if (listenedStrafeSpeed != nullptr)
        strafeSpeedSlider.SetValue(listenedStrafeSpeed->GetValue() * strafeSpeedSlider.GetDef().maxValue);
}

void OptionsDialogControlsPanel::OnSettingChanged(SettingBase& setting)
{
    if (ASSERT_AS(&setting == listenedStrafeSpeed, "false"))
        SyncSlider();
}

void OptionsDialogControlsPanel::OnValueChanged(ScreenSlider& slider, bool isDragging)
{
    // A drag is stored once it ends.
    if (!isDragging && ASSERT_AS(&slider == &strafeSpeedSlider, "false"))
        CommitSlider();
}

void OptionsDialogControlsPanel::OnDragFinished(ScreenSlider& slider)
{
    if (ASSERT_AS(&slider == &strafeSpeedSlider, "false"))
        CommitSlider();
}

void OptionsDialogControlsPanel::CommitSlider()
{
    if (listenedStrafeSpeed == nullptr)
        return;
    const float maximum = strafeSpeedSlider.GetDef().maxValue;
    // Written as a negated comparison so that a maximum that is not a number is turned away along
    // with zero and negative ones.
    if (!(maximum > 0.0f))
    {
        // Dividing by it would store an endless or undefined speed.
        if (!reportedBadMaximum)
            ASSERT_AS(false, "cameraStrafeSpeedSlider maxValue > 0");
        // Commits can come again and again, so the bad definition is reported at the first one
        // only.
        reportedBadMaximum = true;
        return;
    }
    const float speed = strafeSpeedSlider.Value() / maximum;
    // Storing only a different speed ends the round trip: the notification sets the slider again,
    // and a commit caused by that finds the same speed and stops.
    if (speed != listenedStrafeSpeed->GetValue())
    {
        listenedStrafeSpeed->SetValue(speed);
        listenedStrafeSpeed->NotifyChanged(false);
    }
}

void OptionsDialogControlsPanel::ToggleQuickCast(ButtonPressType)
{
    if (g_gameInputs == nullptr)
        return;
    GameInputPreferences& preferences = g_gameInputs->GetPreferences();
    // Flips the stored preference; the button keeps no state of its own and asks IsQuickCastOn
    // instead.
    preferences.SetShouldQuickCastOnKeyUp(!preferences.ShouldQuickCastOnKeyUp());
}

bool OptionsDialogControlsPanel::IsQuickCastOn() const
{
    return g_gameInputs != nullptr && g_gameInputs->GetPreferences().ShouldQuickCastOnKeyUp();
}
