#include "Game/Entity/Unit/UnitAnimationEffectKeyframe.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void UnitAnimationEffectKeyframe::VisitFields(Fields fields)
{
    fields.Int("keyFrame", keyFrame);
    fields.Field("effectId", effectId);
    fields.Field("soundId", soundId);
    fields.Enum("spawnPoint", spawnPoint);
}

void UnitAnimationEffectKeyframe::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void UnitAnimationEffectKeyframe::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}
