// One bar of the selected unit window: the selected unit's health (kind 0) or the resource of its
// first (kind 1) or second (kind 2) resource slot, in the window's single or double look.
#pragma once

#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Window/Hud/UnitBarPanel.h"

class SelectedUnitWindow;

class SelectedUnitStatusBar : public UnitBarPanel
{
public:
    SelectedUnitStatusBar(const char* name, int32_t barKind, bool isSingle, SelectedUnitWindow& owner);

    // Nothing without a look (no selected unit, or a slot without a known resource).
    void OnRender(const WindowRenderContext& context) override;
    const Entity* Unit() const override;
    // The look; one that draws nothing when RenderDataOrNull has none.
    CompositeBarRenderData& BarRenderData() override;

    // The type of the selected unit's resource in the kind's slot (Health for kind 0); none without
    // a selected unit or for a slot its definition lacks.
    AbilityResourceType ResourceType() const;
    // The health look for kind 0; the entry of the bar's resource in the single or double table for
    // kinds 1 and 2, null without a selected unit or for a resource outside the table (-1 among
    // them); a type without bars is reported and its entry given. Another kind is reported and gives
    // none.
    CompositeBarRenderData* RenderDataOrNull();
    bool IsSingle() const { return isSingle; }

private:
    bool isSingle;
    SelectedUnitWindow& owner;
};
