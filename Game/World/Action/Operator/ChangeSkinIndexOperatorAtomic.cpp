#include "Game/World/Action/Operator/ChangeSkinIndexOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeSkinIndexOperatorAtomic)

template <typename Io>
void ChangeSkinIndexOperatorAtomic::Visit(Io& io)
{
    io.Int("newSkinIndex", newSkinIndex);
}

WorldActionResult ChangeSkinIndexOperatorAtomic::Apply(const WorldActionParams&, Entity* primary, Entity*, float, float,
                                                       float) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    // The skin is world state: every world switches it alike; a skin outside the group is
    // reported by the skins and changes nothing.
    if (unit != nullptr)
        unit->skins.SetSkinIndex(newSkinIndex);
    return WorldActionResult();
}
