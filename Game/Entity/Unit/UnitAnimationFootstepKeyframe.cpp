#include "Game/Entity/Unit/UnitAnimationFootstepKeyframe.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void UnitAnimationFootstepKeyframe::VisitFields(Fields fields)
{
    fields.Int("keyFrame", keyFrame);
    fields.Enum("footType", footType);
    fields.Enum("footstepType", footstepType);
}

void UnitAnimationFootstepKeyframe::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void UnitAnimationFootstepKeyframe::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}
