/*
 * Chooses which resource a bar stands for and which look it is painted with. The bar kind gives a
 * slot, the slot gives the unit's resource type, and the type finds the look in one of the
 * window's two tables. Everything is worked out again at each call, so a new selection needs no
 * update here.
 */
#include "Game/Window/Hud/SelectionWindow/SelectedUnitStatusBar.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindow.h"

SelectedUnitStatusBar::SelectedUnitStatusBar(const char* name, int32_t barKind, bool isSingle_,
                                             SelectedUnitWindow& owner_)
    : UnitBarPanel(name, barKind)
    , isSingle(isSingle_)
    , owner(owner_)
{
}

const Entity* SelectedUnitStatusBar::Unit() const
{
    return owner.SelectedUnit();
}

AbilityResourceType SelectedUnitStatusBar::ResourceType() const
{
    if (BarKind() == kHealthBar)
        return AbilityResourceType::Health;
    const Entity* unit = owner.SelectedUnit();
    if (unit == nullptr)
        return AbilityResourceType::Invalid;
    // Kind to slot: the first resource bar gives 0, the second 1, and any other kind -1, which the
    // range check below turns into Invalid. A unit with one resource likewise gives Invalid for
    // the second bar, since slot 1 is not below a count of 1.
    const int32_t slot = BarKind() == kFirstResourceBar ? 0 : (BarKind() == kSecondResourceBar ? 1 : -1);
    const auto& resources = unit->IUnit()->abilities.Def().resources;
    return slot >= 0 && slot < resources.Count() ? resources[slot].type : AbilityResourceType::Invalid;
}

CompositeBarRenderData* SelectedUnitStatusBar::RenderDataOrNull()
{
    SelectedUnitWindowDef& def = owner.GetWindowDef();
    // The health look depends on no resource slot, so it is returned before the selected unit is
    // asked for.
    if (BarKind() == kHealthBar)
        return &def.healthBarRenderData;
    if (BarKind() != kFirstResourceBar && BarKind() != kSecondResourceBar)
    {
        ASSERT_AS(false, "false");
        return nullptr;
    }
    if (owner.SelectedUnit() == nullptr)
        return nullptr;
    const AbilityResourceType resourceType = ResourceType();
    // A slot of no known type (-1 among them) has no look and draws nothing: it is never used as
    // an index into the four-entry tables.
    CompositeBarRenderData* entry =
        (isSingle ? def.singleResourceBarRenderDatas : def.doubleResourceBarRenderDatas).Find(resourceType);
    if (entry == nullptr)
        return nullptr;
    // Reports only; the entry found is still returned.
    ASSERT_AS(ShouldShowBar(resourceType), "AbilityResourceType::ShouldShowBar(resourceType)");
    return entry;
}

CompositeBarRenderData& SelectedUnitStatusBar::BarRenderData()
{
    CompositeBarRenderData* data = RenderDataOrNull();
    // The caller needs a reference, so the window's shared empty look stands in for null.
    return data != nullptr ? *data : owner.NoRenderData();
}

void SelectedUnitStatusBar::OnRender(const WindowRenderContext& context)
{
    if (RenderDataOrNull() != nullptr)
        UnitBarPanel::OnRender(context);
}
