// One bar of the hero health and resource window: the hero's health (kind 0) or the resource of
// its first (kind 1) or second (kind 2) resource slot, in the window's single or double look, with
// the cost of the ability the player aims or points at marked on it.
#pragma once

#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Window/Hud/UnitBarPanel.h"

class HeroHealthAndResourceWindow;

class HeroHealthAndResourceBar : public UnitBarPanel
{
public:
    HeroHealthAndResourceBar(const char* name, int32_t barKind, bool isSingle, HeroHealthAndResourceWindow& owner);

    // Nothing without a look (no hero, or a slot without a known resource).
    void OnRender(const WindowRenderContext& context) override;
    // The base's record, then the aimed or pointed-at ability's cost of the bar's resource.
    void FillBarRecord(CompositeBar& bar) override;
    const Entity* Unit() const override;
    // The look; one that draws nothing when RenderDataOrNull has none.
    CompositeBarRenderData& BarRenderData() override;

    // Health for kind 0; the type of the hero's resource in the kind's slot; none without a hero,
    // for a slot the hero's definition lacks or for another kind.
    AbilityResourceType ResourceType() const;
    // The entry of the bar's resource in the single or double table, the health look for kind 0;
    // null without a hero or for a resource outside the table. A type without bars is reported and
    // its entry given; another kind is reported and gives none.
    CompositeBarRenderData* RenderDataOrNull();
    bool IsSingle() const { return isSingle; }

private:
    bool isSingle;
    HeroHealthAndResourceWindow& owner;
};
