// One ability's row of the advanced casting list: the ability's icon and name, and the normal,
// quick and smart cast buttons, drawn selected for the ability's current behaviour (the stored
// choice, else its definition's default), with the move-within-range toggle, enabled only for a
// point-targeted ability. A press writes the player's casting preferences of the global game inputs
// at once. A missing icon or name is logged once. Its card, only over the icon or the name, is the
// ability's. The template the groups copy names no ability. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Input/UseAbilityInputCastBehavoir.h"
#include "Game/Window/Options/AdvancedCastingAbilityListBoxAbilityPanelDef.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenPanel.h"

class AdvancedCastingAbilityListBoxAbilityPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "AdvancedCastingAbilityListBoxAbilityPanel";

    // The template.
    AdvancedCastingAbilityListBoxAbilityPanel();
    // primaryAbility: empty unless the ability is another's secondary.
    AdvancedCastingAbilityListBoxAbilityPanel(const EntityDefId& ability, const EntityDefId& primaryAbility);
    ~AdvancedCastingAbilityListBoxAbilityPanel() override;
    AdvancedCastingAbilityListBoxAbilityPanel(const AdvancedCastingAbilityListBoxAbilityPanel&) = delete;
    AdvancedCastingAbilityListBoxAbilityPanel& operator=(const AdvancedCastingAbilityListBoxAbilityPanel&) = delete;

    // The stored choice, else Quick for an ability quick cast by default, Normal otherwise.
    UseAbilityInputCastBehavoir CurrentCastBehavoir() const;
    UseAbilityInputCastBehavoir DefaultCastBehavoir() const;

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    const EntityDefId& GetAbilityDefId() const { return abilityDefId; }
    const EntityDefId& GetPrimaryAbilityDefId() const { return primaryAbilityDefId; }
    bool IsMissingIconLogPending() const { return isMissingIconLogPending; }

    AdvancedCastingAbilityListBoxAbilityPanelDef& GetAbilityPanelDef() { return abilityPanelDef; }
    ScreenButton& GetNormalCastButton() { return normalCastButton; }
    ScreenButton& GetQuickCastButton() { return quickCastButton; }
    ScreenButton& GetSmartCastButton() { return smartCastButton; }
    ScreenButton& GetShouldMoveToWithinRangeButton() { return shouldMoveToWithinRangeButton; }

private:
    void OnButtonPressed(Button& button, ButtonPressType pressType);
    bool IsButtonSelected(const Window& window) const;
    bool IsPointTargeted() const;
    Rect IconRect() const;
    Rect NameRect() const;

    EntityDefId abilityDefId;
    EntityDefId primaryAbilityDefId;
    bool isMissingIconLogPending = true;
    ScreenButton normalCastButton{"normalCastButton"};
    ScreenButton quickCastButton{"quickCastButton"};
    ScreenButton smartCastButton{"smartCastButton"};
    ScreenButton shouldMoveToWithinRangeButton{"shouldMoveToWithinRangeButton"};
    ButtonPressedMethod<&AdvancedCastingAbilityListBoxAbilityPanel::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&AdvancedCastingAbilityListBoxAbilityPanel::IsButtonSelected> buttonSelected{*this};
    WindowFlagMethod<&AdvancedCastingAbilityListBoxAbilityPanel::IsPointTargeted> pointTargeted{*this};
    AdvancedCastingAbilityListBoxAbilityPanelDef abilityPanelDef{{normalCastButton.GetDef(), quickCastButton.GetDef(),
                                                                  smartCastButton.GetDef(),
                                                                  shouldMoveToWithinRangeButton.GetDef()}};
};
