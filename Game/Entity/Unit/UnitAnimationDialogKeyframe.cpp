#include "Game/Entity/Unit/UnitAnimationDialogKeyframe.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void UnitAnimationDialogKeyframe::VisitFields(Fields fields)
{
    fields.Int("keyFrame", keyFrame);
    fields.Enum("dialogType", dialogType);
}

void UnitAnimationDialogKeyframe::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void UnitAnimationDialogKeyframe::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}
