/*
 * Archives both info cards through one Visit, so reading and writing share the same keys in the
 * same order.
 */
#include "Game/Window/Hud/HeroBottomBar/UseGlyphAbilityButtonSharedDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseGlyphAbilityButtonSharedDef)

template <typename Io>
void UseGlyphAbilityButtonSharedDef::Visit(Io& io)
{
    io.Object("emptyInfoCardDef", emptyInfoCardDef);
    io.Object("disabledByScriptInfoCardDef", disabledByScriptInfoCardDef);
}
