/*
 * Turns the shown unit's active buffs into a row of icons, emptied and filled anew at each
 * refresh. RefreshBuffs sorts the buffs into two lists, then PlaceGroup fills the icons from a
 * running index, so the primary group takes its places first and the other gets what is left. The
 * refresh and FindBuff both ask GetBuffUnit for the unit, so an override changes the two together.
 * Signals are watched once ConnectSlots has been called, which the constructor does not do.
 */
#include "Game/Window/Hud/ActiveBuffsWindow.h"

#include "Core/Type/FixedVector.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// Whether the buff's definition shows it in the window now.
bool IsBuffShownInWindow(const IBuff& buff)
{
    const BuffUiDef& ui = buff.Def().ui;
    switch (ui.buffWindowVisibility)
    {
    case BuffWindowVisibility::Always:
        return true;
    case BuffWindowVisibility::BuffFloatValueGreaterThanZero:
        // Strictly greater, so a buff whose value is exactly 0 stays hidden.
        return buff.BuffFloatValue(ui.visibilityBuffFloatValueIndex) > 0.0f;
    default:
        return false;
    }
}

// The proxy entity tells kinds apart: two instances are of one kind when their definitions name
// the same proxy. Null when the buff has no definition or its definition names none.
const Entity* BuffProxyOf(const Entity& buff)
{
    return buff.Def() != nullptr ? buff.Def()->proxyEntity : nullptr;
}
} // namespace

ActiveBuffsWindow::ActiveBuffsWindow(const Hud* owner_)
    : Window(kWindowName)
    , owner(owner_)
{
    for (int32_t i = 0; i < kIconCount; ++i)
    {
        icons[i].SetContainer(*this, i);
        AddChild(icons[i]);
    }
}

ActiveBuffsWindow::~ActiveBuffsWindow()
{
    // The icons are members: they die after this body but before the Window base, so they are
    // emptied and unhooked here, while all of them still live.
    for (int32_t i = 0; i < kIconCount; ++i)
        icons[i].Clear();
    RemoveAllChildren();
}

void ActiveBuffsWindow::ConnectSlots()
{
    WatchSignals({GameSignalType::ActivePlayerHeroChanged, GameSignalType::ActiveHeroBuffsChanged});
}

Entity* ActiveBuffsWindow::GetBuffUnit() const
{
    if (owner == nullptr || owner->GetWorldClient() == nullptr)
        return nullptr;
    return owner->GetWorldClient()->GetActivePlayer().HeroUnit();
}

Entity* ActiveBuffsWindow::FindBuff(int32_t id) const
{
    // Asked of the world of the unit shown now, so that a buff of a unit no longer shown, or one
    // released since the last refresh, is never drawn.
    const Entity* unit = GetBuffUnit();
    if (id == kNoEntityId || unit == nullptr || unit->World() == nullptr)
        return nullptr;
    // The id may belong to an entity of any kind, so the result still has to prove it is a buff.
    Entity* buff = unit->World()->Entities().FindEntityOfAnyKind(id);
    return buff != nullptr && buff->IBuff() != nullptr ? buff : nullptr;
}

void ActiveBuffsWindow::OnSignal(const GameSignal& signal)
{
    // Covers just the types ConnectSlots watches; a type added there needs a case here.
    switch (signal.Type())
    {
    case GameSignalType::ActivePlayerHeroChanged:
    case GameSignalType::ActiveHeroBuffsChanged:
        RefreshBuffs();
        break;
    default:
        ASSERT(false);
        break;
    }
}

void ActiveBuffsWindow::RefreshBuffs()
{
    // Cleared before the unit is checked, so that losing the hero leaves an empty row and no stale
    // icons.
    for (int32_t i = 0; i < kIconCount; ++i)
        icons[i].Clear();
    const Entity* unit = GetBuffUnit();
    if (unit == nullptr || unit->IUnit() == nullptr)
        return;
    // Walk order kept within each group. Only the first 24 of a group can show, so the shown
    // buffs past these lists' room would never reach an icon.
    constexpr int32_t kMaxTakenBuffs = 256;
    const Entity* primary[kMaxTakenBuffs];
    const Entity* secondary[kMaxTakenBuffs];
    int32_t primaryCount = 0;
    int32_t secondaryCount = 0;
    const EntityList& active = unit->IUnit()->buffs.ActiveBuffs();
    for (EntityList::ConstIterator i = active.Begin(); i != active.End(); ++i)
    {
        const Entity* buff = *i;
        if (buff == nullptr || buff->IBuff() == nullptr || buff->IBuff()->IsDead() ||
            !IsBuffShownInWindow(*buff->IBuff()))
            continue;
        const bool isPositive = !buff->IBuff()->Def().HasBuffTrait(BuffTrait::Negative);
        // Equal flags mean primary: with arePositiveBuffsPrimary off, a negative buff gives false
        // == false and goes to the first group.
        if (isPositive == def.arePositiveBuffsPrimary)
        {
            if (primaryCount < kMaxTakenBuffs)
                primary[primaryCount++] = buff;
        }
        else if (secondaryCount < kMaxTakenBuffs)
            secondary[secondaryCount++] = buff;
    }
    // The returned index carries the first group's end into the second call. With room for 6 and 5
    // primary icons placed, the secondary group starts at icon 5, places one and stops at 6.
    int32_t next = PlaceGroup(*unit, primary, primaryCount, 0, def.arePositiveBuffsPrimary);
    next = PlaceGroup(*unit, secondary, secondaryCount, next, !def.arePositiveBuffsPrimary);
    ASSERT_AS(next <= def.maxVisibleBuffCount, "totalAddedCount <= maxVisibleBuffCount");
}

int32_t ActiveBuffsWindow::PlaceGroup(const Entity& unit, const Entity* const* buffs, int32_t buffCount, int32_t next,
                                      bool isPositive)
{
    // Gains at most one proxy for each icon filled, so its room for kIconCount entries is enough.
    FixedVector<const Entity*, kIconCount> placedProxies;
    const int32_t limit = def.maxVisibleBuffCount < kIconCount ? def.maxVisibleBuffCount : kIconCount;
    const EntityList& active = unit.IUnit()->buffs.ActiveBuffs();
    for (int32_t b = 0; b < buffCount && next < limit; ++b)
    {
        const Entity* proxy = BuffProxyOf(*buffs[b]);
        if (!ASSERT_AS(proxy != nullptr, "proxyBuff != NULL"))
            continue;
        if (placedProxies.Contains(proxy) && buffs[b]->IBuff()->Def().ui.shouldDuplicatesStackInBuffWindow)
            continue;
        // The whole active list is searched again for this kind, since the count and the longest
        // bar need every living instance. The listed buff itself matches, so one is found. Only a
        // longer bar replaces the choice: fractions 0.3, 0.8 and 0.8 give the second instance and
        // a count of 3.
        const Entity* chosen = nullptr;
        float chosenFraction = 0.0f;
        int32_t count = 0;
        for (EntityList::ConstIterator i = active.Begin(); i != active.End(); ++i)
        {
            const Entity* other = *i;
            if (other == nullptr || other->IBuff() == nullptr || other->IBuff()->IsDead() ||
                BuffProxyOf(*other) != proxy)
                continue;
            ++count;
            const float fraction = other->IBuff()->DurationBarFraction();
            if (chosen == nullptr || fraction > chosenFraction)
            {
                chosen = other;
                chosenFraction = fraction;
            }
        }
        icons[next].SetBuff(chosen, count, isPositive);
        if (!placedProxies.Contains(proxy))
            placedProxies.PushBack(proxy);
        ++next;
    }
    return next;
}

bool ActiveBuffsWindow::BuffUnderPoint(const Point& point) const
{
    if (!IsVisible() || !Area().Contains(point))
        return false;
    for (int32_t i = 0; i < kIconCount; ++i)
    {
        if (icons[i].IsVisible() && icons[i].Area().Contains(point))
            return true;
    }
    return false;
}

bool ActiveBuffsWindow::IgnoresMouse(const Point&) const
{
    return true;
}

void ActiveBuffsWindow::OnParentAreaChanged()
{
    if (Parent() != nullptr && def.layout.isValid)
        ApplyLayout(def.layout);
}
