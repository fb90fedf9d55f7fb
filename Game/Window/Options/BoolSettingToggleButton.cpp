/*
 * Ties the button's look and press to one boolean setting through callbacks that look at the bound
 * setting each time they are asked, so no copy of its value is kept here. The owner binds with
 * SetSetting before the first draw or press and calls ClearSetting before destruction. In between,
 * Toggle writes the value that FillText and IsSettingTrue read back.
 */
#include "Game/Window/Options/BoolSettingToggleButton.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

BoolSettingToggleButton::BoolSettingToggleButton(const char* name)
    : ScreenButton(name, toggleDef)
{
    SetTextCallback(this);
    SetActiveCallback(&settingTrue);
    SetPressedCallback(&pressed);
    SetSimpleCard(GameInfoCardAnchorType::Bottom);
}

BoolSettingToggleButton::~BoolSettingToggleButton()
{
    ASSERT_AS(boundSetting == nullptr, "_setting == NULL");
    SetActiveCallback(nullptr);
    SetTextCallback(nullptr);
}

void BoolSettingToggleButton::SetSetting(Setting<bool>& setting)
{
    ASSERT_AS(boundSetting == nullptr, "_setting == NULL");
    boundSetting = &setting;
}

void BoolSettingToggleButton::ResetSettingToDefault()
{
    if (ASSERT_AS(boundSetting != nullptr, "_setting != NULL"))
        boundSetting->ResetToDefault();
}

void BoolSettingToggleButton::FillText(const Window&, char* buffer, int32_t capacity) const
{
    if (!ASSERT_AS(boundSetting != nullptr, "_setting != NULL"))
        return;
    const StringId& text = boundSetting->GetValue() ? toggleDef.enabledText : toggleDef.disabledText;
    StringCopy(buffer, static_cast<size_t>(capacity), text.GetText());
}

bool BoolSettingToggleButton::IsSettingTrue(const Window&) const
{
    // An unbound button is quietly drawn inactive; the text and the press report that case
    // instead.
    return boundSetting != nullptr && boundSetting->GetValue();
}

void BoolSettingToggleButton::Toggle(ButtonPressType)
{
    if (!ASSERT_AS(boundSetting != nullptr, "_setting != NULL"))
        return;
    // Written before the listeners are told, so one that reads the setting back sees the flipped
    // value.
    boundSetting->SetValue(!boundSetting->GetValue());
    boundSetting->NotifyChanged(false);
}
