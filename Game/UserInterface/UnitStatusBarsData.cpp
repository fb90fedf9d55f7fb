/*
 * Reads and writes the bar looks through a single visit. The resource bars and the backdrops are
 * enum-indexed arrays, each nested as one object under its own key.
 */
#include "Game/UserInterface/UnitStatusBarsData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitStatusBarsData)

template <typename Io>
void UnitStatusBarsData::Visit(Io& io)
{
    io.Object("healthBarRenderData", healthBarRenderData);
    io.Object("resourceBarRenderDatas", resourceBarRenderDatas);
    io.Object("lifetimeBarRenderData", lifetimeBarRenderData);
    io.Object("captureBarRenderData", captureBarRenderData);
    io.Object("progressBarRenderData", progressBarRenderData);
    io.Object("backdropDatas", backdropDatas);
}
