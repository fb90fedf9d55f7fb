// The panel that owns a group of filters (rows of labelled check boxes that narrow a list): it
// gives every filter of the group its layout and styles, decides what each filter's label says and
// what a change of a filter does. The concrete groups live with the pages that use them. Main
// thread only.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/AdvancedFiltersGroupPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class AdvancedFilterPanel;

class AdvancedFiltersGroupPanel : public ScreenPanel
{
public:
    explicit AdvancedFiltersGroupPanel(const char* name);
    ~AdvancedFiltersGroupPanel() override = default;
    AdvancedFiltersGroupPanel(const AdvancedFiltersGroupPanel&) = delete;
    AdvancedFiltersGroupPanel& operator=(const AdvancedFiltersGroupPanel&) = delete;

    // After every change of one of the group's filters.
    virtual void OnFilterCheckedChanged(AdvancedFilterPanel& filterPanel) = 0;
    // The label of one of the group's filters; a group that says nothing reports it and leaves the
    // label empty. buffer: capacity characters, empty when called.
    virtual void GetFilterText(const AdvancedFilterPanel& filterPanel, char* buffer, int32_t capacity) const;

    AdvancedFiltersGroupPanelDef& GetGroupDef() { return groupDef; }
    const FilterPanelSharedDef& GetFilterPanelSharedDef() const { return groupDef.filterPanelSharedDef; }

private:
    AdvancedFiltersGroupPanelDef groupDef;
};
