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
    // EntityReleased, UnitRemoved, TeamTargetHeroMarked; the player for HeroChanged and ItemsChanged;
    // the quest for QuestStarted and QuestEnded.
    Entity* entity = nullptr;
    // TeamTargetHeroMarked; the winning team of QuestEnded.
    int32_t teamIndex = -1;
    // ShowMajorAlert.
    const MajorAlertDef* majorAlertDef = nullptr;
    // EntityDefReloaded.
    EntityDef* entityDef = nullptr;
    // ItemsChanged: the kind of items (1 inventory, 2 glyphs, 3 quest, 4 quest reward), the slot
    // (-1 for none) and whether the item can be dropped by hand.
    int32_t itemsChangedKind = -1;
    int32_t slotIndex = -1;
    bool flag = false;
};
