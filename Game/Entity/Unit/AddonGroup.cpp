/*
 * Reads and writes the weight of creating nothing, then the candidates, through one shared Visit.
 */
#include "Game/Entity/Unit/AddonGroup.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AddonGroup)

template <typename Io>
void AddonGroup::Visit(Io& io)
{
    io.Int("createNoAddonChanceWeight", createNoAddonChanceWeight);
    io.DynamicList("addonCount", "addon", addons);
}
