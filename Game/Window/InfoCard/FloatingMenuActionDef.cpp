/*
 * Reads and writes the texts and icon explaining a menu action through one Visit with shared keys.
 */
#include "Game/Window/InfoCard/FloatingMenuActionDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void FloatingMenuActionDef::Visit(Io& io)
{
    io.Field("icon", icon);
    io.Field("titleText", titleText);
    io.Field("descriptionText", descriptionText);
    io.Field("disabledText", disabledText);
}

DEFINE_READ_WRITE_THROUGH_VISIT(FloatingMenuActionDef)
