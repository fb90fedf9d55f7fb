/*
 * Keeps a player's minion list in step with the world's units and with the kept checksum. AddUnit
 * filters and appends, RemoveUnit drops, Visit reads or writes the list, and each marks the kept
 * sum once the list may have changed. After a state read, HoldsOnlyItsMinions tells whether the
 * references fit this player. The destructor expects the list to be empty by then.
 */
#include "Game/Entity/Player/PlayerUnits.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldStateVersion.h"

PlayerUnits::PlayerUnits(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

PlayerUnits::~PlayerUnits()
{
    ASSERT(minions.Count() == 0);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(PlayerUnits)

template <typename Io>
void PlayerUnits::Visit(Io& io)
{
    // Tested before anything is read or written, so a form without minions neither holds nor
    // expects the field.
    if (!WorldStateVersion::HasPlayerMinions(io.archive))
        return;
    WorldEntities* entities = io.EntitiesIfAny();
    if (entities != nullptr)
        io.EntityReferenceList(*entities, "minions", minions, EntityType::Unit);
    minionsSum.MarkChanged();
}

void PlayerUnits::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(minionsSum.Get([this] { return minions.IdChecksum(); }));
}

bool PlayerUnits::IsMinion(const Entity& unit)
{
    return static_cast<bool>(unit.IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::Minion));
}

void PlayerUnits::AddUnit(Entity* unit)
{
    if (!ASSERT(unit != NULL) || !ASSERT(unit->IUnit() != NULL) || !IsMinion(*unit))
        return;
    ASSERT_AS(!unit->IUnit()->Def()->structure.isStructure, "!unit->IUnit()->structure.Def()->isStructure");
    // A unit listed twice would stay behind when it is released.
    if (!ASSERT_AS(!minions.Contains(unit), "!Contains(data)"))
        return;
    minions.PushBack(unit);
    minionsSum.MarkChanged();
}

void PlayerUnits::RemoveUnit(Entity* unit)
{
    minions.TryRemove(unit);
    minionsSum.MarkChanged();
}

bool PlayerUnits::HoldsOnlyItsMinions() const
{
    for (EntityList::ConstIterator i = minions.Begin(); i != minions.End(); ++i)
    {
        const Entity* unit = *i;
        // A reference just read may be null or name something that is no unit, so both are ruled
        // out before the unit part is followed here and in IsMinion.
        if (unit == nullptr || unit->IUnit() == nullptr || unit->IUnit()->ownership.GetPlayer() != thisEntity ||
            !IsMinion(*unit))
            return false;
        // Lists are short: a few minions at most.
        for (EntityList::ConstIterator j = minions.Begin(); j != i; ++j)
        {
            // Compares with the earlier entries only, so each pair is met once: in A, B, A the
            // third entry meets the first and fails the list.
            if (*j == unit)
                return false;
        }
    }
    return true;
}
