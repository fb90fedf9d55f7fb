/*
 * Archives the look of the attribute bars, nesting one record for each bar; a single Visit per
 * class serves both reading and writing, so a key changed there changes in both directions.
 */
#include "Game/UserInterface/HeroKitAttributeBarsRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroKitAttributeBarsRenderData::PipBarData)

template <typename Io>
void HeroKitAttributeBarsRenderData::PipBarData::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Object("barRenderData", barRenderData);
}

DEFINE_READ_WRITE_THROUGH_VISIT(HeroKitAttributeBarsRenderData)

template <typename Io>
void HeroKitAttributeBarsRenderData::Visit(Io& io)
{
    io.Object("underlayLayout", underlayLayout);
    io.Field("underlay", underlay);
    io.Object("pipBarDatas", pipBarDatas);
}
