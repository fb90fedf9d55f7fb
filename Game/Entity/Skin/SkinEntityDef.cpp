/*
 * Archives the skin part as one nested object and hands validation on to it.
 */
#include "Game/Entity/Skin/SkinEntityDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SkinEntityDef)

template <typename Io>
void SkinEntityDef::Visit(Io& io)
{
    io.Object("iSkinDef", iSkinDef);
}

void SkinEntityDef::Validate(const EntityDef* requestingDef)
{
    // The part takes a reference, so without a requester this definition is the one passed on.
    iSkinDef.Validate(requestingDef != nullptr ? *requestingDef : *this);
}
