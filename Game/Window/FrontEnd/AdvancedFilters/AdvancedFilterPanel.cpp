/*
 * Runs one filter of a group, from its label and styles to the report of a toggle. The label's
 * text is pulled through labelText into GetLabelText, which asks the group; a change of the box
 * travels through checkedChanged and OnCheckBoxChanged to the group's OnFilterCheckedChanged.
 * Until SetGroupPanel is called, the filter has no shared styles or layouts and its changes reach
 * nobody.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/AdvancedFilterPanel.h"

#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Game/Window/FrontEnd/AdvancedFilters/AdvancedFiltersGroupPanel.h"

AdvancedFilterPanel::AdvancedFilterPanel(const char* name)
    : ScreenPanel(name)
{
    Wire();
}

// The base gets def before the derived class has constructed that member, so nothing on this path
// may read or write its contents.
AdvancedFilterPanel::AdvancedFilterPanel(const char* name, ScreenPanelDef& def)
    : ScreenPanel(name, def)
{
    Wire();
}

AdvancedFilterPanel::~AdvancedFilterPanel()
{
    // The children are detached while they still exist; as members they are destroyed only after
    // this body.
    RemoveChild(checkBox);
    RemoveChild(label);
}

void AdvancedFilterPanel::Wire()
{
    // Both are placed by the group's layouts, never by definitions of their own.
    label.GetDef().isLayoutSetByCode = true;
    checkBox.GetDef().isLayoutSetByCode = true;
    label.SetTextCallback(&labelText);
    checkBox.SetCheckedChangedCallback(&checkedChanged);
    AddChild(label);
    AddChild(checkBox);
}

void AdvancedFilterPanel::SetGroupPanel(AdvancedFiltersGroupPanel& group)
{
    if (!ASSERT_AS(groupPanel == nullptr, "_groupPanel == NULL"))
        return;
    groupPanel = &group;
    CopyGroupStyles();
    // Without a parent the layouts wait for a later OnAreaChanged.
    if (Parent() != nullptr)
        OnAreaChanged();
}

void AdvancedFilterPanel::CopyGroupStyles()
{
    if (groupPanel == nullptr)
        return;
    const FilterPanelSharedDef& shared = groupPanel->GetFilterPanelSharedDef();
    // Styles are copied, so a later change of the shared definition needs another call.
    label.GetDef().style = shared.labelStyle;
    checkBox.GetDef().style = shared.checkboxStyle;
}

void AdvancedFilterPanel::GetLabelText(char* buffer, int32_t capacity) const
{
    if (groupPanel != nullptr)
        groupPanel->GetFilterText(*this, buffer, capacity);
}

void AdvancedFilterPanel::OnAreaChanged()
{
    ScreenPanel::OnAreaChanged();
    if (groupPanel == nullptr)
        return;
    const FilterPanelSharedDef& shared = groupPanel->GetFilterPanelSharedDef();
    label.ApplyLayout(shared.labelLayout);
    checkBox.ApplyLayout(shared.checkboxLayout);
}

void AdvancedFilterPanel::OnDefsLoaded()
{
    ScreenPanel::OnDefsLoaded();
    CopyGroupStyles();
}

bool AdvancedFilterPanel::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    ScreenPanel::OnMouseButtonReleased(event);
    if (event.button == MouseButton::Left)
    {
        // SetChecked does not tell the group by itself, so the callback below is called
        // explicitly, which leads to the group's OnFilterCheckedChanged.
        checkBox.SetChecked(!checkBox.IsChecked());
        checkBox.OnCheckedChanged();
        checkedChanged.OnCheckedChanged(checkBox);
    }
    return true;
}

void AdvancedFilterPanel::OnCheckBoxChanged(ScreenCheckBoxButton& box)
{
    if (!ASSERT_AS(&box == &checkBox, "checkBox == &_checkBox"))
        return;
    if (groupPanel != nullptr)
        groupPanel->OnFilterCheckedChanged(*this);
}
