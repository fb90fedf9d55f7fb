/*
 * Archives the bar's two colours, both of which stay white until a read replaces them.
 */
#include "Game/World/Const/ResourceBarColorData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ResourceBarColorData)

template <typename Io>
void ResourceBarColorData::Visit(Io& io)
{
    io.Color("remainingColor", remainingColor);
    io.Color("laggedColor", laggedColor);
}
