/*
 * Archives the two override text ids, name before description, through one Visit for both
 * directions.
 */
#include "Game/Entity/Skin/UnitSkinUiDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitSkinUiDef)

template <typename Io>
void UnitSkinUiDef::Visit(Io& io)
{
    io.Field("inGameOverrideName", inGameOverrideName);
    io.Field("inGameOverrideDesc", inGameOverrideDesc);
}
