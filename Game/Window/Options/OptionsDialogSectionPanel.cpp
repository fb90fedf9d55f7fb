/*
 * Builds each settings row from its spec, then registers the row's label and button twice: in the
 * section's definition, so they are read and written by key, and as children, so they take part in
 * the window tree. RestoreDefaults works through the buttons' settings, so it reaches only rows
 * whose button has one at that moment.
 */
#include "Game/Window/Options/OptionsDialogSectionPanel.h"

#include "Game/Core/GameSettings.h"

#include <cstring>

OptionsDialogSectionPanel::Row::Row(const RowSpec& spec)
    : labelName("%sLabel", spec.name)
    , buttonName("%sButton", spec.name)
    , label(labelName.GetBuffer())
    , button(buttonName.GetBuffer())
    , name(spec.name)
    , setting(spec.setting)
{
    // Zero is a usable input id; any negative one leaves the button without this card.
    if (spec.inputId >= 0)
        button.SetSimpleCard(GameInfoCardAnchorType::Bottom, GameInfoCardTitleType::Standard, spec.inputId);
}

OptionsDialogSectionPanel::OptionsDialogSectionPanel(const char* name, std::initializer_list<RowSpec> specs)
    : ScreenPanel(name, sectionDef)
{
    sectionDef.AddObject("headerLabel", headerLabel.GetDef());
    AddChild(headerLabel);
    for (const RowSpec& spec : specs)
    {
        // Each row is allocated on its own, so the references held by the definition and the child
        // list stay good when the vector grows.
        rows.push_back(std::make_unique<Row>(spec));
        Row& row = *rows.back();
        sectionDef.AddObject(row.labelName.GetBuffer(), row.label.GetDef());
        sectionDef.AddObject(row.buttonName.GetBuffer(), row.button.GetToggleDef());
        AddChild(row.label);
        AddChild(row.button);
    }
}

OptionsDialogSectionPanel::~OptionsDialogSectionPanel()
{
    // The rows and header are members, destroyed before the base panel, so they are detached
    // first.
    RemoveAllChildren();
}

void OptionsDialogSectionPanel::BindSettings()
{
    if (g_gameSettings == nullptr)
        return;
    for (const std::unique_ptr<Row>& row : rows)
        row->button.SetSetting(g_gameSettings->*row->setting);
}

void OptionsDialogSectionPanel::UnbindSettings()
{
    for (const std::unique_ptr<Row>& row : rows)
        row->button.ClearSetting();
}

void OptionsDialogSectionPanel::RestoreDefaults()
{
    for (const std::unique_ptr<Row>& row : rows)
    {
        if (row->button.GetSetting() != nullptr)
            row->button.ResetSettingToDefault();
    }
}

BoolSettingToggleButton* OptionsDialogSectionPanel::GetButton(int32_t row)
{
    return row >= 0 && row < RowCount() ? &rows[static_cast<size_t>(row)]->button : nullptr;
}

BoolSettingToggleButton* OptionsDialogSectionPanel::FindButton(const char* rowName)
{
    for (const std::unique_ptr<Row>& row : rows)
    {
        if (std::strcmp(row->name, rowName) == 0)
            return &row->button;
    }
    return nullptr;
}
