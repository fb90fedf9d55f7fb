// Which units a map ping may be placed on. Heroes always; a missing-hero ping never goes on a unit;
// allied minions and (but for "on my way") allied structures are no targets, nor are plain enemy
// minions, unless they are super wave minions, epic monsters or the focus of a quest.
#pragma once

#include "Game/World/WorldEnums.h"

class Entity;

// What the rule reads of a unit: its kind and the traits it has now.
struct WorldPingTarget
{
    bool isUnit = false;
    bool isHero = false;
    bool isStructure = false;
    bool isMinion = false;
    bool isWaveMinionSuper = false;
    bool isEpicMonster = false;
    bool isQuestFocusTarget = false;

    // The kind and the current traits of an entity; no unit for null or an entity of another kind.
    static WorldPingTarget Of(const Entity* entity);
};

// Whether a ping of the type may be placed on the target; isAlly: the target's team is the
// pinging player's.
bool CanTargetUnit(const WorldPingTarget& target, WorldPingType pingType, bool isAlly);
bool CanTargetUnit(const Entity* entity, WorldPingType pingType, bool isAlly);
