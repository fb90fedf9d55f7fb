/*
 * Reads and writes both texts through one field list, so the two directions agree.
 */
#include "Game/Input/GameInputObjectStrings.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void GameInputObjectStrings::Visit(Fields fields)
{
    fields.Field("name", name);
    fields.Field("desc", desc);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInputObjectStrings)
