#include "Game/World/Goods/GoodBundle.h"

void GoodBundle::Read(Archive& archive)
{
    ReadDynamicVector(archive, "itemCount", "item", item);
}

void GoodBundle::Write(Archive& archive)
{
    WriteDynamicVector(archive, "itemCount", "item", item);
}
