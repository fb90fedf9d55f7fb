#include "Game/World/WorldPingTarget.h"

bool CanTargetUnit(const WorldPingTarget& target, WorldPingType pingType, bool isAlly)
{
    if (!target.isUnit || pingType == WorldPingType::HeroMissing)
        return false;
    if (target.isHero)
        return true;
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
    default:
        return false;
    }
    // An enemy: anything but a plain minion.
    return !target.isMinion || target.isWaveMinionSuper || target.isEpicMonster || target.isQuestFocusTarget;
}
