#include "Game/World/Const/GoodStoreTagData.h"

void GoodStoreTagData::Read(Archive& archive)
{
    archive.ReadField("smallIcon", smallIcon);
    archive.ReadField("text", text);
}

void GoodStoreTagData::Write(Archive& archive)
{
    archive.WriteField("smallIcon", smallIcon);
    archive.WriteField("text", text);
}
