/*
 * Works out and paints the bars shown for units, and keeps the slowly draining copies of health,
 * shields and resources that make a recent loss visible. UpdateDelayedBars moves those copies in
 * real time, and OnFloatModifiersRecomputed caps health and resources at new maxima between
 * updates. The static functions read a unit's current values, take whatever the copies hold above
 * them as the lagging part, and turn the result either into fractions for the segment painter or
 * into a CompositeBarValues for the caller. Both segmented bars end in RenderBarSegmentAreas, and
 * a hero's division lines are painted after it so that they lie on top. Portrait choice, relation
 * colour and text position only read the unit and its definition.
 */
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
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/Entity/Unit/UnitMiniMapPortraitDef.h"
#include "Game/Entity/Unit/UnitRelationColors.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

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
    // The comparison is negated so that NaN also lands here; converting NaN to an integer would be
    // undefined.
    if (!(fraction > 0.0f) || width <= 0)
        return 0;
    // The cast truncates, so a share of 0.5 of 101 pixels gives 50. The cap comes before the cast,
    // so even an infinite share gives just the full width.
    return static_cast<int32_t>(std::min(fraction, 1.0f) * static_cast<float>(width));
}

void PaintStatusBarPart(Painter& painter, const Rect& rect, const Color& color, const BrushId& brush)
{
    // Callers pass empty rectangles as a matter of course, for a zero share or a bar filled to its
    // right edge, and rely on their being dropped here.
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    painter.PaintBrush(PaintBrush(rect, color, brush.GetBrush(), static_cast<int32_t>(BrushState::Normal), 1.0f,
                                  static_cast<int32_t>(BrushRenderMode::Stretched)));
}

// The painter copies the triangles it is given, so one list serves every bar.
PaintTriangles& EmptyStatusBarDivisionTriangles()
{
    // Each call empties the list the previous call handed out, so a caller has to fill it and give
    // it to the painter before anyone asks for it again.
    static PaintTriangles triangles;
    if (triangles.MaxCount() != kMaxStatusBarDivisionTriangleCount)
        triangles.SetMaxCount(kMaxStatusBarDivisionTriangleCount);
    triangles.Clear();
    return triangles;
}

// Changes the segments in place, and only their alpha. The colours in them are copies, so the
// constants they came from keep their opacity.
void ScaleStatusBarOpacity(UnitUserInterface::BarSegments& segments, float alpha)
{
    for (int32_t i = 0; i < UnitUserInterface::kBarSegmentCount; ++i)
        segments[i].color.a *= alpha;
}

float StatusBarRestoreRate(const PerLevelUnitValueQuery& query)
{
    // The caps are applied last, over the value with its extras, so the rate shown cannot exceed
    // what the caps allow.
    return query.ApplyCaps(query.CalculateUncappedValueWithExtras());
}
// The portrait's brush: an animated one at the real time's frame, looping without end.
Brush* MiniMapPortraitBrush(const UnitMiniMapPortraitDef& portrait)
{
    if (portrait.isAnimated)
        return portrait.animatedIcon.GetFrameBrush(RealTime::GetSeconds());
    return portrait.icon.GetBrush();
}
} // namespace

// Only the address of def is kept, so the definition has to outlive this object.
UnitUserInterface::UnitUserInterface(Entity* thisEntity, const UnitUserInterfaceDef& def)
    : thisEntity(thisEntity)
    , def(&def)
{
    // The slots have no initializer in the class. Starting at 0 matters beyond the first update: a
    // definition without delayed bars never changes these values, and 0 then yields no lagging
    // part.
    for (int32_t i = 0; i < UnitAbilitiesDef::kMaxResourceCount; ++i)
        delayedResourceValues[i] = 0.0f;
}

// The budget is one amount of hit points handed from shield to shield and then to health. With
// budget 50 and a delayed value 30 above current, the shield drops by 30 and 20 is left for the
// next. With a gap of 80 it drops by 50 and nothing is left.
float UnitUserInterface::DrainShield(float& delayedValue, float maximum, float current, float budget)
{
    if (!(maximum > 0.0f))
    {
        delayedValue = 0.0f;
        return budget;
    }
    // Negative when the shield has grown past its delayed value, and zero when nothing lags or the
    // budget is zero. All of these reach the last branch, which snaps to current and leaves the
    // budget whole.
    const float drain = std::min(budget, delayedValue - current);
    if (drain > 0.0f)
    {
        delayedValue -= drain;
        return budget - drain;
    }
    delayedValue = current;
    return budget;
}

// Meant to be called repeatedly, as each call drains by the time since the last one that got
// through. For a bar total of 1000, a change rate of 0.5 and 100 ms, the budget is 50: a shield
// lagging by 30 catches up, and health falls by at most the remaining 20.
void UnitUserInterface::UpdateDelayedBars()
{
    if (!def->hasDelayedBarPercentages)
        return;
    const IUnit* iUnit = thisEntity->IUnit();
    if (iUnit == nullptr)
        return;
    const uint32_t now = RealTime::GetMilliseconds();
    // The first update lets every value catch up at once, as an unbounded time since creation would.
    float rate = std::numeric_limits<float>::max();
    if (hasUpdatedDelayedBars)
    {
        // Unsigned subtraction gives the right span across the wrap: from 4294967290 to 10 is 16
        // ms.
        const uint32_t elapsedMilliseconds = now - lastDelayedBarUpdateMilliseconds;
        // A second call within the same millisecond must stop here. With zero time the budget
        // would be 0, which DrainShield and the resource loop treat as nothing to drain, so they
        // would snap to current and the lag would vanish at once.
        if (elapsedMilliseconds == 0)
            return;
        rate =
            static_cast<float>(elapsedMilliseconds) / 1000.0f * g_worldConst->userInterface.delayPercentageChangeRate;
    }
    const UnitModifierState& modifiers = iUnit->attributes.ModifierState();
    // A rate of the maximum that overflows still drains everything.
    const float total = GetBarTotalMaximum();
    // The first pass uses the largest float directly instead of multiplying by it, so a bar total
    // of 0 does not turn the budget into 0.
    float budget = hasUpdatedDelayedBars ? total * rate : std::numeric_limits<float>::max();
    budget = DrainShield(delayedShieldAllDamageTypes, modifiers[UnitFloatModifierType::MaxShieldAllDamageTypesAdditive],
                         modifiers[UnitFloatModifierType::CurrentShieldAllDamageTypesAdditive], budget);
    // DrainShield must not be called with an empty budget: it would snap the magic shield to its
    // current value and lose the lag that is still waiting its turn.
    if (budget > 0.0f)
        budget = DrainShield(delayedShieldMagicDamage, modifiers[UnitFloatModifierType::MaxShieldMagicDamageAdditive],
                             modifiers[UnitFloatModifierType::CurrentShieldMagicDamageAdditive], budget);
    const float hitPoints = iUnit->damage.CurrentHitPoints();
    // Healing, and a value that is no number, take this branch and show at once. Health uses its
    // own test rather than DrainShield, so a spent budget leaves its lag standing instead of
    // clearing it.
    if (!(delayedHitPoints > hitPoints))
        delayedHitPoints = hitPoints;
    else if (budget > 0.0f)
        delayedHitPoints -= std::min(delayedHitPoints - hitPoints, budget);
    const UnitAbilitiesDef& abilities = iUnit->Def()->abilities;
    // Runs over every slot, not just those the definition uses. An unused slot has current and
    // maximum 0, so its value is set to 0 and cannot leave an old amount behind if the
    // definition's resources change.
    for (int32_t i = 0; i < UnitAbilitiesDef::kMaxResourceCount; ++i)
    {
        const bool inDef = abilities.resources.IsIndexValid(i);
        const float current = inDef ? iUnit->abilities.ResourcePoints(abilities.resources[i].type) : 0.0f;
        const float maximum = inDef ? iUnit->abilities.MaxResourcePoints(abilities.resources[i].type) : 0.0f;
        // Resources do not share the health budget; each drains at the same rate of its own
        // maximum. With a maximum of 200 and a rate of 0.05 for this step, a slot at 150 over a
        // current 120 falls by 10 to 140.
        const float amount = hasUpdatedDelayedBars ? maximum * rate : std::numeric_limits<float>::max();
        const float drain = std::min(delayedResourceValues[i] - current, amount);
        if (drain > 0.0f)
            delayedResourceValues[i] -= drain;
        else
            delayedResourceValues[i] = current;
    }
    // Stamped only once all values have moved, so the time before an early return is not lost but
    // counted by the next update that runs.
    lastDelayedBarUpdateMilliseconds = now;
    hasUpdatedDelayedBars = true;
}

void UnitUserInterface::OnFloatModifiersRecomputed()
{
    if (!def->hasDelayedBarPercentages)
        return;
    const IUnit* iUnit = thisEntity->IUnit();
    if (iUnit == nullptr)
        return;
    // Only ever lowers. A delayed 900 under a maximum that fell to 700 becomes 700, so the bar
    // does not show as lost what the unit can no longer hold; a raised maximum changes nothing.
    delayedHitPoints = std::min(delayedHitPoints, iUnit->damage.MaxHitPoints());
    // Lowered as health is rather than cleared, which would make every resource bar drop and refill.
    const UnitAbilitiesDef& abilities = iUnit->Def()->abilities;
    // The definition's resource index is also the slot index, here as in UpdateDelayedBars and
    // GetDelayedResourceValue, so the three have to keep the same order.
    for (int32_t i = 0; i < abilities.resources.Count(); ++i)
        delayedResourceValues[i] =
            std::min(delayedResourceValues[i], iUnit->abilities.MaxResourcePoints(abilities.resources[i].type));
}

float UnitUserInterface::GetDelayedResourceValue(AbilityResourceType resourceType) const
{
    ASSERT_AS(def->hasDelayedBarPercentages, "def->hasDelayedBarPercentages");
    const IUnit* iUnit = thisEntity->IUnit();
    if (iUnit != nullptr && iUnit->Def()->abilities.UsesResourceType(resourceType))
        return delayedResourceValues[iUnit->Def()->abilities.ResourceIndex(resourceType)];
    // Reached both for an entity that is no unit and for a resource type its definition does not
    // use.
    ASSERT_AS(false, "thisEntity->IUnit()->abilities.Def()->UsesResourceType(resourceType)");
    return 0.0f;
}

// Uses the maxima rather than what is left of the shields, so the drain speed set from it stays
// the same while a shield is being used up.
float UnitUserInterface::GetBarTotalMaximum() const
{
    const IUnit* iUnit = thisEntity->IUnit();
    if (iUnit == nullptr)
        return 0.0f;
    const UnitModifierState& modifiers = iUnit->attributes.ModifierState();
    return iUnit->damage.MaxHitPoints() + modifiers[UnitFloatModifierType::MaxShieldAllDamageTypesAdditive] +
           modifiers[UnitFloatModifierType::MaxShieldMagicDamageAdditive];
}

const UnitMiniMapPortraitDef* UnitUserInterface::FindPortrait(
    const UnitUserInterfaceDef::MiniMapDef::Portraits& portraits, float hitPointFraction)
{
    if (portraits.Count() == 0)
        return nullptr;
    // The list must be ordered by rising threshold. With 0.3, 0.6 and 1.0, a fraction of 0.5 picks
    // the second; were 1.0 first, it would be picked for every fraction up to 1. A fraction that
    // is no number picks the first.
    for (int32_t i = 0; i < portraits.Count(); ++i)
        if (!(portraits[i].maxHealthPercentageThreshold < hitPointFraction))
            return &portraits[i];
    return &portraits[portraits.Count() - 1];
}

Brush* UnitUserInterface::GetMiniMapIcon() const
{
    const IUnit* iUnit = thisEntity->IUnit();
    const UnitUserInterfaceDef::MiniMapDef& miniMapDef = def->miniMap;
    ASSERT_AS(miniMapDef.iconType != UnitUserInterfaceDef::MiniMapIconType::PixelBox,
              "miniMapDef.iconType != UnitUserInterfaceDef::MiniMapIconType::PixelBox");
    Brush* portraitIcon = nullptr;
    if (iUnit != nullptr)
    {
        // Only the dynamic portrait type has a look for death. Other types go on to the choice by
        // owner and health even when the unit is dead.
        if (miniMapDef.iconType == UnitUserInterfaceDef::MiniMapIconType::DynamicPortrait && iUnit->death.IsDead())
            portraitIcon = miniMapDef.deadPortrait.GetBrush();
        else
        {
            World* world = thisEntity->World();
            WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
            // The index -1 stands for no client or no active player, and the team is asked for
            // only once a player is known.
            const int32_t activePlayerIndex = client != nullptr ? client->GetActivePlayer().PlayerIndex() : -1;
            const int32_t activeTeamIndex =
                client != nullptr && activePlayerIndex != -1 ? client->GetActivePlayer().TeamIndex() : -1;
            if (miniMapDef.hasActivePlayerPortrait && iUnit->ownership.PlayerIndex() == activePlayerIndex)
                portraitIcon = miniMapDef.activePlayerPortrait.GetBrush();
            else
            {
                // Without enemy portraits every unit shares the one list. With them, any unit
                // whose team differs from the active player's gets the enemy list, not only those
                // of one opposing team.
                const bool ownList = !miniMapDef.hasEnemyPortraits || iUnit->ownership.TeamIndex() == activeTeamIndex;
                const UnitMiniMapPortraitDef* portrait = FindPortrait(
                    ownList ? miniMapDef.portraits : miniMapDef.enemyPortraits, iUnit->damage.GetHitPointFraction());
                if (portrait != nullptr)
                    portraitIcon = MiniMapPortraitBrush(*portrait);
            }
        }
    }
    // Null here means an entity that is no unit, an empty portrait list, or a portrait that gave
    // no brush, so callers have to cope with null.
    ASSERT_AS(portraitIcon != nullptr, "portraitIcon != NULL");
    return portraitIcon;
}

const Color& UnitUserInterface::GetRelationColor(const UnitRelationColors& colors) const
{
    return colors.GetUnitRelationColor(thisEntity);
}

Vector3 UnitUserInterface::GetFloatingTextPosition() const
{
    ::IUnit* iUnit = thisEntity->IUnit();
    if (iUnit == nullptr)
        return Vector3();
    // Uses the basis the unit is drawn with, so the text starts where the unit is seen on screen.
    return iUnit->basis.GetRenderBasis().position + Vector3(0.0f, def->floatingTextYOffset, 0.0f);
}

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
    // What the delayed values still hold above the current ones is the lagging part.
    amounts.laggedHitPoints = std::max(iUnit->ui.DelayedHitPoints() - amounts.hitPoints, 0.0f);
    // The floor of 0 covers a shield that grew since the last update, when the delayed value is
    // still below the current one. It also covers units without delayed bars, whose delayed values
    // stay 0.
    amounts.laggedAllDamageShield = std::max(iUnit->ui.DelayedShieldAllDamageTypes() - amounts.allDamageShield, 0.0f);
    amounts.laggedMagicDamageShield = std::max(iUnit->ui.DelayedShieldMagicDamage() - amounts.magicDamageShield, 0.0f);
    return amounts;
}

UnitUserInterface::BarSegments UnitUserInterface::GetHealthBarSegments(const UserInterfaceConstData& constData,
                                                                       const HealthBarAmounts& amounts,
                                                                       const Color& healthColor, float alpha)
{
    // With 500 of 1000 hit points, a shield of 250 and a lag of 125, the sum 875 is below the
    // maximum, so the shares are 0.5, 0.25 and 0.125 and the rest shows as lost. With a shield of
    // 875 the sum is 1500, which becomes the total, and the segments fill the bar.
    const float total =
        std::max(amounts.hitPoints + amounts.allDamageShield + amounts.magicDamageShield + amounts.Lagged(),
                 amounts.maxHitPoints);
    BarSegments segments;
    segments[0].color = healthColor;
    segments[1].color = constData.allDamageShieldColor;
    segments[2].color = constData.magicDamageShieldColor;
    segments[3].color = constData.laggedHealthColor;
    // A total of 0 leaves the default shares of 0 and avoids dividing by zero.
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
    // The lagging share is left out, so the lines end where health and shields end. They are
    // painted after the segments, which would otherwise cover them.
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
    // Checked while still a double, because converting a value outside the integer's range is
    // undefined. The test is written so that NaN fails it too.
    if (!(count >= 1.0 && count <= static_cast<double>(std::numeric_limits<int32_t>::max())))
        return;
    const int32_t divisionCount = static_cast<int32_t>(count);
    const int32_t width = area.right - area.left;
    const int32_t height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return;
    // Rounded up so that all gaps are equal whole pixels. For 110 pixels and 25 divisions the
    // spacing is 5, not 4.4; the last lines would then fall past the right edge, and the
    // filled-width test in the loop stops them.
    const int32_t spacing = width / divisionCount + (width % divisionCount != 0 ? 1 : 0);
    const float filledWidth = std::min(filledFraction, 1.0f) * static_cast<float>(width);
    const float halfLineWidth = overlay.pipLineWidth * 0.5f;
    const float bottom = static_cast<float>(area.bottom);
    PaintTriangles& triangles = EmptyStatusBarDivisionTriangles();
    // Starts at 1 because the left edge needs no line, so 25 divisions have at most 24 lines.
    // Asking for room for two triangles keeps a line from being half added.
    for (int32_t i = 1; i < divisionCount && triangles.Count() + 2 <= triangles.MaxCount(); ++i)
    {
        const int32_t offset = i * spacing;
        // Offsets only grow, so the first line at or beyond the filled end finishes the loop.
        if (!(static_cast<float>(offset) < filledWidth))
            break;
        const bool isMajor = overlay.majorPipInterval > 0 && i % overlay.majorPipInterval == 0;
        const float lineHeight =
            isMajor ? static_cast<float>(height) : overlay.minorPipHeightRatio * static_cast<float>(height);
        const Color& color = isMajor ? overlay.majorPipColor : overlay.minorPipColor;
        const float x = static_cast<float>(area.left + offset);
        // Screen y grows downwards, so subtracting from the bottom makes a shorter minor line
        // stand on the bar's lower edge.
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
        // A skipped segment leaves end alone and so adds no gap. The first is never skipped: even
        // at a share of 0 it fixes where the others start.
        if (i > 0 && !(segment.fraction > 0.0f))
            continue;
        // For a bar from 0 to 80 with shares 0.5, 0.25, 0 and 0.125, the parts run from 0 to 40,
        // 41 to 61 and 62 to 72, and the lost part from 72 to 80. The gaps come on top of the
        // widths, so a full bar can pass the edge; both ends are clipped for that.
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
    // This check has to come first: it vouches for the unit and the slot, which the next lines use
    // without testing.
    if (!GetCompositeResourceBarValues(unit, resourceIndex, values))
        return;
    const AbilityResourceType resourceType = unit->IUnit()->Def()->abilities.resources[resourceIndex].type;
    const ResourceBarColorData& colors = constData.resourceBarColorDatas[static_cast<int32_t>(resourceType)];
    // The two shield segments keep their share of 0 and are skipped by the painter. The lagging
    // part has to sit in the last slot, because the painter picks the lagged brush by position.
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
    // Shields always widen this bar, unlike the segmented one, which grows only when the sum
    // passes the maximum. With a maximum of 1000, a shield of 200 and 50 of it lagging, the bar
    // spans 1250 while its text still says 1000.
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
    // The checks build on each other: the unit before its definition, the slot before its type.
    // Until all have passed, values is left as the caller had it.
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
    // GetDelayedResourceValue asserts that the definition has delayed bars, so it is asked only
    // then; otherwise the lag stays at its default.
    if (iUnit.Def()->ui.hasDelayedBarPercentages)
        values.lagged = std::max(iUnit.ui.GetDelayedResourceValue(resourceType) - values.current, 0.0f);
    values.restoreRate = StatusBarRestoreRate(iUnit.abilities.RestoreRateQuery(resourceType));
    return true;
}

bool UnitUserInterface::GetCaptureBar(const Entity* unit, const UserInterfaceConstData& constData, float scale,
                                      Rect& area, CompositeBarValues& values)
{
    const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
    // On this return neither area nor values is written, so callers may use them only after true.
    if (iUnit == nullptr || !iUnit->captureTarget.ShouldShowProgress())
        return false;
    const MainViewNonHeroStatus& status = constData.mainViewNonHeroStatus;
    const int32_t width = static_cast<int32_t>(static_cast<float>(status.captureBarSize.x) * scale);
    const int32_t height = static_cast<int32_t>(static_cast<float>(status.captureBarSize.y) * scale);
    const Point anchor = iUnit->render.GetScreenPosition();
    // Centres the bar on the offset anchor. Right and bottom are then taken from left and top plus
    // the size, so an odd size keeps every pixel: 61 wide about 500 runs from 470 to 531.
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
    // Lag, bonuses and restore rate keep their defaults.
    CompositeBarValues values;
    values.current = 1.0f;
    values.maximum = 1.0f;
    values.maximumShownInText = 1.0f;
    return values;
}
