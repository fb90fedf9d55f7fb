/*
 * Reads and writes an ability set through one Visit: the attack index, then two counted lists.
 */
#include "Game/Entity/Unit/UnitAbilitySetDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAbilitySetDef)

template <typename Io>
void UnitAbilitySetDef::Visit(Io& io)
{
    io.Int("attackIndex", attackIndex);
    io.List("specialCount", "special", specials);
    io.List("emoteCount", "emote", emotes);
}
