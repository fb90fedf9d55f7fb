#include "Game/Entity/Unit/UnitRelationColors.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

template <typename Fields>
void UnitRelationColors::VisitFields(Fields fields)
{
    fields.Color("activePlayerHero", activePlayerHero);
    fields.Color("activePlayerMinion", activePlayerMinion);
    fields.Color("friendlyPlayerHero", friendlyPlayerHero);
    fields.Color("friendlyPlayerMinion", friendlyPlayerMinion);
    fields.Color("friendlyWaveMinion", friendlyWaveMinion);
    fields.Color("friendlyStaticUnit", friendlyStaticUnit);
    fields.Color("enemyPlayerHero", enemyPlayerHero);
    fields.Color("enemyPlayerMinion", enemyPlayerMinion);
    fields.Color("enemyWaveMinion", enemyWaveMinion);
    fields.Color("enemyStaticUnit", enemyStaticUnit);
    fields.Color("noTeamUnit", noTeamUnit);
}

void UnitRelationColors::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void UnitRelationColors::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}

const Color& UnitRelationColors::GetUnitRelationColor(const Entity* unit) const
{
    const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
    WorldClient* client = unit != nullptr && unit->World() != nullptr ? unit->World()->GetWorldClient() : nullptr;
    if (iUnit == nullptr || client == nullptr)
        return kOpaqueWhite;
    const UnitOwnership& ownership = iUnit->ownership;
    const bool isHero = iUnit->traits.Has(UnitTrait::Hero);
    if (ownership.IsOwnedByActivePlayer())
        return isHero ? activePlayerHero : activePlayerMinion;
    if (ownership.TeamIndex() == -1 && !ownership.HasPlayer())
        return noTeamUnit;
    // Without an active team nobody is allied: every side shows as an enemy.
    const bool isFriendly = UnitOwnership::IsActiveTeam(client, ownership.TeamIndex());
    if (ownership.HasPlayer())
    {
        if (iUnit->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear))
        {
            if (isHero)
                return isFriendly ? friendlyPlayerHero : enemyPlayerHero;
            return isFriendly ? friendlyPlayerMinion : enemyPlayerMinion;
        }
        return isFriendly ? friendlyStaticUnit : enemyStaticUnit;
    }
    return isFriendly ? friendlyWaveMinion : enemyWaveMinion;
}
