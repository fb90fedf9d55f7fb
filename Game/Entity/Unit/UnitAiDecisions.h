// The plain values of a unit's AI that its decisions set: whether it waits for an order, its
// auto-attack row and column, and the times of its aggro, waits and flights. A base of the
// component, so that its checksum compares them as one block of bytes; the flags come last, so
// the block has no padding inside.
#pragma once

#include "Game/Entity/Unit/UnitAiEnums.h"

struct UnitAiDecisions
{
    AutoAttackTargetterType autoAttackTargetterType = AutoAttackTargetterType::Invalid;
    AutoAttackTargetType autoAttackTargetType = AutoAttackTargetType::Invalid;
    // Seconds of world time.
    float lastAggroTimeDueToAttackDamage = -1.0f;
    float nextWaitChangeTime = -1.0f;
    float nextStopRunningTime = -1.0f;
    float lastAutoAcquiredTargetTime = -1.0f;
    // Seconds a wave minion may chase its auto-acquired target.
    float maxTimeToEngageAutoAcquiredTarget = -1.0f;
    float cachedMaxAbilityRange = -1.0f;
    // Set by the player's stop command; a command that adds an order clears it.
    bool disabledByStopCommand = false;
    bool shouldUnitMoveToAttack = false;
};
