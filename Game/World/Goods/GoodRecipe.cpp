/*
 * Archives a recipe's product, crafting experience and ingredient list through one Visit for both
 * directions.
 */
#include "Game/World/Goods/GoodRecipe.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodRecipe)

template <typename Io>
void GoodRecipe::Visit(Io& io)
{
    io.Element("productName", productName);
    io.Int("experienceFromCrafting", experienceFromCrafting);
    io.DynamicList("ingredientCount", "ingredient", ingredient);
}
