/*
 * Archives the flair's fields and tells whether it names an effect or a sound.
 */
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

DEFINE_READ_WRITE_THROUGH_VISIT(AddonFlairDef)

bool AddonFlairDef::HasEffectOrSound() const
{
    // An id counts as set when its name has at least one character; the mesh index plays no part
    // in the answer.
    return effectId.GetName()[0] != '\0' || soundId.GetName()[0] != '\0';
}
