#include "Game/World/Goods/GoodIngredient.h"

#include "Core/Type/ArchiveElement.h"

void GoodIngredient::Read(Archive& archive)
{
    ArchiveElement<GoodText>::Read(archive, "name", name);
    archive.ReadInt("quantity", quantity);
}

void GoodIngredient::Write(Archive& archive)
{
    ArchiveElement<GoodText>::Write(archive, "name", name);
    archive.WriteInt("quantity", quantity);
}
