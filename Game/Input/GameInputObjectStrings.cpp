#include "Game/Input/GameInputObjectStrings.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void GameInputObjectStrings::VisitFields(Fields fields)
{
    fields.Field("name", name);
    fields.Field("desc", desc);
}

void GameInputObjectStrings::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void GameInputObjectStrings::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}
