/*
 * Builds the options dialog's interface page and ties its combo boxes, toggle boxes and scale
 * sliders to fields of the global game settings. Each control sits in a row with its label and a
 * pointer to the settings member it edits, so one loop per control kind serves both directions. A
 * user's change finds its row by the control's address and is written at once, with no apply step.
 * A change reported by a listened setting reloads all the controls. Setup must come before the
 * page follows the settings, and Teardown before the page is destroyed, since the destructor
 * leaves the setting callbacks alone.
 */
#include "Game/Window/Options/OptionsDialogInterfacePanel.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"

#include <cstring>

namespace
{
// The combo boxes, toggle boxes and sliders in the order of their arrays.
enum ComboIndex : int32_t
{
    kHeroBars,
    kMinionBars,
    kWaveBars,
    kCreepBars,
    kStructureBars,
    kTopBar,
    // From here to the last entry the values must stay adjacent: the constructor walks this range,
    // 6 to 10, to place the floating-text rows in the right panel.
    kDamageText,
    kHealText,
    kAbilityResourceGainText,
    kSpecialText,
    kPlayerGainsText,
};
// The first five, 0 to 4, are placed by one loop in the constructor. The remaining two are added
// singly because the top bar combo box goes between them and the loop's rows.
enum ToggleIndex : int32_t
{
    kAbilityCost,
    kAbilityHotKey,
    kDesiredExpenditure,
    kHeroStatQuickOverview,
    kMiniMapOnRight,
    kBottomBarEndCaps,
    kShowFps,
};
enum SliderIndex : int32_t
{
    kHudScale,
    kMiniMapScale,
    kShopScale,
    kChatScale,
    kScoreScale,
    kInfoCardScale,
};

// The scale sliders show a setting of 1.0 as 100.
constexpr float kSliderScale = 100.0f;

// Registers one string field per enum value, so the enum must run from 0 without gaps. The array's
// length is deduced, which ties the loop to the real table size. An enumerator whose ToString
// gives "X" turns "heroBars-%sString" into the field name "heroBars-XString".
template <typename Enum, int32_t count>
void AddTable(OptionsPageDef& def, const char* format, StringId (&table)[count])
{
    for (int32_t value = 0; value < count; ++value)
    {
        FixedString<OptionsPageDef::kKeyCapacity> key;
        // The formats are the page's own constants with one "%s".
        key.Format(format, ToString(static_cast<Enum>(value)));
        def.AddField(key.GetBuffer(), table[value]);
    }
}
} // namespace

// The rows store pointers to members rather than addresses of settings, so the page can be built
// while no game settings exist; the object is looked up at each use. The initializers must keep
// the order of the index enums above, as the layout code below picks rows by those indices.
OptionsDialogInterfacePanel::OptionsDialogInterfacePanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_, pageDef)
    , comboRows{
          {ScreenLabel("heroStatusBarsLabel"), EnumWithStringIdComboBox("heroStatusBarsComboBox"),
           &GameSettings::heroStatusBarsDisplayBehaviour},
          {ScreenLabel("minionStatusBarsLabel"), EnumWithStringIdComboBox("minionStatusBarsComboBox"),
           &GameSettings::minionStatusBarsDisplayBehaviour},
          {ScreenLabel("waveStatusBarsLabel"), EnumWithStringIdComboBox("waveStatusBarsComboBox"),
           &GameSettings::waveStatusBarsDisplayBehaviour},
          {ScreenLabel("creepStatusBarsLabel"), EnumWithStringIdComboBox("creepStatusBarsComboBox"),
           &GameSettings::creepStatusBarsDisplayBehaviour},
          {ScreenLabel("structureStatusBarsLabel"), EnumWithStringIdComboBox("structureStatusBarsComboBox"),
           &GameSettings::structureStatusBarsDisplayBehaviour},
          {ScreenLabel("topBarRenderBehaviourLabel"), EnumWithStringIdComboBox("topBarRenderBehaviourComboBox"),
           &GameSettings::topBarRenderBehaviour},
          {ScreenLabel("damageFloatingTextLabel"), EnumWithStringIdComboBox("damageFloatingTextComboBox"),
           &GameSettings::damageFloatingTextDisplayBehaviour},
          {ScreenLabel("healFloatingTextLabel"), EnumWithStringIdComboBox("healFloatingTextComboBox"),
           &GameSettings::healFloatingTextDisplayBehaviour},
          {ScreenLabel("abilityResourceGainFloatingTextLabel"),
           EnumWithStringIdComboBox("abilityResourceGainFloatingTextComboBox"),
           &GameSettings::abilityResourceGainFloatingTextDisplayBehaviour},
          {ScreenLabel("specialFloatingTextLabel"), EnumWithStringIdComboBox("specialFloatingTextComboBox"),
           &GameSettings::specialFloatingTextDisplayBehaviour},
          {ScreenLabel("playerGainsFloatingTextLabel"), EnumWithStringIdComboBox("playerGainsFloatingTextComboBox"),
           &GameSettings::playerIncreasesFloatingTextDisplayBehaviour},
      }
    , toggleRows{
          {ScreenLabel("showAbilityButtonCostLabel"), ScreenToggleBox("showAbilityButtonCostToggleBox"),
           &GameSettings::showUseAbilityButtonCostOverlay},
          {ScreenLabel("showAbilityButtonHotKeyLabel"), ScreenToggleBox("showAbilityButtonHotKeyToggleBox"),
           &GameSettings::showUseAbilityButtonHotKeyOverlay},
          {ScreenLabel("showDesiredExpenditureLabel"), ScreenToggleBox("showDesiredExpenditureToggleBox"),
           &GameSettings::showDesiredAbilityExpenditure},
          {ScreenLabel("showHeroStatQuickOverviewLabel"), ScreenToggleBox("showHeroStatQuickOverviewToggleBox"),
           &GameSettings::showHeroStatQuickOverview},
          {ScreenLabel("isMiniMapOnRightLabel"), ScreenToggleBox("isMiniMapOnRightToggleBox"),
           &GameSettings::isMiniMapOnRight},
          {ScreenLabel("showBottomBarEndCapsLabel"), ScreenToggleBox("showBottomBarEndCapsToggleBox"),
           &GameSettings::showBottomBarEndCaps},
          {ScreenLabel("showFPSLabel"), ScreenToggleBox("showFPSToggleBox"), &GameSettings::showFPS},
      }
    , sliderRows{
          {ScreenLabel("hudScaleLabel"), ScreenSlider("hudScaleSlider"), &GameSettings::hudScale},
          {ScreenLabel("miniMapScaleLabel"), ScreenSlider("miniMapScaleSlider"), &GameSettings::miniMapScale},
          {ScreenLabel("shopScaleLabel"), ScreenSlider("shopScaleSlider"), &GameSettings::shopScale},
          {ScreenLabel("chatScaleLabel"), ScreenSlider("chatScaleSlider"), &GameSettings::chatScale},
          {ScreenLabel("scoreScaleLabel"), ScreenSlider("scoreScaleSlider"), &GameSettings::scoreScale},
          {ScreenLabel("infoCardScaleLabel"), ScreenSlider("infoCardScaleSlider"), &GameSettings::infoCardScale},
      }
{
    // One table per combo box, in ComboIndex order. Minion, wave, creep and structure bars share
    // one table, and the four gain and damage texts before the player gains share another, so a
    // changed string shows in several lists.
    const StringId* tables[kComboBoxCount] = {heroBarsStrings,     unitBarsStrings,     unitBarsStrings,
                                              unitBarsStrings,     unitBarsStrings,     topBarStrings,
                                              floatingTextStrings, floatingTextStrings, floatingTextStrings,
                                              floatingTextStrings, playerGainStrings};
    // Each entry must be the length of the table at the same position above. Nothing checks the
    // pair, and too large a count would read past the table's end.
    const int32_t counts[kComboBoxCount] = {kHeroStatusBarsDisplayBehaviourCount, kUnitStatusBarsDisplayBehaviourCount,
                                            kUnitStatusBarsDisplayBehaviourCount, kUnitStatusBarsDisplayBehaviourCount,
                                            kUnitStatusBarsDisplayBehaviourCount, kHudTopBarRenderBehaviourCount,
                                            kFloatingTextDisplayBehaviourCount,   kFloatingTextDisplayBehaviourCount,
                                            kFloatingTextDisplayBehaviourCount,   kFloatingTextDisplayBehaviourCount,
                                            kPlayerGainTextDisplayBehaviourCount};
    for (int32_t i = 0; i < kComboBoxCount; ++i)
    {
        comboRows[i].comboBox.SetStringIds(tables[i], counts[i]);
        comboRows[i].comboBox.SetSelectionChangedCallback(this);
    }
    for (ToggleRow& row : toggleRows)
        row.toggleBox.SetToggledCallback(this);
    for (SliderRow& row : sliderRows)
    {
        row.slider.SetHasLabel(false);
        // Whole percentages: 100 for a scale of 1.
        row.slider.SetTextPrecision(0);
        row.slider.SetValueChangedCallback(this);
    }

    // The text around the "%s" is part of the field's name in the page definition, so editing a
    // format renames the fields. The shared tables are registered once here, not once per combo
    // box.
    AddTable<HeroStatusBarsDisplayBehaviour>(pageDef, "heroBars-%sString", heroBarsStrings);
    AddTable<UnitStatusBarsDisplayBehaviour>(pageDef, "minionBars-%sString", unitBarsStrings);
    AddTable<FloatingTextDisplayBehaviour>(pageDef, "floatingText-%sString", floatingTextStrings);
    AddTable<PlayerGainTextDisplayBehaviour>(pageDef, "playerGainText-%sString", playerGainStrings);
    AddTable<HudTopBarRenderBehaviour>(pageDef, "topBarRenderBehavoir-%sString", topBarStrings);

    // The windows in their panel's order, each definition under its window's name.
    const auto add = [this](ScreenPanel& panel, Window& window, Archivable& def) {
        // The definition is keyed by the window's name, so names must be unique within the page.
        // The order of the calls below is also the order of the children in their panel.
        pageDef.AddObject(window.Name(), def);
        panel.AddChild(window);
    };
    const auto addCombo = [&](int32_t i) {
        add(leftPanel, comboRows[i].label, comboRows[i].label.GetDef());
        add(leftPanel, comboRows[i].comboBox, comboRows[i].comboBox.GetDef());
    };
    const auto addToggle = [&](int32_t i) {
        add(leftPanel, toggleRows[i].label, toggleRows[i].label.GetDef());
        add(leftPanel, toggleRows[i].toggleBox, toggleRows[i].toggleBox.GetDef());
    };
    // The panels are registered and attached by hand, since the helper above attaches a window to
    // a panel, while these two are children of the page itself.
    pageDef.AddObject(leftPanel.Name(), leftPanel.GetDef());
    AddChild(leftPanel);
    add(leftPanel, statusBarsLabel, statusBarsLabel.GetDef());
    add(leftPanel, playerControlledLabel, playerControlledLabel.GetDef());
    addCombo(kHeroBars);
    addCombo(kMinionBars);
    add(leftPanel, aiControlledLabel, aiControlledLabel.GetDef());
    addCombo(kWaveBars);
    addCombo(kCreepBars);
    addCombo(kStructureBars);
    add(leftPanel, miscTextLabel, miscTextLabel.GetDef());
    for (int32_t i = kAbilityCost; i <= kMiniMapOnRight; ++i)
        addToggle(i);
    addCombo(kTopBar);
    addToggle(kBottomBarEndCaps);
    addToggle(kShowFps);
    pageDef.AddObject(rightPanel.Name(), rightPanel.GetDef());
    AddChild(rightPanel);
    add(rightPanel, scaleTextLabel, scaleTextLabel.GetDef());
    for (SliderRow& row : sliderRows)
    {
        add(rightPanel, row.label, row.label.GetDef());
        add(rightPanel, row.slider, row.slider.GetDef());
    }
    add(rightPanel, floatingTextLabel, floatingTextLabel.GetDef());
    // Written out rather than calling addCombo, which places its rows in the left panel.
    for (int32_t i = kDamageText; i <= kPlayerGainsText; ++i)
    {
        add(rightPanel, comboRows[i].label, comboRows[i].label.GetDef());
        add(rightPanel, comboRows[i].comboBox, comboRows[i].comboBox.GetDef());
    }
    // Over the rows, so an open list covers them.
    for (ComboRow& row : comboRows)
        AddChild(row.comboBox.Popup());
}

// Detaches the windows while they still exist: they are members, destroyed only after this body
// ends. The popups go first, in reverse of the order they were added, because they are children of
// the page and not of a panel.
OptionsDialogInterfacePanel::~OptionsDialogInterfacePanel()
{
    for (int32_t i = kComboBoxCount - 1; i >= 0; --i)
        RemoveChild(comboRows[i].comboBox.Popup());
    for (ScreenPanel* panel : {&rightPanel, &leftPanel})
    {
        panel->RemoveAllChildren();
        RemoveChild(*panel);
    }
    // Once these three loops are done, no control holds a pointer to the page while the members
    // are being destroyed.
    for (ComboRow& row : comboRows)
        row.comboBox.SetSelectionChangedCallback(nullptr);
    for (ToggleRow& row : toggleRows)
        row.toggleBox.SetToggledCallback(nullptr);
    for (SliderRow& row : sliderRows)
        row.slider.SetValueChangedCallback(nullptr);
}

// The single list behind Setup, Teardown and RestoreDefaults, which keeps adding and removing
// callbacks symmetrical. A setting added here is therefore both followed and reset. Does nothing
// while there are no game settings.
template <typename Action>
void OptionsDialogInterfacePanel::ForEachListenedSetting(Action action)
{
    if (g_gameSettings == nullptr)
        return;
    GameSettings& settings = *g_gameSettings;
    // The count constant has to match the list exactly. More entries than the constant fail to
    // compile; fewer leave null pointers at the end, which the loop below would dereference.
    SettingBase* const listened[kListenedSettingCount] = {
        &settings.heroStatusBarsDisplayBehaviour,
        &settings.minionStatusBarsDisplayBehaviour,
        &settings.waveStatusBarsDisplayBehaviour,
        &settings.creepStatusBarsDisplayBehaviour,
        &settings.structureStatusBarsDisplayBehaviour,
        &settings.showUseAbilityButtonCostOverlay,
        &settings.showUseAbilityButtonHotKeyOverlay,
        &settings.showHeroStatQuickOverview,
        &settings.hudScale,
        &settings.miniMapScale,
        &settings.shopScale,
        &settings.chatScale,
        &settings.scoreScale,
        &settings.isMiniMapOnRight,
        &settings.damageFloatingTextDisplayBehaviour,
        &settings.healFloatingTextDisplayBehaviour,
        &settings.abilityResourceGainFloatingTextDisplayBehaviour,
        &settings.specialFloatingTextDisplayBehaviour,
        &settings.playerIncreasesFloatingTextDisplayBehaviour,
        &settings.topBarRenderBehaviour,
        &settings.showBottomBarEndCaps,
        &settings.showFPS,
    };
    for (SettingBase* setting : listened)
        action(*setting);
}

// Call once per Teardown, as isListening is not tested here. Without game settings the page ends
// up with filled lists, no callbacks and no values shown.
void OptionsDialogInterfacePanel::Setup()
{
    // The lists come first because SyncFromSettings selects an item by its value, and that item
    // has to be there already.
    for (ComboRow& row : comboRows)
        row.comboBox.Fill();
    if (g_gameSettings == nullptr)
        return;
    ForEachListenedSetting([this](SettingBase& setting) { setting.AddChangedCallback(this); });
    isListening = true;
    SyncFromSettings();
}

// Can be called without a completed Setup or twice in a row: the flag then skips the removal. If
// the game settings are already gone there is nothing to unregister from, and the flag is cleared
// all the same.
void OptionsDialogInterfacePanel::Teardown()
{
    if (isListening)
        ForEachListenedSetting([this](SettingBase& setting) { setting.RemoveChangedCallback(this); });
    isListening = false;
}

// Copies settings to controls, never the other way. Without game settings the controls keep what
// they show.
void OptionsDialogInterfacePanel::SyncFromSettings()
{
    if (g_gameSettings == nullptr)
        return;
    for (ComboRow& row : comboRows)
        row.comboBox.SelectValue((g_gameSettings->*row.setting).GetValue());
    for (ToggleRow& row : toggleRows)
        row.toggleBox.SetOn((g_gameSettings->*row.setting).GetValue());
    // The inverse of the division in CommitSlider: a setting of 1.25 puts the slider at 125.
    for (SliderRow& row : sliderRows)
        row.slider.SetValue((g_gameSettings->*row.setting).GetValue() * kSliderScale);
}

// Writes to the settings directly, with nothing staged, and reaches exactly those in
// ForEachListenedSetting's list.
void OptionsDialogInterfacePanel::RestoreDefaults()
{
    ForEachListenedSetting([](SettingBase& setting) { setting.ResetToDefault(); });
}

// Looks for an exact, case-sensitive match with the window name given in the constructor, such as
// "topBarRenderBehaviourComboBox"; the name must not be null. The result points into the page's
// own array, so it is valid only as long as the page. An unknown name gives null.
EnumWithStringIdComboBox* OptionsDialogInterfacePanel::FindComboBox(const char* name)
{
    for (ComboRow& row : comboRows)
    {
        if (std::strcmp(row.comboBox.Name(), name) == 0)
            return &row.comboBox;
    }
    return nullptr;
}

ScreenToggleBox* OptionsDialogInterfacePanel::FindToggleBox(const char* name)
{
    for (ToggleRow& row : toggleRows)
    {
        if (std::strcmp(row.toggleBox.Name(), name) == 0)
            return &row.toggleBox;
    }
    return nullptr;
}

ScreenSlider* OptionsDialogInterfacePanel::FindSlider(const char* name)
{
    for (SliderRow& row : sliderRows)
    {
        if (std::strcmp(row.slider.Name(), name) == 0)
            return &row.slider;
    }
    return nullptr;
}

// Which setting changed is ignored and all the rows are reloaded, so one change costs a pass over
// the whole page.
void OptionsDialogInterfacePanel::OnSettingChanged(SettingBase&)
{
    SyncFromSettings();
}

// Rows are matched by address, not by name. The assertion at the end is reached only by a combo
// box that belongs to no row, which means the callback was set on a foreign control.
void OptionsDialogInterfacePanel::OnSelectionChanged(ComboBox& comboBox)
{
    for (ComboRow& row : comboRows)
    {
        if (&row.comboBox != &comboBox)
            continue;
        // Without a selection there is no value to store: the setting keeps the one it has.
        if (g_gameSettings == nullptr || !comboBox.Popup().HasSelectedItem())
            return;
        Setting<int32_t>& setting = g_gameSettings->*row.setting;
        const int32_t value = comboBox.Popup().SelectedItemData();
        // Picking the value already stored sends no notification. This also ends the round trip
        // when a notified change reloads the controls and one of them reports back.
        if (value != setting.GetValue())
        {
            setting.SetValue(value);
            setting.NotifyChanged(false);
        }
        return;
    }
    ASSERT_AS(false, "false");
}

// Same scheme as OnSelectionChanged, but a toggle box has a state at all times, so there is no
// empty selection to rule out.
void OptionsDialogInterfacePanel::OnToggled(ScreenToggleBox& toggleBox)
{
    for (ToggleRow& row : toggleRows)
    {
        if (&row.toggleBox != &toggleBox)
            continue;
        if (g_gameSettings == nullptr)
            return;
        Setting<bool>& setting = g_gameSettings->*row.setting;
        if (toggleBox.IsOn() != setting.GetValue())
        {
            setting.SetValue(toggleBox.IsOn());
            setting.NotifyChanged(false);
        }
        return;
    }
    ASSERT_AS(false, "false");
}

// Dragging from 100 through 110 to 125 leaves the setting at 1.0 until OnDragFinished stores 1.25,
// so listeners are told once instead of at each step. A change made without dragging is stored
// right away.
void OptionsDialogInterfacePanel::OnValueChanged(ScreenSlider& slider, bool isDragging)
{
    // A drag is stored once it ends.
    if (!isDragging)
        CommitSlider(slider);
}

void OptionsDialogInterfacePanel::OnDragFinished(ScreenSlider& slider)
{
    CommitSlider(slider);
}

// Shared by both slider callbacks. If both fire for the same final position, the second finds the
// setting already equal and does nothing.
void OptionsDialogInterfacePanel::CommitSlider(ScreenSlider& slider)
{
    for (SliderRow& row : sliderRows)
    {
        if (&row.slider != &slider)
            continue;
        if (g_gameSettings == nullptr)
            return;
        Setting<float>& setting = g_gameSettings->*row.setting;
        // Back from percent to scale: a slider at 80 stores 0.8.
        const float value = slider.Value() / kSliderScale;
        if (value != setting.GetValue())
        {
            setting.SetValue(value);
            setting.NotifyChanged(false);
        }
        return;
    }
    ASSERT_AS(false, "false");
}
