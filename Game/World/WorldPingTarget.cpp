/*
 * Reduces an entity to a few flags and decides from those alone whether a ping may be placed on
 * it, so the rule itself needs no entity.
 */
#include "Game/World/WorldPingTarget.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

WorldPingTarget WorldPingTarget::Of(const Entity* entity)
{
    WorldPingTarget target;
    // For null or another kind of entity all flags stay false, and CanTargetUnit then refuses
    // every ping type.
    const IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    if (unit == nullptr)
        return target;
    const UnitTraits& traits = unit->traits;
    target.isUnit = true;
    target.isHero = static_cast<bool>(traits.HasTrait(UnitTrait::Hero));
    target.isStructure = static_cast<bool>(traits.HasTrait(UnitTrait::Structure));
    target.isMinion = static_cast<bool>(traits.HasTrait(UnitTrait::Minion));
    target.isWaveMinionSuper = static_cast<bool>(traits.HasTrait(UnitTrait::WaveMinionSuper));
    target.isEpicMonster = static_cast<bool>(traits.HasTrait(UnitTrait::EpicMonster));
    target.isQuestFocusTarget = static_cast<bool>(traits.HasTrait(UnitTrait::QuestFocusTarget));
    return target;
}

bool CanTargetUnit(const Entity* entity, WorldPingType pingType, bool isAlly)
{
    return CanTargetUnit(WorldPingTarget::Of(entity), pingType, isAlly);
}

bool CanTargetUnit(const WorldPingTarget& target, WorldPingType pingType, bool isAlly)
{
    // Has to come before the hero test, which would otherwise accept a HeroMissing ping on a hero.
    if (!target.isUnit || pingType == WorldPingType::HeroMissing)
        return false;
    if (target.isHero)
        return true;
    // Allies are answered inside the cases, so a break is reached for enemies only. An allied
    // super wave minion is therefore refused, though an enemy one is accepted.
    switch (pingType)
    {
    case WorldPingType::Alert:
    case WorldPingType::Retreat:
    case WorldPingType::Danger:
    case WorldPingType::AssistMe:
        if (isAlly)
            return !target.isStructure && !target.isMinion;
        break;
    case WorldPingType::OnMyWay:
        if (isAlly)
            return !target.isMinion;
        break;
    // The remaining ping types can go on heroes only.
    default:
        return false;
    }
    // An enemy: anything but a plain minion.
    return !target.isMinion || target.isWaveMinionSuper || target.isEpicMonster || target.isQuestFocusTarget;
}
