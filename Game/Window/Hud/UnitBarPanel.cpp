/*
 * Builds a new bar record on each render, lets the virtual FillBarRecord complete it and hands it
 * to the health or the resource renderer. Nothing of the record is kept between frames; only the
 * count of drawn bars is.
 */
#include "Game/Window/Hud/UnitBarPanel.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/UserInterface/UnitCompositeBars.h"

UnitBarPanel::UnitBarPanel(const char* name, int32_t barKind_)
    : ScreenPanel(name)
    , barKind(barKind_)
{
}

void UnitBarPanel::OnRender(const WindowRenderContext& context)
{
    const Entity* unit = Unit();
    if (unit == nullptr || context.painter == nullptr)
        return;
    CompositeBar bar(Area(), BarRenderData());
    FillBarRecord(bar);
    // The health renderer's call gives no result here, so a health bar counts as drawn; the
    // resource renderer can report that it drew none.
    bool isDrawn = true;
    if (barKind == kHealthBar)
        UnitCompositeBars::RenderCompositeUnitHealthBar(*context.painter, bar, unit);
    else
        isDrawn = UnitCompositeBars::RenderCompositeUnitResourceBar(*context.painter, bar, unit);
    if (isDrawn && bar.renderData->underlay.GetBrush() != nullptr &&
        bar.renderData->GetBarBrushes(bar.teamType).underlay.GetBrush() != nullptr)
        ++drawnBarCount;
}

void UnitBarPanel::FillBarRecord(CompositeBar& bar)
{
    // Tested again because this method is public and can be called without going through OnRender.
    const Entity* unit = Unit();
    if (unit == nullptr)
        return;
    bar.layoutScale = LayoutScale();
    bar.textScale = TextScale();
    bar.showText = true;
    bar.textFormat = CompositeBarTextFormatType::ValueAndMax;
    // Health of 0.4 reads 1, so a unit barely alive does not show zero, while a resource of 49.8
    // reads 49 and does not promise a point it lacks.
    bar.textNumberFormat = barKind == kHealthBar ? FloatFormat::Roof : FloatFormat::Floor;
    const IUnit* part = unit->IUnit();
    bar.showRestoreRate = part != nullptr && !part->death.IsDead();
    bar.restoreRateFormat = CompositeBarTextFormatType::Value;
    bar.restoreRateNumberFormat = FloatFormat::RoundOneDecimalWithSign;
    // A health bar leaves the index as the record's constructor set it.
    if (barKind == kFirstResourceBar)
        bar.resourceIndex = 0;
    else if (barKind == kSecondResourceBar)
        bar.resourceIndex = 1;
}
