#include "Game/Render/UserInterfaceBillboardDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// A fade of more than a minute is a typing slip.
constexpr float kMaxBillboardFadeSeconds = 60.0f;
} // namespace

template <typename Fields>
void UserInterfaceBillboardDef::VisitFields(Fields fields)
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
    fields.Float("orderBillboardFadeTime", orderBillboardFadeTime, 0.0f, kMaxBillboardFadeSeconds);
}

void UserInterfaceBillboardDef::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void UserInterfaceBillboardDef::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}
