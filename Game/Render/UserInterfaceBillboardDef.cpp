/*
 * Lists the archive fields of the marker look once, in a single templated visit that the macro at
 * the end turns into both reading and writing, so the two cannot drift apart in names or order.
 */
#include "Game/Render/UserInterfaceBillboardDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// A fade of more than a minute is a typing slip.
constexpr float kMaxBillboardFadeSeconds = 60.0f;
} // namespace

template <typename Fields>
void UserInterfaceBillboardDef::Visit(Fields fields)
{
    fields.Object("textureNames", textureNames);
    fields.Color("ownedEntityColor", ownedEntityColor);
    fields.Color("alliedEntityColor", alliedEntityColor);
    fields.Color("hostileEntityColor", hostileEntityColor);
    fields.Color("neutralEntityColor", neutralEntityColor);
    fields.Color("inAbilityRangeColor", inAbilityRangeColor);
    fields.Color("outOfAbilityRangeColor", outOfAbilityRangeColor);
    fields.Color("unableToCastAbilityColor", unableToCastAbilityColor);
    fields.Color("abilityInvalidPositionColor", abilityInvalidPositionColor);
    fields.Color("orderBillboardColor", orderBillboardColor);
    // The bounds passed are 0 to 60 seconds; 0 is a usable length, which the renderer treats as an
    // immediate end.
    fields.Float("orderBillboardFadeTime", orderBillboardFadeTime, 0.0f, kMaxBillboardFadeSeconds);
}

DEFINE_READ_WRITE_THROUGH_VISIT(UserInterfaceBillboardDef)
