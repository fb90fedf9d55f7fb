#include "Game/Entity/Unit/UnitHeroPanelViewportDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

void UnitHeroPanelViewportDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    Visit(reader);
}

void UnitHeroPanelViewportDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    Visit(writer);
}

template <typename Io>
void UnitHeroPanelViewportDef::Visit(Io& io)
{
    io.Float("meshScale", meshScale);
    io.Float("yOffset", yOffset);
    io.Field("backdrop", backdrop);
}
