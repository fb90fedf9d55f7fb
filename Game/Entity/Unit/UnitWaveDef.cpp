/*
 * Archives the wave part of a unit definition and resolves its members' definition ids.
 */
#include "Game/Entity/Unit/UnitWaveDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitWaveDef)

template <typename Io>
void UnitWaveDef::Visit(Io& io)
{
    io.Bool("isWave", isWave);
    // The flag is visited first, so a read follows the loaded value.
    if (isWave)
        io.List("unitDefCount", "unitDef", unitDefs, true);
}

void UnitWaveDef::Validate(const EntityDef* requestingDef) const
{
    for (int32_t i = 0; i < unitDefs.Count(); ++i)
        unitDefs[i].defaultUnitDefId.ResolveOrFailForDef(requestingDef);
}
