/*
 * Reads and writes the overlay's record through one Visit, so both directions share the same keys
 * and order; areas are nested objects, the rest plain fields.
 */
#include "Game/Entity/Quest/QuestHeroOverlayLayout.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestHeroOverlayLayout)

template <typename Io>
void QuestHeroOverlayLayout::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("underlay", underlay);
    io.Object("iconLayout", iconLayout);
    io.Object("textLayout", textLayout);
    io.Field("textFormat", textFormat);
    io.Field("textFont", textFont);
    io.Color("normalTextColor", normalTextColor);
    io.Color("maxCountTextColor", maxCountTextColor);
}
