/*
 * Draws quest progress as a row of pips placed by a fixed start and stride, not fitted to the area
 * as PipBar does. The values decide each pip's state and the objective type picks the icon set.
 * Each pip gets its underlay first, then at most one icon over it.
 */
#include "Game/UserInterface/PipCount.h"

#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/UserInterface/PipCountRenderData.h"
#include "Game/UserInterface/PipCountValues.h"

namespace
{
// The cast drops the fraction: 5 at scale 1.5 is 7.5 and becomes 7.
int32_t PipCountScaled(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}
} // namespace

PipCount::PipCount(const PipCountRenderData& renderData_, const Rect& area_)
    : renderData(&renderData_)
    , area(area_)
{
}

void PipCount::Render(const PipCount& count, Painter& painter, const PipCountValues& values)
{
    if (!ASSERT_AS(count.renderData != nullptr, "renderData != NULL") ||
        !ASSERT_AS(values.IsValid(), "values.IsValid()"))
        return;
    const PipCountRenderData& data = *count.renderData;
    const PipCountLayoutData& layout = data.layoutData;
    const float s = count.layoutScale;
    // Read once, so that all animated icons of this drawing show the same moment.
    const float now = RealTime::GetSeconds();
    const int32_t state = static_cast<int32_t>(count.brushState);
    constexpr int32_t kPipCountStretched = static_cast<int32_t>(BrushRenderMode::Stretched);
    const PipCountIconData& icons = data.GetIconData(count.objectiveType);
    for (int32_t a = 0; a < values.total; ++a)
    {
        // The whole offset is scaled at once, so dropped fractions do not add up along the row:
        // with begin 4, stride 5 and scale 1.5 the pips start at 6, 13 and 21, where repeated
        // steps of 7 would reach only 20.
        const int32_t left = count.area.left + PipCountScaled(layout.pipTopLeftBegin.x + a * layout.pipStride.x, s);
        const int32_t top = count.area.top + PipCountScaled(layout.pipTopLeftBegin.y + a * layout.pipStride.y, s);
        const Rect pip(left, top, left + PipCountScaled(layout.pipSize.x, s),
                       top + PipCountScaled(layout.pipSize.y, s));
        painter.PaintBrush(PaintBrush(layout.underlayLayout.CalculateArea(pip, s), count.tint, data.underlay.GetBrush(),
                                      state, s, kPipCountStretched));
        // With 2 completed and 1 in progress of 4, pips 0 and 1 are completed, pip 2 is in
        // progress and pip 3 keeps its bare underlay.
        if (a >= values.completed + values.inProgress)
            continue;
        Brush* icon = nullptr;
        // Completed is tested first, so a finished last pip shows the completed icon; the final
        // animation appears only while that last pip is in progress.
        if (a < values.completed)
            icon = icons.completedIcon.GetBrush();
        else if (a + 1 == values.total)
            icon = icons.finalInProgressIcon.GetFrameBrush(now);
        else
            icon = icons.inProgressIcon.GetFrameBrush(now);
        painter.PaintBrush(
            PaintBrush(layout.iconLayout.CalculateArea(pip, s), count.tint, icon, state, s, kPipCountStretched));
    }
}
