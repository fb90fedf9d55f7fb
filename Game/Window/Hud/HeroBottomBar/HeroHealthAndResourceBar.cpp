/*
 * Chooses what one bar shows from its kind and the hero's resource slots. The owning window
 * supplies the hero, the tables of looks and the marked cost, and nothing is cached, so a change
 * of hero shows at the next draw. RenderDataOrNull decides whether there is a look at all;
 * OnRender draws only if there is.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceBar.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceWindow.h"

HeroHealthAndResourceBar::HeroHealthAndResourceBar(const char* name, int32_t barKind, bool isSingle_,
                                                   HeroHealthAndResourceWindow& owner_)
    : UnitBarPanel(name, barKind)
    , isSingle(isSingle_)
    , owner(owner_)
{
}

const Entity* HeroHealthAndResourceBar::Unit() const
{
    return owner.HeroUnit();
}

AbilityResourceType HeroHealthAndResourceBar::ResourceType() const
{
    if (BarKind() == kHealthBar)
        return AbilityResourceType::Health;
    const Entity* hero = owner.HeroUnit();
    if (hero == nullptr)
        return AbilityResourceType::Invalid;
    // For a hero with one resource the second bar asks for slot 1, which is not below the count of
    // 1, and gets Invalid.
    const int32_t slot = BarKind() == kFirstResourceBar ? 0 : (BarKind() == kSecondResourceBar ? 1 : -1);
    // IUnit needs no null test because the window's HeroUnit returns only a hero that has one.
    const auto& resources = hero->IUnit()->abilities.Def().resources;
    return slot >= 0 && slot < resources.Count() ? resources[slot].type : AbilityResourceType::Invalid;
}

CompositeBarRenderData* HeroHealthAndResourceBar::RenderDataOrNull()
{
    HeroHealthAndResourceWindowDef& def = owner.GetWindowDef();
    if (BarKind() == kHealthBar)
        return &def.healthBarRenderData;
    if (BarKind() != kFirstResourceBar && BarKind() != kSecondResourceBar)
    {
        ASSERT_AS(false, "false");
        return nullptr;
    }
    const AbilityResourceType resourceType = ResourceType();
    CompositeBarRenderData* entry =
        (isSingle ? def.singleResourceBarRenderDatas : def.doubleResourceBarRenderDatas).Find(resourceType);
    // A slot without a known resource has no look and draws nothing.
    if (entry == nullptr)
        return nullptr;
    ASSERT_AS(ShouldShowBar(resourceType), "AbilityResourceType::ShouldShowBar(resourceType)");
    return entry;
}

// The caller needs a reference even when there is no look, so the window's spare one stands in.
CompositeBarRenderData& HeroHealthAndResourceBar::BarRenderData()
{
    CompositeBarRenderData* data = RenderDataOrNull();
    return data != nullptr ? *data : owner.NoRenderData();
}

void HeroHealthAndResourceBar::OnRender(const WindowRenderContext& context)
{
    if (RenderDataOrNull() != nullptr)
        UnitBarPanel::OnRender(context);
}

void HeroHealthAndResourceBar::FillBarRecord(CompositeBar& bar)
{
    // The base fills the record first, so the cost set below is not overwritten. For an Invalid
    // type the base's value stays.
    UnitBarPanel::FillBarRecord(bar);
    const AbilityResourceType resourceType = ResourceType();
    if (resourceType != AbilityResourceType::Invalid)
        bar.desiredExpenditure = owner.DesiredExpenditure(resourceType);
}
