// The bars that float over units in the main view and in the heads-up display: the segmented
// health bar of a hero with its shield segments, lagging segment and hit-point divisions, painted
// with the painter, and the value sets of the composite health, resource, capture and full bars of
// other units. The colours, brushes and layouts come from the user-interface constants. Called
// while the painter is started, on the main thread.
//
// Each unit keeps one as its member ui: the delayed values of its bars (the lagging parts, what a
// bar lost a moment ago and drains away in real time), its mini-map portrait, its relation colour
// and where its floating texts start. Nothing of it is archived or summed: only views read it.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Unit/UnitAbilitiesDef.h"
#include "Game/Entity/Unit/UnitUserInterfaceDef.h"
#include "Game/UserInterface/CompositeBarValues.h"

#include <cstdint>

class Brush;
class Entity;
class Painter;
class UnitMiniMapPortraitDef;
class UnitRelationColors;
class UserInterfaceConstData;

class UnitUserInterface
{
public:
    UnitUserInterface(Entity* thisEntity, const UnitUserInterfaceDef& def);

    // Drains the delayed values towards the current ones at the constants'
    // "delayPercentageChangeRate" of the bar's maximum per second of real time: the shields first,
    // then health, each resource slot by its own maximum. A gain shows at once. Only for a
    // definition with delayed bars; the first update sets every value to the current one.
    void UpdateDelayedBars();
    // After the unit's modifier totals change: delayed values above their new maxima come down.
    void OnFloatModifiersRecomputed();

    float DelayedHitPoints() const { return delayedHitPoints; }
    float DelayedShieldAllDamageTypes() const { return delayedShieldAllDamageTypes; }
    float DelayedShieldMagicDamage() const { return delayedShieldMagicDamage; }
    // The delayed value of the resource's slot; 0, reported, for a type the unit does not use.
    float GetDelayedResourceValue(AbilityResourceType resourceType) const;
    // Maximum hit points plus both shields' maxima.
    float GetBarTotalMaximum() const;
    // The portrait for the unit's health, relation and death; null, reported, when none results.
    Brush* GetMiniMapIcon() const;
    const Color& GetRelationColor(const UnitRelationColors& colors) const;
    // The unit's drawn position raised by the definition's "floatingTextYOffset".
    Vector3 GetFloatingTextPosition() const;

    // One drain of a delayed shield value towards the shield's current value with budget; answers
    // the budget left. No shield (maximum not positive) has no delayed value.
    static float DrainShield(float& delayedValue, float maximum, float current, float budget);
    // The first portrait whose threshold is not below the fraction, else the last; null for none.
    static const UnitMiniMapPortraitDef* FindPortrait(const UnitUserInterfaceDef::MiniMapDef::Portraits& portraits,
                                                      float hitPointFraction);

    // Written and compared by the main view's under-cursor picking.
    float mainViewPickValue = -1.0f;

    // A segment of a bar: its tint and its share of the bar's width.
    struct BarSegment
    {
        Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
        float fraction = 0.0f;
    };
    // Health, the all-damage shield, the magic shield and the lagging part, in that order.
    static constexpr int32_t kBarSegmentCount = 4;
    using BarSegments = FixedArray<BarSegment, kBarSegmentCount>;

    // What a unit's health bar is made of, in hit points.
    struct HealthBarAmounts
    {
        float hitPoints = 0.0f;
        float maxHitPoints = 0.0f;
        float allDamageShield = 0.0f;
        float magicDamageShield = 0.0f;
        float laggedHitPoints = 0.0f;
        float laggedAllDamageShield = 0.0f;
        float laggedMagicDamageShield = 0.0f;

        float Lagged() const { return laggedHitPoints + laggedAllDamageShield + laggedMagicDamageShield; }
    };

    // The unit's hit points, maximum hit points and current shields; all 0 for no unit.
    static HealthBarAmounts GetHealthBarAmounts(const Entity* unit);
    // The four segments of the amounts as shares of the larger of their sum and the maximum (all 0
    // when that is not positive): health in healthColor, then the shields and the lagging part in
    // their colours of the constants, every opacity scaled by alpha.
    static BarSegments GetHealthBarSegments(const UserInterfaceConstData& constData, const HealthBarAmounts& amounts,
                                            const Color& healthColor, float alpha);

    // The hero-style health bar of the unit in area: its hit points in the colour of its relation
    // to the active player, its shields, its lagging part and, for a hero, its divisions. alpha
    // scales the segments' opacity. Nothing for no unit or an entity that is no unit.
    static void RenderUnitHealthBar(const UserInterfaceConstData& constData, Painter& painter, const Rect& area,
                                    const Entity* unit, float alpha);
    // A division line every "minorPipHealthStride" hit points of maxHitPoints across area, inside
    // the filled part (the sum of the three fractions of the width); every "majorPipInterval"-th
    // spans the bar's height. None when the stride is not positive or the count of divisions does
    // not fit an integer.
    static void RenderHeroHealthBarPipDivisions(const UserInterfaceConstData& constData, Painter& painter,
                                                const Rect& area, float maxHitPoints, float healthFraction,
                                                float allDamageShieldFraction, float magicDamageShieldFraction);
    // The segments from area's left edge, each a whole number of pixels wide and clipped at the
    // right edge: the first at the edge, each following one of some share one pixel right of the
    // previous one's end, the last (lagging) one in the lagged brush; what is left up to the right
    // edge in the lost brush. Reported, and nothing painted, while the painter is not started.
    static void RenderBarSegmentAreas(const UserInterfaceConstData& constData, Painter& painter, const Rect& area,
                                      const BarSegments& segments);

    // The bar of the unit's resource slot in area, painted with the segment painter: the slot's
    // points of their maximum in the resource's remaining colour, its lagging part in its lagged
    // colour, the rest lost; alpha scales their opacity. Nothing, reported, where the slot's
    // composite values are refused.
    static void RenderCompositeUnitHealthBar(const UserInterfaceConstData& constData, Painter& painter,
                                             const Rect& area, const Entity* unit, int32_t resourceIndex, float alpha);

    // The composite health bar of a unit that is not a hero: its hit points of the maximum plus its
    // shields, with its maximum hit points in the text and its hit-point restore rate. All 0 for no
    // unit.
    static CompositeBarValues GetCompositeHealthBarValues(const Entity* unit);
    // The bar of the unit's resource slot: false, reported, for no unit, a slot outside its
    // abilities definition or a resource that shows no bar.
    static bool GetCompositeResourceBarValues(const Entity* unit, int32_t resourceIndex, CompositeBarValues& values);
    // The capture bar over a unit being captured: its rectangle about the unit's overlay anchor at
    // the scale, and its progress of 1. False while the unit's capture target shows no progress.
    static bool GetCaptureBar(const Entity* unit, const UserInterfaceConstData& constData, float scale, Rect& area,
                              CompositeBarValues& values);
    // A bar at 1 of 1.
    static CompositeBarValues GetFullBarValues();

private:
    Entity* thisEntity;
    const UnitUserInterfaceDef* def;
    // The millisecond clock at the last update, compared by unsigned difference so the clock's
    // wrap-around does not stop the bars.
    uint32_t lastDelayedBarUpdateMilliseconds = 0;
    bool hasUpdatedDelayedBars = false;
    float delayedHitPoints = 0.0f;
    FixedArray<float, UnitAbilitiesDef::kMaxResourceCount> delayedResourceValues;
    float delayedShieldAllDamageTypes = 0.0f;
    float delayedShieldMagicDamage = 0.0f;
};
