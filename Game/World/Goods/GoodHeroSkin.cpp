/*
 * Archives a skin good's hero and its hiding flag through one Visit for both directions.
 */
#include "Game/World/Goods/GoodHeroSkin.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodHeroSkin)

template <typename Io>
void GoodHeroSkin::Visit(Io& io)
{
    io.Element("heroName", heroName);
    io.Bool("hideIfUnowned", hideIfUnowned);
}
