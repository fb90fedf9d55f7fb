// What an order does to its unit, as the queue compares it between orders: whether it moves the
// unit, uses an ability or attacks, and what its ability use is doing right now.
#pragma once

struct OrderLocks
{
    // The locks of an order that only moves its unit.
    static OrderLocks Moving()
    {
        OrderLocks locks;
        locks.willMove = true;
        return locks;
    }

    bool willMove = false;
    bool willUseAbility = false;
    // The order's ability use is in its UseAbility state.
    bool isUsingAbilityNow = false;
    // An attack order in its UseAbility state.
    bool isAttackingNow = false;
    // The order's ability may be used while an attack runs.
    bool canUseDuringAttack = false;
};
