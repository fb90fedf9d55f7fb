// The ability card's part of the card definition ("abilityRendererDef"): the gap between a cost
// and the cooldown on their line, the cooldown's label, the note of an ability without a level,
// the damage total's label and a label and colour per damage type and per resource, each under the
// value's name.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Window/InfoCard/GameInfoCardLabelColorDef.h"

#include <cstdint>

class GameInfoCardAbilityRendererDef : public Archivable
{
public:
    // "resourceCostAndCooldownHorizontalGap", "cooldownLabel", "abilityHasNoLevelDescription",
    // "totalDamageDealtLabel", "damageDealtPerTypeDefs", "resourceCostDefs".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t resourceCostAndCooldownHorizontalGap = 0;
    StringId cooldownLabel;
    StringId abilityHasNoLevelDescription;
    StringId totalDamageDealtLabel;
    EnumIndexedArray<DamageType, GameInfoCardLabelColorDef, kDamageTypeCount> damageDealtPerTypeDefs;
    EnumIndexedArray<AbilityResourceType, GameInfoCardLabelColorDef, kAbilityResourceTypeCount> resourceCostDefs;

private:
    template <typename Io>
    void Visit(Io& io);
};
