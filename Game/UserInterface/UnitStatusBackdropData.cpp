/*
 * Reads and writes the backdrop's sizes, underlay and outline through a single visit; the outline
 * underlays go in as one object, an array keyed by team type.
 */
#include "Game/UserInterface/UnitStatusBackdropData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitStatusBackdropData)

template <typename Io>
void UnitStatusBackdropData::Visit(Io& io)
{
    io.Point("healthSize", healthSize);
    io.Point("healthAndOneResourceSize", healthAndOneResourceSize);
    io.Point("lifeTimeOnlySize", lifeTimeOnlySize);
    io.Int("lifeTimeHeightAdjust", lifeTimeHeightAdjust);
    io.Field("underlay", underlay);
    io.Object("outlineLayout", outlineLayout);
    io.Object("outlineUnderlays", outlineUnderlays);
}
