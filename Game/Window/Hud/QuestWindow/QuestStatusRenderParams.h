// What a quest kind hands the quest status panel to draw: the objective icon, up to two bars (a
// unit's health or a value of the quest's own) and up to two pip counts. Every part starts empty;
// the kind fills the parts of the drawing it chooses. A value on the caller's stack for one frame.
#pragma once

#include "Game/Entity/Quest/QuestEnums.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Game/UserInterface/PipCountValues.h"

#include <cstdint>

class BrushId;
class Entity;
class PipCountRenderData;

struct QuestStatusRenderParams
{
    struct Icon
    {
        // Picks the frames around the icon; Invalid draws no icon at all (reported).
        QuestObjectiveType objectiveType = QuestObjectiveType::Invalid;
        // Not owned; null draws the frames alone.
        const BrushId* icon = nullptr;
    };

    struct Bar
    {
        static constexpr int32_t kUnitHealth = 0;
        // The unit's health with its text as a share.
        static constexpr int32_t kUnitHealthShare = 1;
        static constexpr int32_t kValue = 2;

        // One of the three above; anything else draws nothing (reported).
        int32_t kind = -1;
        // Value bars only: 0 and 1 colour the bar as the first and the second team, any other as
        // neutral.
        int32_t team = -1;
        bool showText = false;
        // Value bars only: the text shows the maximum beside the value.
        bool showMaximumInText = false;
        // Value bars only.
        bool showPipDivisions = false;
        // Unit bars only; not owned. Drawn only while the local player detects it.
        const Entity* unit = nullptr;
        // Value bars only.
        CompositeBarValues values;
    };

    struct PipCount
    {
        // Not owned; null draws nothing.
        const PipCountRenderData* renderData = nullptr;
        // The objective type whose icons the pips take.
        int32_t index = -1;
        PipCountValues values;
    };

    Icon icon;
    Bar primaryBar;
    Bar secondaryBar;
    PipCount primaryPipCount;
    PipCount secondaryPipCount;
};
