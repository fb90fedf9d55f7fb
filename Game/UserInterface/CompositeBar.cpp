/*
 * Paints a composite bar in layers, from its underlay to its overlay. RenderBar turns the values
 * into shares of the maximum, fills the whole bar with the current value's brushes, then covers it
 * from the far end with the missing, lagged, bonus and desired-expenditure parts. BarPainter turns
 * distances from the far end into rectangles, so one calculation serves both fill directions. Pips
 * and texts follow on top of the parts. The order of the calls is the layering, so moving one
 * changes what hides what.
 */
#include "Game/UserInterface/CompositeBar.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/DynamicString.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/UserInterface/CompositeBarValues.h"

#include <cmath>

namespace
{
constexpr int32_t kBarStretched = static_cast<int32_t>(BrushRenderMode::Stretched);
constexpr int32_t kBarTiledEdges = static_cast<int32_t>(BrushRenderMode::StretchedEdgeTiled);

// Drops the fraction towards zero: 7.9 gives 7 and -7.9 gives -7.
int32_t BarPixels(float value)
{
    return static_cast<int32_t>(value);
}

// Paints one bar's brush items with the bar's tint, state and scale.
class BarPainter
{
public:
    BarPainter(const CompositeBar& bar, Painter& painter, const Rect& barArea)
        : bar(bar)
        , painter(painter)
        , barArea(barArea)
    {
    }

    void Paint(Brush* brush, const Rect& rect, int32_t mode) const
    {
        painter.PaintBrush(
            PaintBrush(rect, bar.tint, brush, static_cast<int32_t>(bar.brushState), bar.layoutScale, mode));
    }

    // The span between two distances from the far end, at the bar's height.
    Rect Span(int32_t nearDistance, int32_t farDistance) const
    {
        // For a bar from x 100 to 300, the distances 20 and 50 give 250 to 280 when the fill
        // starts at the left, and 120 to 150 when it is mirrored.
        if (bar.fillFromLeft)
            return Rect(barArea.right - farDistance, barArea.top, barArea.right - nearDistance, barArea.bottom);
        return Rect(barArea.left + nearDistance, barArea.top, barArea.left + farDistance, barArea.bottom);
    }

    // The cap at a distance from the far end: from its offset outwards, its width towards the
    // fill's start.
    void PaintEndCap(const CompositeBarBrushes& brushes, int32_t edge) const
    {
        const CompositeBarRenderData& data = *bar.renderData;
        // Distances grow towards the fill's start, so a positive offset moves the cap into the
        // fill and a negative one towards the far end.
        const int32_t outer = edge + BarPixels(static_cast<float>(data.endCapOffset) * bar.layoutScale);
        const int32_t width = BarPixels(static_cast<float>(data.endCapWidth) * bar.layoutScale);
        Paint(brushes.endCap.GetBrush(), Span(outer, outer + width), kBarStretched);
    }

    // A part between two edges (distances from the far end), shifted by the missing offset, its
    // cap at the edge towards the far end.
    void PaintPart(const CompositeBarBrushes& brushes, int32_t previousEdge, int32_t newEdge, float now) const
    {
        const int32_t offset = BarPixels(static_cast<float>(bar.renderData->barMissingOffset) * bar.layoutScale);
        // RenderBar widens the missing overlay by the same offset, so the first part starts where
        // that overlay ends. The cap below is given the unshifted edge and moves only by its own
        // endCapOffset.
        const Rect span = Span(previousEdge + offset, newEdge + offset);
        Paint(brushes.underlay.GetBrush(), span, kBarStretched);
        Paint(brushes.animatedOverlay.GetFrameBrush(now), span, kBarTiledEdges);
        PaintEndCap(brushes, previousEdge);
    }

private:
    const CompositeBar& bar;
    Painter& painter;
    Rect barArea;
};

// A relation outside the list takes index 0, so the result is below kUnitTeamTypeCount and can
// index the colours directly.
int32_t BarTeamIndex(UnitTeamType teamType)
{
    const int32_t index = static_cast<int32_t>(teamType);
    return index >= 0 && index < kUnitTeamTypeCount ? index : 0;
}

// One of the bar's texts with its values as the parameters of the chosen format.
void PaintBarText(const CompositeBar& bar, CompositeBarRenderData::Text& text, CompositeBarTextFormatType format,
                  FloatFormat numberFormat, float value, float maximum, Painter& painter)
{
    DynamicString formatted;
    const int32_t formatIndex = static_cast<int32_t>(format);
    // The format index is used only inside the cases, so a format without a case never reaches the
    // formats; it asserts and the text stays empty.
    switch (format)
    {
    case CompositeBarTextFormatType::Value:
        text.formats[formatIndex].Format(formatted, Float::ToString(value, numberFormat));
        break;
    case CompositeBarTextFormatType::ValueAndMax:
        text.formats[formatIndex].Format(formatted, Float::ToString(value, numberFormat),
                                         Float::ToString(maximum, numberFormat));
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
    PaintTextParams params(text.colors[BarTeamIndex(bar.teamType)]);
    params.hasDropShadowColor = true;
    params.dropShadowColor = text.dropShadowColors[BarTeamIndex(bar.teamType)];
    painter.PaintTextWithEffects(params, text.font.fontId.GetFont(), formatted, bar.textScale,
                                 FontRect(text.layout.CalculateArea(bar.area, bar.layoutScale)), text.font.fontStyle);
}

// The division lines inside the filled part: one every "minorPipStride" value units, none at the
// start edge or beyond the fill, never more than the bar has pixels.
void PaintPips(const CompositeBar& bar, const CompositeBarValues& values, const Rect& barArea, Painter& painter)
{
    const CompositeBarPipDivisionData& pips = bar.renderData->pipDivisionData;
    const float filled = values.current + values.lagged + values.primaryBonus + values.secondaryBonus;
    // The comparisons are negated so that a NaN returns here too, as do an empty fill and a stride
    // of 0, which would otherwise be divided by below.
    if (!(filled > 0.0f) || !(values.maximum > 0.0f) || !(pips.minorPipStride > 0.0f))
        return;
    const int32_t width = barArea.right - barArea.left;
    const float countValue = std::floor(values.maximum / pips.minorPipStride);
    if (!(countValue >= 1.0f) || width <= 0)
        return;
    // A count beyond the bar's pixels would not fit an integer for a tiny stride; the loop below
    // stops at the bar's width anyway.
    const int32_t count = countValue > static_cast<float>(width) ? width + 1 : static_cast<int32_t>(countValue);
    // Rounded up, so the spacing is at least one pixel even when the count is width + 1. With a
    // width of 202, a maximum of 1000 and a stride of 250, the count is 4 and the spacing 51,
    // which puts pips at 51, 102 and 153.
    const int32_t spacing = static_cast<int32_t>(std::ceil(static_cast<float>(width) / static_cast<float>(count)));
    const int32_t height = barArea.bottom - barArea.top;
    const int32_t team = BarTeamIndex(bar.teamType);
    for (int32_t i = 1; i < count; ++i)
    {
        // The first test is strict: with a stride of 250 and 500 filled, the pip at 250 is drawn
        // and the one at 500 is not.
        if (!(static_cast<float>(i) * pips.minorPipStride < filled) || i * spacing >= width)
            break;
        // The interval is tested first because a remainder by 0 is undefined. An interval of 4
        // makes pips 4, 8 and 12 major.
        const bool isMajor = pips.majorPipInterval > 0 && i % pips.majorPipInterval == 0;
        const int32_t pipHeight = isMajor ? height : BarPixels(pips.minorPipHeightRatio * static_cast<float>(height));
        // Pips are counted from the fill's start, unlike the distances Span takes.
        const int32_t centre = bar.fillFromLeft ? barArea.left + i * spacing : barArea.right - i * spacing;
        const int32_t left = BarPixels(static_cast<float>(centre) - pips.lineWidth * 0.5f);
        // Taken from the rounded left side, so the pips of one bar share one width: a centre of
        // 151 and a line of 3 give 149 to 152.
        const int32_t right = left + BarPixels(pips.lineWidth);
        const int32_t top = pips.anchorToBottom ? barArea.bottom - pipHeight : barArea.top;
        painter.PaintRect(PaintRect(Rect(left, top, right, top + pipHeight),
                                    isMajor ? pips.majorColors[team] : pips.minorColors[team]));
    }
}
} // namespace

CompositeBar::CompositeBar(const Rect& area_, CompositeBarRenderData& renderData_)
    : area(area_)
    , renderData(&renderData_)
{
}

void CompositeBar::RenderBar(const CompositeBar& bar, const CompositeBarValues& values, Painter& painter)
{
    ProfilerScope scope("RenderBar");
    // renderData is a public pointer that can be reset after construction; without a look nothing
    // is painted.
    if (!ASSERT_AS(bar.renderData != nullptr, "renderData != NULL"))
        return;
    CompositeBarRenderData& data = *bar.renderData;
    const BarPainter whole(bar, painter, bar.area);
    whole.Paint(data.underlay.GetBrush(), bar.area, kBarStretched);
    // Also guards the divisions by the maximum below.
    if (values.maximum > 0.0f)
    {
        const Rect barArea = data.barLayout.CalculateArea(bar.area, bar.layoutScale);
        const float width = static_cast<float>(barArea.right - barArea.left);
        const BarPainter parts(bar, painter, barArea);
        const CompositeBarBrushes& brushes = data.GetBarBrushes(bar.teamType);
        // Read once, so the animated overlays of the parts show the same moment.
        const float now = RealTime::GetSeconds();
        // The current value's brushes cover the whole bar area; no rectangle is worked out for the
        // current value. It shows wherever the parts laid later leave it uncovered.
        parts.Paint(brushes.underlay.GetBrush(), barArea, kBarStretched);
        parts.Paint(brushes.animatedOverlay.GetFrameBrush(now), barArea, kBarTiledEdges);

        const float current = values.current / values.maximum;
        const float lagged = values.lagged / values.maximum;
        const float primaryBonus = values.primaryBonus / values.maximum;
        const float secondaryBonus = values.secondaryBonus / values.maximum;
        float desiredExpenditure = 0.0f;
        // The cost is limited to what there is: with a maximum of 100 and a current value of 30, a
        // cost of 10 gives 0.1 and a cost of 50 gives 0.3.
        if (bar.desiredExpenditure > 0.0f)
            desiredExpenditure =
                values.current > bar.desiredExpenditure ? bar.desiredExpenditure / values.maximum : current;
        // Without these brushes no part is laid for the lagged and bonus shares, yet they still
        // count in the missing share below, so they are expected to be 0.
        if (!data.hasLaggedAndBonusBrushes)
            ASSERT_AS(lagged + primaryBonus + secondaryBonus == 0.0f, "laggedAndBonusPercentage == 0.f");
        if (!data.hasDesiredExpenditureBrushes)
            ASSERT_AS(desiredExpenditure == 0.0f, "desiredExpenditurePercentage == 0.f");

        // The clamp covers parts that add up to more than the maximum: 90 current and 20 bonus of
        // 100 leave nothing missing. The desired expenditure is left out because it lies on the
        // current value and does not add to it.
        const float missing = Clamp(1.0f - (current + lagged + primaryBonus + secondaryBonus), 0.0f, 1.0f);
        const int32_t missingWidth =
            BarPixels(width * missing + static_cast<float>(data.barMissingOffset) * bar.layoutScale);
        parts.Paint(data.barMissingOverlay.GetBrush(), parts.Span(0, missingWidth), kBarStretched);

        float running = missing;
        int32_t edge = BarPixels(width * missing);
        // Each edge comes from the running sum, not from a rounded width, so parts meet without
        // gaps and rounding does not add up. At 200 pixels and a maximum of 100, with 50 current,
        // 25 lagged and 12.5 primary bonus, missing ends at 25, lagged at 75 and the bonus at 100.
        // A share of 0 or less moves nothing.
        const auto layPart = [&](const CompositeBarBrushes& partBrushes, float fraction) {
            if (!(fraction > 0.0f))
                return;
            running += fraction;
            const int32_t newEdge = BarPixels(width * running);
            parts.PaintPart(partBrushes, edge, newEdge, now);
            edge = newEdge;
        };
        if (data.hasLaggedAndBonusBrushes)
        {
            // The order fixes the places: lagged nearest the far end, then the secondary bonus,
            // with the primary bonus next to the current value.
            layPart(data.GetLaggedBrushes(bar.teamType), lagged);
            layPart(data.secondaryBonusBrushes, secondaryBonus);
            layPart(data.primaryBonusBrushes, primaryBonus);
        }
        // Laid after the others, so it covers the outer end of the current value. A cost equal to
        // the current value counts as affordable.
        if (data.hasDesiredExpenditureBrushes)
            layPart(values.current >= bar.desiredExpenditure ? data.desiredExpenditureCanAffordBrushes
                                                             : data.desiredExpenditureCannotAffordBrushes,
                    desiredExpenditure);
        // The current value's cap sits where the last part ended, so with a desired expenditure it
        // marks what would be left. With no part laid it sits at the missing share's edge.
        parts.PaintEndCap(brushes, edge);

        if (data.hasPipDivisions && bar.showPipDivisions)
            PaintPips(bar, values, barArea, painter);
        if (data.hasText && bar.showText)
            PaintBarText(bar, data.text, bar.textFormat, bar.textNumberFormat, values.current,
                         values.maximumShownInText, painter);
        // Hidden once the current value reaches the maximum shown in the text, which is a separate
        // value from the maximum that sizes the fill.
        if (data.hasRestoreRateText && bar.showRestoreRate && values.restoreRate > 0.0f &&
            values.current < values.maximumShownInText)
            PaintBarText(bar, data.restoreRateText, bar.restoreRateFormat, bar.restoreRateNumberFormat,
                         values.restoreRate, 0.0f, painter);
    }
    // Outside the test of the maximum, and last, so it lies over the pips and texts too.
    whole.Paint(data.overlay.GetBrush(), bar.area, kBarStretched);
}
