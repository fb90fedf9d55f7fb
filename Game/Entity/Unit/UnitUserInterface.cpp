#include "Game/Entity/Unit/UnitUserInterface.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Triangle2.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintTriangles.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/World/Const/UserInterfaceConstData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Room for 128 division lines of two triangles each: a bar that would need more is packed solid
// long before, so the lines beyond are not drawn.
constexpr int32_t kMaxStatusBarDivisionTriangleCount = 256;

// The whole pixels of the share of width, the share taken as 0 to 1 (a share that is no number
// as none).
int32_t StatusBarSegmentPixels(float fraction, int32_t width)
{
    if (!(fraction > 0.0f) || width <= 0)
        return 0;
    return static_cast<int32_t>(std::min(fraction, 1.0f) * static_cast<float>(width));
}

void PaintStatusBarPart(Painter& painter, const Rect& rect, const Color& color, const BrushId& brush)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    painter.PaintBrush(PaintBrush(rect, color, brush.GetBrush(), static_cast<int32_t>(BrushState::Normal), 1.0f,
                                  static_cast<int32_t>(BrushRenderMode::Stretched)));
}

// The painter copies the triangles it is given, so one list serves every bar.
PaintTriangles& EmptyStatusBarDivisionTriangles()
{
    static PaintTriangles triangles;
    if (triangles.MaxCount() != kMaxStatusBarDivisionTriangleCount)
        triangles.SetMaxCount(kMaxStatusBarDivisionTriangleCount);
    triangles.Clear();
    return triangles;
}

void ScaleStatusBarOpacity(UnitUserInterface::BarSegments& segments, float alpha)
{
    for (int32_t i = 0; i < UnitUserInterface::kBarSegmentCount; ++i)
        segments[i].color.a *= alpha;
}

float StatusBarRestoreRate(const PerLevelUnitValueQuery& query)
{
    return query.ApplyCaps(query.CalculateUncappedValueWithExtras());
}
} // namespace

UnitUserInterface::HealthBarAmounts UnitUserInterface::GetHealthBarAmounts(const Entity* unit)
{
    const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
    HealthBarAmounts amounts;
    if (iUnit == nullptr)
        return amounts;
    const UnitModifierState& modifiers = iUnit->attributes.ModifierState();
    amounts.hitPoints = iUnit->damage.CurrentHitPoints();
    amounts.maxHitPoints = iUnit->damage.MaxHitPoints();
    amounts.allDamageShield = modifiers[UnitFloatModifierType::CurrentShieldAllDamageTypesAdditive];
    amounts.magicDamageShield = modifiers[UnitFloatModifierType::CurrentShieldMagicDamageAdditive];
    // The lagging parts stay 0: no unit keeps delayed values of its bars yet.
    return amounts;
}

UnitUserInterface::BarSegments UnitUserInterface::GetHealthBarSegments(const UserInterfaceConstData& constData,
                                                                       const HealthBarAmounts& amounts,
                                                                       const Color& healthColor, float alpha)
{
    const float total =
        std::max(amounts.hitPoints + amounts.allDamageShield + amounts.magicDamageShield + amounts.Lagged(),
                 amounts.maxHitPoints);
    BarSegments segments;
    segments[0].color = healthColor;
    segments[1].color = constData.allDamageShieldColor;
    segments[2].color = constData.magicDamageShieldColor;
    segments[3].color = constData.laggedHealthColor;
    if (total > 0.0f)
    {
        segments[0].fraction = amounts.hitPoints / total;
        segments[1].fraction = amounts.allDamageShield / total;
        segments[2].fraction = amounts.magicDamageShield / total;
        segments[3].fraction = amounts.Lagged() / total;
    }
    ScaleStatusBarOpacity(segments, alpha);
    return segments;
}

void UnitUserInterface::RenderUnitHealthBar(const UserInterfaceConstData& constData, Painter& painter, const Rect& area,
                                            const Entity* unit, float alpha)
{
    ProfilerScope scope("RenderUnitHealthBar");
    const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
    if (iUnit == nullptr)
        return;
    const HealthBarAmounts amounts = GetHealthBarAmounts(unit);
    const BarSegments segments =
        GetHealthBarSegments(constData, amounts, constData.healthBarUnitColors.GetUnitRelationColor(unit), alpha);
    RenderBarSegmentAreas(constData, painter, area, segments);
    if (iUnit->traits.Has(UnitTrait::Hero))
        RenderHeroHealthBarPipDivisions(constData, painter, area, amounts.maxHitPoints, segments[0].fraction,
                                        segments[1].fraction, segments[2].fraction);
}

void UnitUserInterface::RenderHeroHealthBarPipDivisions(const UserInterfaceConstData& constData, Painter& painter,
                                                        const Rect& area, float maxHitPoints, float healthFraction,
                                                        float allDamageShieldFraction, float magicDamageShieldFraction)
{
    ProfilerScope scope("RenderHeroHealthBarPipDivisions");
    const MainViewHeroOverlayDef& overlay = constData.mainViewHeroOverlay;
    const float filledFraction = healthFraction + allDamageShieldFraction + magicDamageShieldFraction;
    if (!(filledFraction > 0.0f) || !(overlay.minorPipHealthStride > 0.0f))
        return;
    // A count beyond an integer (a huge maximum, a tiny stride) or no number has no divisions.
    const double count =
        std::floor(static_cast<double>(maxHitPoints) / static_cast<double>(overlay.minorPipHealthStride));
    if (!(count >= 1.0 && count <= static_cast<double>(std::numeric_limits<int32_t>::max())))
        return;
    const int32_t divisionCount = static_cast<int32_t>(count);
    const int32_t width = area.right - area.left;
    const int32_t height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return;
    const int32_t spacing = width / divisionCount + (width % divisionCount != 0 ? 1 : 0);
    const float filledWidth = std::min(filledFraction, 1.0f) * static_cast<float>(width);
    const float halfLineWidth = overlay.pipLineWidth * 0.5f;
    const float bottom = static_cast<float>(area.bottom);
    PaintTriangles& triangles = EmptyStatusBarDivisionTriangles();
    for (int32_t i = 1; i < divisionCount && triangles.Count() + 2 <= triangles.MaxCount(); ++i)
    {
        const int32_t offset = i * spacing;
        if (!(static_cast<float>(offset) < filledWidth))
            break;
        const bool isMajor = overlay.majorPipInterval > 0 && i % overlay.majorPipInterval == 0;
        const float lineHeight =
            isMajor ? static_cast<float>(height) : overlay.minorPipHeightRatio * static_cast<float>(height);
        const Color& color = isMajor ? overlay.majorPipColor : overlay.minorPipColor;
        const float x = static_cast<float>(area.left + offset);
        const Vector2 topLeft(x - halfLineWidth, bottom - lineHeight);
        const Vector2 topRight(x + halfLineWidth, bottom - lineHeight);
        const Vector2 bottomRight(x + halfLineWidth, bottom);
        const Vector2 bottomLeft(x - halfLineWidth, bottom);
        triangles.Push(PaintTriangle(Triangle2(topLeft, topRight, bottomRight), color));
        triangles.Push(PaintTriangle(Triangle2(topLeft, bottomRight, bottomLeft), color));
    }
    painter.PaintTriangles(triangles);
}

void UnitUserInterface::RenderBarSegmentAreas(const UserInterfaceConstData& constData, Painter& painter,
                                              const Rect& area, const BarSegments& segments)
{
    ProfilerScope scope("RenderBarSegmentAreas");
    if (!ASSERT_AS(painter.IsStarted(), "isStarted"))
        return;
    const MainViewHeroOverlayDef& overlay = constData.mainViewHeroOverlay;
    const int32_t width = area.right - area.left;
    int32_t end = area.left;
    for (int32_t i = 0; i < kBarSegmentCount; ++i)
    {
        const BarSegment& segment = segments[i];
        if (i > 0 && !(segment.fraction > 0.0f))
            continue;
        const int32_t start = i == 0 ? area.left : std::min(end + 1, area.right);
        const int32_t right = std::min(start + StatusBarSegmentPixels(segment.fraction, width), area.right);
        const BrushId& brush = i == kBarSegmentCount - 1 ? overlay.laggedBarBrush : overlay.barRemainingBrush;
        PaintStatusBarPart(painter, Rect(start, area.top, right, area.bottom), segment.color, brush);
        end = right;
    }
    PaintStatusBarPart(painter, Rect(end, area.top, area.right, area.bottom), Color(1.0f, 1.0f, 1.0f, 1.0f),
                       overlay.lostBarBrush);
}

void UnitUserInterface::RenderCompositeUnitHealthBar(const UserInterfaceConstData& constData, Painter& painter,
                                                     const Rect& area, const Entity* unit, int32_t resourceIndex,
                                                     float alpha)
{
    ProfilerScope scope("RenderCompositeUnitHealthBar");
    CompositeBarValues values;
    if (!GetCompositeResourceBarValues(unit, resourceIndex, values))
        return;
    const AbilityResourceType resourceType = unit->IUnit()->Def()->abilities.resources[resourceIndex].type;
    const ResourceBarColorData& colors = constData.resourceBarColorDatas[static_cast<int32_t>(resourceType)];
    BarSegments segments;
    segments[0].color = colors.remainingColor;
    segments[3].color = colors.laggedColor;
    if (values.maximum > 0.0f)
    {
        segments[0].fraction = values.current / values.maximum;
        segments[3].fraction = values.lagged / values.maximum;
    }
    ScaleStatusBarOpacity(segments, alpha);
    RenderBarSegmentAreas(constData, painter, area, segments);
}

CompositeBarValues UnitUserInterface::GetCompositeHealthBarValues(const Entity* unit)
{
    const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
    if (iUnit == nullptr)
        return CompositeBarValues();
    const HealthBarAmounts amounts = GetHealthBarAmounts(unit);
    CompositeBarValues values;
    values.current = amounts.hitPoints;
    values.maximum = amounts.maxHitPoints + amounts.allDamageShield + amounts.laggedAllDamageShield +
                     amounts.magicDamageShield + amounts.laggedMagicDamageShield;
    values.maximumShownInText = amounts.maxHitPoints;
    values.lagged = amounts.Lagged();
    values.primaryBonus = amounts.allDamageShield;
    values.secondaryBonus = amounts.magicDamageShield;
    values.restoreRate =
        StatusBarRestoreRate(iUnit->attributes.GetAttributeQuery(UnitAttributeType::HitPointRestoreRate));
    return values;
}

bool UnitUserInterface::GetCompositeResourceBarValues(const Entity* unit, int32_t resourceIndex,
                                                      CompositeBarValues& values)
{
    if (!ASSERT_AS(unit != nullptr && unit->IUnit() != nullptr, "unit != NULL && unit->IUnit() != NULL"))
        return false;
    const IUnit& iUnit = *unit->IUnit();
    if (!ASSERT_AS(iUnit.Def()->abilities.resources.IsIndexValid(resourceIndex),
                   "unit->IUnit()->Def()->abilities.resources.IsIndexValid(barParams.resourceIndex)"))
        return false;
    const AbilityResourceType resourceType = iUnit.Def()->abilities.resources[resourceIndex].type;
    if (!ASSERT_AS(ShouldShowBar(resourceType), "AbilityResourceType::ShouldShowBar(resourceType)"))
        return false;
    values = CompositeBarValues();
    values.current = iUnit.abilities.ResourcePoints(resourceType);
    values.maximum = iUnit.abilities.MaxResourcePoints(resourceType);
    values.maximumShownInText = values.maximum;
    values.restoreRate = StatusBarRestoreRate(iUnit.abilities.RestoreRateQuery(resourceType));
    return true;
}

bool UnitUserInterface::GetCaptureBar(const Entity* unit, const UserInterfaceConstData& constData, float scale,
                                      Rect& area, CompositeBarValues& values)
{
    const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
    if (iUnit == nullptr || !iUnit->captureTarget.ShouldShowProgress())
        return false;
    const MainViewNonHeroStatus& status = constData.mainViewNonHeroStatus;
    const int32_t width = static_cast<int32_t>(static_cast<float>(status.captureBarSize.x) * scale);
    const int32_t height = static_cast<int32_t>(static_cast<float>(status.captureBarSize.y) * scale);
    const Point anchor = iUnit->render.GetScreenPosition();
    const int32_t left = anchor.x + status.captureBarOffset.width - width / 2;
    const int32_t top = anchor.y + status.captureBarOffset.height - height / 2;
    area = Rect(left, top, left + width, top + height);
    values = CompositeBarValues();
    values.current = iUnit->captureTarget.CapturePercentage();
    values.maximum = 1.0f;
    values.maximumShownInText = 1.0f;
    return true;
}

CompositeBarValues UnitUserInterface::GetFullBarValues()
{
    CompositeBarValues values;
    values.current = 1.0f;
    values.maximum = 1.0f;
    values.maximumShownInText = 1.0f;
    return values;
}
