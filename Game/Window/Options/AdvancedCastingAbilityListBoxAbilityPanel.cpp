/*
 * Draws one ability's row and ties its buttons to the player's casting preferences. The row stores
 * no choice itself: a press goes through OnButtonPressed into the preferences, and
 * IsButtonSelected reads them back through CurrentCastBehavoir, so a change made elsewhere, such
 * as the group's reset, needs no message to the row. One callback serves several buttons and tells
 * them apart by address. Without game inputs or a valid ability, a press does nothing and the
 * default behaviour is shown.
 */
#include "Game/Window/Options/AdvancedCastingAbilityListBoxAbilityPanel.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Input/GameInputPreferences.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

namespace
{
// Gives null for an invalid id, so callers have a single pointer to test.
const IAbilityDef* CastingAbilityDef(const EntityDefId& id)
{
    return id.IsValid() ? IAbilityDef::FromDef(id.EntityDef()) : nullptr;
}
} // namespace

AdvancedCastingAbilityListBoxAbilityPanel::AdvancedCastingAbilityListBoxAbilityPanel()
    : ScreenPanel(kWindowName, abilityPanelDef)
{
    // The group places its rows; the definition holds no layout of its own.
    abilityPanelDef.isLayoutSetByCode = true;
    for (ScreenButton* button : {&normalCastButton, &quickCastButton, &smartCastButton, &shouldMoveToWithinRangeButton})
    {
        button->SetSimpleCard(GameInfoCardAnchorType::Bottom);
        button->SetPressedCallback(&buttonPressed);
        button->SetActiveCallback(&buttonSelected);
        AddChild(*button);
    }
    // Only the range toggle gets an enabled test here; the three cast buttons are given none.
    shouldMoveToWithinRangeButton.SetEnabledCallback(&pointTargeted);
}

// Delegates to the template's constructor, so the buttons are wired the same way; only the ids
// tell a real row from the template.
AdvancedCastingAbilityListBoxAbilityPanel::AdvancedCastingAbilityListBoxAbilityPanel(const EntityDefId& ability,
                                                                                     const EntityDefId& primaryAbility)
    : AdvancedCastingAbilityListBoxAbilityPanel()
{
    abilityDefId = ability;
    primaryAbilityDefId = primaryAbility;
}

AdvancedCastingAbilityListBoxAbilityPanel::~AdvancedCastingAbilityListBoxAbilityPanel()
{
    // The buttons are members and are destroyed before the ScreenPanel base, so they are detached
    // here while they are still whole.
    for (ScreenButton* button : {&shouldMoveToWithinRangeButton, &smartCastButton, &quickCastButton, &normalCastButton})
        RemoveChild(*button);
}

UseAbilityInputCastBehavoir AdvancedCastingAbilityListBoxAbilityPanel::DefaultCastBehavoir() const
{
    // An ability whose definition cannot be found counts as Normal.
    const IAbilityDef* def = CastingAbilityDef(abilityDefId);
    return def != nullptr && def->isQuickCastByDefault ? UseAbilityInputCastBehavoir::Quick
                                                       : UseAbilityInputCastBehavoir::Normal;
}

UseAbilityInputCastBehavoir AdvancedCastingAbilityListBoxAbilityPanel::CurrentCastBehavoir() const
{
    // With no preferences to ask, the default stands in, so the row can still mark one of its cast
    // buttons.
    if (g_gameInputs == nullptr || !abilityDefId.IsValid())
        return DefaultCastBehavoir();
    return g_gameInputs->GetPreferences().GetCastBehavoir(abilityDefId);
}

bool AdvancedCastingAbilityListBoxAbilityPanel::IsPointTargeted() const
{
    // The targeting type is asked of the ability's proxy entity, not of its definition. A missing
    // proxy, ability part or active action answers false, which leaves the range toggle disabled.
    Entity* ability = abilityDefId.IsValid() ? abilityDefId.GetProxyAbility() : nullptr;
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    return part != nullptr && part->HasActiveAction() &&
           part->ActiveTargettingType() == WorldActionTargetingType::PointTarget;
}

void AdvancedCastingAbilityListBoxAbilityPanel::OnButtonPressed(Button& button, ButtonPressType)
{
    if (g_gameInputs == nullptr || !abilityDefId.IsValid())
        return;
    GameInputPreferences& preferences = g_gameInputs->GetPreferences();
    // A cast button sets its behaviour outright, so pressing the selected one again does not clear
    // it. The range button flips its flag at each press.
    if (&button == &normalCastButton)
        preferences.SetCastBehavoir(abilityDefId, UseAbilityInputCastBehavoir::Normal);
    else if (&button == &quickCastButton)
        preferences.SetCastBehavoir(abilityDefId, UseAbilityInputCastBehavoir::Quick);
    else if (&button == &smartCastButton)
        preferences.SetCastBehavoir(abilityDefId, UseAbilityInputCastBehavoir::Smart);
    else if (&button == &shouldMoveToWithinRangeButton)
        preferences.ToggleShouldMoveWithinRange(abilityDefId);
    else
        ASSERT_AS(false, "false");
}

bool AdvancedCastingAbilityListBoxAbilityPanel::IsButtonSelected(const Window& window) const
{
    // The range flag is independent of the cast behaviour, so it is answered before the three-way
    // comparison below.
    if (&window == &shouldMoveToWithinRangeButton)
        return g_gameInputs != nullptr && abilityDefId.IsValid() &&
               g_gameInputs->GetPreferences().ShouldMoveWithinRange(abilityDefId);
    // Invalid stands for a window that is none of the cast buttons; it is asserted and answered
    // false. For an ability that is quick cast by default and has no stored choice,
    // CurrentCastBehavoir gives Quick, so quickCastButton answers true and the other two false.
    UseAbilityInputCastBehavoir shown = UseAbilityInputCastBehavoir::Invalid;
    if (&window == &normalCastButton)
        shown = UseAbilityInputCastBehavoir::Normal;
    else if (&window == &quickCastButton)
        shown = UseAbilityInputCastBehavoir::Quick;
    else if (&window == &smartCastButton)
        shown = UseAbilityInputCastBehavoir::Smart;
    if (!ASSERT_AS(shown != UseAbilityInputCastBehavoir::Invalid, "false"))
        return false;
    return CurrentCastBehavoir() == shown;
}

Rect AdvancedCastingAbilityListBoxAbilityPanel::IconRect() const
{
    // Worked out from the row's present area at each call, so drawing and the card's hit test
    // agree after the row moves or the scale changes.
    return abilityPanelDef.iconLayout.isValid ? abilityPanelDef.iconLayout.CalculateArea(Area(), LayoutScale())
                                              : Rect();
}

Rect AdvancedCastingAbilityListBoxAbilityPanel::NameRect() const
{
    return abilityPanelDef.nameLayout.isValid ? abilityPanelDef.nameLayout.CalculateArea(Area(), LayoutScale())
                                              : Rect();
}

void AdvancedCastingAbilityListBoxAbilityPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    // The panel itself is already drawn at this point, so a row without a definition still shows
    // its background and children but no icon or name.
    const IAbilityDef* def = CastingAbilityDef(abilityDefId);
    if (def == nullptr || !ASSERT(context.painter != NULL))
        return;
    Brush* icon = def->ui.abilityBarIcon.GetBrush();
    const char* name = def->ui.name.GetText();
    // The flag belongs to the row, so two rows with missing data log one line each, however often
    // they are drawn.
    if ((icon == nullptr || name == nullptr || name[0] == '\0') && isMissingIconLogPending)
    {
        OUTPUT_PRINT("%s is missing icon and/or name", abilityDefId.GetName());
        isMissingIconLogPending = false;
    }
    if (icon != nullptr)
        context.painter->PaintBrush(PaintBrush(IconRect(), WindowColor(), icon,
                                               static_cast<int32_t>(BrushState::Normal), LayoutScale(),
                                               PaintBrush::kModeWithRotation));
    // The icon and the name are drawn independently: a row lacking one still shows the other, and
    // a null name becomes empty text.
    RenderText(NameRect(), abilityPanelDef.nameFont, context, name != nullptr ? name : "");
}

void AdvancedCastingAbilityListBoxAbilityPanel::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    // Elsewhere on the row, the buttons included, this adds nothing to the card.
    if (!IconRect().Contains(cursor) && !NameRect().Contains(cursor))
        return;
    Entity* ability = abilityDefId.IsValid() ? abilityDefId.GetProxyAbility() : nullptr;
    if (ability == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // Anchored to the whole row, so the card keeps its place while the cursor moves between the
    // icon and the name.
    renderer.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    GameInfoCardAbilityRenderer abilityCard(renderer);
    abilityCard.SetAbilityForAllLevels(ability);
    // Set only on a secondary's row, where the group passed in the ability it belongs to, and
    // before Render, which draws from what was set.
    if (primaryAbilityDefId.IsValid())
        abilityCard.SetPrimaryAbility(primaryAbilityDefId.GetProxyAbility());
    abilityCard.Render();
}
