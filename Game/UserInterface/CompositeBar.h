// One drawing of a composite status bar: the area it fills, its scales, brush state and tint, the
// side its fill starts from, its look (not owned), the unit relation that picks its brushes and
// colours, the cost an action would take of it, and which of its texts and pips it shows.
// RenderBar paints it immediately on a started painter: its underlay, its fill, the lagged, bonus
// and desired-expenditure parts laid from the far end, the missing part, end caps, pips inside
// the fill, its value and restore-rate texts and its overlay.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"
#include "Core/Type/FloatFormat.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/UserInterface/StatusTextFormatEnums.h"

#include <cstdint>

class CompositeBarRenderData;
class Painter;
struct CompositeBarValues;

class CompositeBar
{
public:
    // renderData: not owned, outlives the record.
    CompositeBar(const Rect& area, CompositeBarRenderData& renderData);

    // Paints the bar with the values (the parts as shares of values.maximum) on the started
    // painter; with a maximum of 0 or less only the underlay and the overlay.
    static void RenderBar(const CompositeBar& bar, const CompositeBarValues& values, Painter& painter);

    Rect area;
    float layoutScale = 1.0f;
    float textScale = 1.0f;
    BrushState brushState = BrushState::Normal;
    // The fill starts at the left and the missing part sits at the right end; false mirrors it.
    bool fillFromLeft = true;
    // Its fonts look themselves up as they draw.
    CompositeBarRenderData* renderData = nullptr;
    // The slot of the unit's ability resources the bar shows; read by the unit bars, not here.
    int32_t resourceIndex = 0;
    Color tint = Color(1.0f, 1.0f, 1.0f, 1.0f);
    UnitTeamType teamType = UnitTeamType::Owned;
    // In value units; 0 for none.
    float desiredExpenditure = 0.0f;
    bool showText = false;
    CompositeBarTextFormatType textFormat = CompositeBarTextFormatType::Value;
    FloatFormat textNumberFormat = FloatFormat::RoundZeroDecimal;
    bool showRestoreRate = false;
    CompositeBarTextFormatType restoreRateFormat = CompositeBarTextFormatType::Value;
    FloatFormat restoreRateNumberFormat = FloatFormat::RoundZeroDecimal;
    bool showPipDivisions = false;
};
