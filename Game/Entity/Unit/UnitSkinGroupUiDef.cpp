#include "Game/Entity/Unit/UnitSkinGroupUiDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

void UnitSkinGroupUiDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    Visit(reader);
}

void UnitSkinGroupUiDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    Visit(writer);
}

template <typename Io>
void UnitSkinGroupUiDef::Visit(Io& io)
{
    io.Field("name", name);
    io.Field("storeIcon", storeIcon);
    io.Field("smallWideIcon", smallWideIcon);
    io.Field("largeWideIcon", largeWideIcon);
    io.Field("overviewIcon", overviewIcon);
    io.Field("selectionIcon", selectionIcon);
    io.Field("overviewPainting", overviewPainting);
}
