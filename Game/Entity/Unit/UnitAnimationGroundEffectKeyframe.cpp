#include "Game/Entity/Unit/UnitAnimationGroundEffectKeyframe.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void UnitAnimationGroundEffectKeyframe::VisitFields(Fields fields)
{
    fields.Int("keyFrame", keyFrame);
    fields.String("effectAliasName", effectAliasName, kAliasNameCapacity);
    fields.Enum("spawnPoint", spawnPoint);
}

void UnitAnimationGroundEffectKeyframe::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void UnitAnimationGroundEffectKeyframe::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}
