// One drawing of a row of pips at fixed places in three states (completed, in progress, empty)
// for quest and objective progress: the look (not owned), the area, scale, brush state, tint and
// the quest objective type that picks the icons. Render paints it immediately on a started
// painter; the in-progress icons animate on real time.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"
#include "Game/Entity/Quest/QuestEnums.h"

class Painter;
class PipCountRenderData;
struct PipCountValues;

class PipCount
{
public:
    // renderData outlives the record.
    PipCount(const PipCountRenderData& renderData, const Rect& area);

    // Every pip's underlay, and over the first completed + inProgress pips their icons: the
    // completed icon, else the in-progress animation, the last pip's own while it is in progress.
    static void Render(const PipCount& count, Painter& painter, const PipCountValues& values);

    const PipCountRenderData* renderData = nullptr;
    Rect area;
    float layoutScale = 1.0f;
    BrushState brushState = BrushState::Normal;
    Color tint = Color(1.0f, 1.0f, 1.0f, 1.0f);
    QuestObjectiveType objectiveType = QuestObjectiveType::Friendly;
};
