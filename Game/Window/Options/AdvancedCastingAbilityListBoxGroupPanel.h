// One group of the advanced casting list, the window of its list item: a hero's abilities, the
// glyphs' or the front end's items', one row per cursor-targeted ability in order (a secondary
// right after its primary), shown only while expanded. The header shows the hero's icon and name
// or the glyph or item group's own, with the hero's card or the group's simple card over them;
// reset-all, enabled unless every ability casts by its default, forgets the group's cast choices
// (not the move-within-range ones); set-all-quick, drawn selected while every ability is quick
// cast, makes them all quick. Both flags are read from the preferences at every question, so
// every change of them shows at once, in every group holding the same ability. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Window/Options/AdvancedCastingAbilityListBoxAbilityPanel.h"
#include "Game/Window/Options/AdvancedCastingAbilityListBoxGroupPanelDef.h"
#include "Game/Window/Options/AdvancedCastingGroupType.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class AdvancedCastingAbilityListBox;
class ListBoxItem;

class AdvancedCastingAbilityListBoxGroupPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "AdvancedCastingAbilityListBoxGroupPanel";

    // The list's template.
    AdvancedCastingAbilityListBoxGroupPanel();
    // listBox and item: not owned, outlive the panel. heroDefIndex: the hero's definition, -1
    // for the other kinds.
    AdvancedCastingAbilityListBoxGroupPanel(AdvancedCastingAbilityListBox& listBox, ListBoxItem& item,
                                            AdvancedCastingGroupType type, int32_t heroDefIndex);
    ~AdvancedCastingAbilityListBoxGroupPanel() override;
    AdvancedCastingAbilityListBoxGroupPanel(const AdvancedCastingAbilityListBoxGroupPanel&) = delete;
    AdvancedCastingAbilityListBoxGroupPanel& operator=(const AdvancedCastingAbilityListBoxGroupPanel&) = delete;

    // The rows of the group's abilities, copies of the row template; only once
    // ("_abilityPanels.IsEmpty()").
    void CreateAbilityPanels();
    void DestroyAbilityPanels();

    bool AreAllDefault() const;
    bool AreAllQuickCast() const;
    bool IsExpanded() const { return expanded; }
    // ("headerHeight" + rows x "abilityPanelHeight" while expanded) at the layout scale.
    int32_t ItemHeight() const;

    // The rows placed one under another below the header.
    void OnAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    AdvancedCastingGroupType GetGroupType() const { return groupType; }
    const EntityDefId& GetHeroDefId() const { return heroDefId; }
    int32_t AbilityPanelCount() const { return abilityPanels.Count(); }
    AdvancedCastingAbilityListBoxAbilityPanel& GetAbilityPanel(int32_t index) { return *abilityPanels[index]; }

    AdvancedCastingAbilityListBoxGroupPanelDef& GetGroupPanelDef() { return groupPanelDef; }
    ScreenButton& GetToggleExpandedButton() { return toggleExpandedButton; }
    ScreenButton& GetResetAllButton() { return resetAllButton; }
    ScreenButton& GetSetAllQuickCastButton() { return setAllQuickCastButton; }
    AdvancedCastingAbilityListBoxAbilityPanel& GetAbilityPanelTemplate() { return abilityPanelTemplate; }

private:
    // primary: empty for an ability that is nobody's secondary.
    void AddAbility(const EntityDefId& ability, const EntityDefId& primary);
    void OnButtonPressed(Button& button, ButtonPressType pressType);
    bool IsButtonSelected(const Window& window) const;
    bool IsAbilityPanelVisible(const Window& window) const;
    bool CanResetAll() const { return !AreAllDefault(); }
    Rect HeaderRect() const;
    Rect IconRect() const;
    Rect NameRect() const;

    AdvancedCastingAbilityListBox* listBox = nullptr;
    ListBoxItem* item = nullptr;
    AdvancedCastingGroupType groupType = AdvancedCastingGroupType::Hero;
    EntityDefId heroDefId;
    bool expanded = false;
    DynamicVector<AdvancedCastingAbilityListBoxAbilityPanel*> abilityPanels;
    ScreenButton toggleExpandedButton{"toggleExpandedButton"};
    ScreenButton resetAllButton{"resetAllButton"};
    ScreenButton setAllQuickCastButton{"setAllQuickCastButton"};
    AdvancedCastingAbilityListBoxAbilityPanel abilityPanelTemplate;
    ButtonPressedMethod<&AdvancedCastingAbilityListBoxGroupPanel::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&AdvancedCastingAbilityListBoxGroupPanel::IsButtonSelected> buttonSelected{*this};
    WindowFlagMethod<&AdvancedCastingAbilityListBoxGroupPanel::IsAbilityPanelVisible> abilityPanelVisible{*this};
    WindowFlagMethod<&AdvancedCastingAbilityListBoxGroupPanel::CanResetAll> canResetAll{*this};
    AdvancedCastingAbilityListBoxGroupPanelDef groupPanelDef{{toggleExpandedButton.GetDef(), resetAllButton.GetDef(),
                                                              setAllQuickCastButton.GetDef(),
                                                              abilityPanelTemplate.GetAbilityPanelDef()}};
};
