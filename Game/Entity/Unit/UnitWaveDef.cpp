#include "Game/Entity/Unit/UnitWaveDef.h"

void UnitWaveDef::Read(Archive& archive)
{
    archive.ReadBool("isWave", isWave);
    if (isWave)
        ReadFixedVector(archive, "unitDefCount", "unitDef", unitDefs, true);
}

void UnitWaveDef::Write(Archive& archive)
{
    archive.WriteBool("isWave", isWave);
    if (isWave)
        WriteFixedVector(archive, "unitDefCount", "unitDef", unitDefs, true);
}

void UnitWaveDef::Validate(const EntityDef* requestingDef) const
{
    for (int32_t i = 0; i < unitDefs.Count(); ++i)
        unitDefs[i].defaultUnitDefId.ResolveOrFailForDef(requestingDef);
}
