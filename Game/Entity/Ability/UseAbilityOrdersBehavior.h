// Which of a unit's orders survive when it starts using an ability, by the shape of the use: one
// stop filter for every use, or one per case of its target (enemy or friendly, the attack target
// or another, in casting range or not), of its target point (in range or not) or of a dash (along
// the unit's facing or not). The world constants hold one per UseAbilityOrdersBehaviorType; an
// ability definition names the type it follows.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Order/OrderStopFilter.h"

class UseAbilityOrdersBehavior : public Archivable
{
public:
    // "hasConditions", then "noConditions" without conditions; with them "hasEntityTargetConditions"
    // (its enemy/friendly and attack-target groups each behind their flag), "hasPointTargetConditions"
    // and "hasDashConditions", each group's filters behind its flag.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Exactly one kind of condition (entity, point or dash), and an entity kind decided either by
    // side or by attack target; without conditions no kind at all. Each breach is reported; false
    // when one was found.
    bool Validate() const;

    bool operator==(const UseAbilityOrdersBehavior& rhs) const;

    bool hasConditions = false;
    OrderStopFilter noConditions;
    bool hasEntityTargetConditions = false;
    bool hasEnemyFriendlyTargetConditions = false;
    OrderStopFilter enemyTargetInRange;
    OrderStopFilter enemyTargetNotInRange;
    OrderStopFilter friendlyTargetInRange;
    OrderStopFilter friendlyTargetNotInRange;
    bool hasAttackTargetConditions = false;
    OrderStopFilter attackTargetInRange;
    OrderStopFilter attackTargetNotInRange;
    OrderStopFilter notAttackTargetInRange;
    OrderStopFilter notAttackTargetNotInRange;
    bool hasPointTargetConditions = false;
    OrderStopFilter pointTargetInRange;
    OrderStopFilter pointTargetNotInRange;
    bool hasDashConditions = false;
    OrderStopFilter dashInMoveDirection;
    OrderStopFilter dashNotInMoveDirection;

private:
    template <typename Io>
    void Visit(Io& io);
};
