/*
 * Finds the actor's unit and stores it as the buff's compare unit; the step taking the buff as an
 * argument is shared with the parent variant.
 */
#include "Game/World/Action/ChangeBuffCompareUnitAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeBuffCompareUnitAtomic)

template <typename Io>
void ChangeBuffCompareUnitAtomic::Visit(Io& io)
{
    io.Enum("actor", actor);
}

WorldActionResult ChangeBuffCompareUnitAtomic::Execute(const WorldActionParams& params)
{
    ChangeCompareUnit(params, params.buff);
    return WorldActionResult();
}

// Does not ask whether the buff is active; the parent variant checks that before calling.
void ChangeBuffCompareUnitAtomic::ChangeCompareUnit(const WorldActionParams& params, Entity* buff) const
{
    if (buff == nullptr || buff->IBuff() == nullptr)
        return;
    Entity* unit = params.GetActorEntity(actor, nullptr, nullptr);
    // Tells a deliberate clear from a failed lookup, which keeps the old compare unit.
    if (actor != WorldActionActor::Null && (unit == nullptr || unit->IUnit() == nullptr))
        return;
    buff->IBuff()->SetBuffCompareUnit(unit);
}
