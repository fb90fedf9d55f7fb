#include "Game/World/Goods/GoodRecipe.h"

#include "Core/Type/ArchiveElement.h"

void GoodRecipe::Read(Archive& archive)
{
    ArchiveElement<GoodText>::Read(archive, "productName", productName);
    archive.ReadInt("experienceFromCrafting", experienceFromCrafting);
    ReadDynamicVector(archive, "ingredientCount", "ingredient", ingredient);
}

void GoodRecipe::Write(Archive& archive)
{
    ArchiveElement<GoodText>::Write(archive, "productName", productName);
    archive.WriteInt("experienceFromCrafting", experienceFromCrafting);
    WriteDynamicVector(archive, "ingredientCount", "ingredient", ingredient);
}
