/*
 * Archives the rate and the start time through one Visit, which keeps both directions on the same
 * keys.
 */
#include "Game/World/Script/PassiveExperienceDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PassiveExperienceDef)

template <typename Io>
void PassiveExperienceDef::Visit(Io& io)
{
    io.Float("passiveExperienceRate", passiveExperienceRate);
    io.Float("passiveExperienceStartTime", passiveExperienceStartTime);
}
