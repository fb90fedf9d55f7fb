/*
 * Archives one recipe ingredient, a name with a quantity, through one Visit for both directions.
 */
#include "Game/World/Goods/GoodIngredient.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodIngredient)

template <typename Io>
void GoodIngredient::Visit(Io& io)
{
    io.Element("name", name);
    io.Int("quantity", quantity);
}
