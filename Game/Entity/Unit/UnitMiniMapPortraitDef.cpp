#include "Game/Entity/Unit/UnitMiniMapPortraitDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

void UnitMiniMapPortraitDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    Visit(reader);
}

void UnitMiniMapPortraitDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    Visit(writer);
}

template <typename Io>
void UnitMiniMapPortraitDef::Visit(Io& io)
{
    io.Float("maxHealthPercentageThreshold", maxHealthPercentageThreshold);
    io.Bool("isAnimated", isAnimated);
    if (isAnimated)
        io.Field("icon", animatedIcon);
    else
        io.Field("icon", icon);
}
