// One game signal: its type and the values of that type. The sender owns the record for the
// length of the send; a slot copies what it keeps.
#pragma once

#include "Game/Core/GameSignalType.h"

#include <cstdint>

class Entity;
class EntityDef;
class MajorAlertDef;

struct GameSignal
{
    explicit GameSignal(GameSignalType type)
        : type(type)
    {
    }

    GameSignalType Type() const { return type; }

    GameSignalType type;
    // EntityReleased, UnitRemoved, TeamTargetHeroMarked; the player for HeroChanged; the quest for
    // QuestStarted and QuestEnded.
    Entity* entity = nullptr;
    // TeamTargetHeroMarked; the winning team of QuestEnded.
    int32_t teamIndex = -1;
    // ShowMajorAlert.
    const MajorAlertDef* majorAlertDef = nullptr;
    // EntityDefReloaded.
    EntityDef* entityDef = nullptr;
};
