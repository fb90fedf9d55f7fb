#include "Game/Entity/Addon/AddonFlairDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void AddonFlairDef::Visit(Io& io)
{
    io.Field("effectId", effectId);
    io.Field("soundId", soundId);
    io.Bool("canPlayIfNotDetected", canPlayIfNotDetected);
    io.Int("meshIndex", meshIndex);
    io.Enum("attachPoint", attachPoint);
}

void AddonFlairDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    Visit(reader);
}

void AddonFlairDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    Visit(writer);
}

bool AddonFlairDef::HasEffectOrSound() const
{
    return effectId.GetName()[0] != '\0' || soundId.GetName()[0] != '\0';
}
