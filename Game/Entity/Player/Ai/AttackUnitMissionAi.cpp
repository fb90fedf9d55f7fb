#include "Game/Entity/Player/Ai/AttackUnitMissionAi.h"

#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectGrid.h"

namespace
{
// The objective's target the hero kills soonest, counting the walk to it; of equal times the lower
// entity id, so that every machine picks the same one.
Entity* ChooseTarget(const Entity& hero, const EntityList& targets)
{
    Entity* best = nullptr;
    float bestTime = 0.0f;
    for (EntityList::ConstIterator i = targets.Begin(); i != targets.End(); ++i)
    {
        const float time = AiHelper::TimeToKillAfterApproach(hero, **i);
        if (best == nullptr || time < bestTime || (time == bestTime && (*i)->GetId() < best->GetId()))
        {
            best = *i;
            bestTime = time;
        }
    }
    return best;
}

// Where the hero's side last saw the target; its true position when the side never saw it.
Vector3 LastSeenPosition(const Entity& hero, const Entity& target)
{
    const UnitDetectedState& seen = target.IUnit()->detect.DetectedInfo(hero.IUnit()->ownership.TeamIndex());
    if (seen.lastDetectedTime < 0.0f)
        return target.IUnit()->basis.Basis().position;
    return seen.lastDetectedPosition;
}
} // namespace

void AttackUnitMissionAi::Update()
{
    Entity* target = ChooseTarget(*GetHero(), GetObjective().targetUnits);
    if (target == nullptr)
        return;
    if (DetectGrid::IsUnitDetectedBy(GetHero(), target))
        AiHelper::AttackUnit(*GetHero(), target);
    else
        AiHelper::MoveToPosition(*GetHero(), LastSeenPosition(*GetHero(), *target), 1.0f,
                                 OrderParams::kAttackMoveNearDestination, 0.0f, Vector3());
    if (target->IUnit()->traits.HasTrait(UnitTrait::Hero))
        GetHero()->IUnit()->autoCastAi.stance = AutoCastStance::KillHero;
}
