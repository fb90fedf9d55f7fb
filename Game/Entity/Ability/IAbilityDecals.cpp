// The range and target decals an ability draws while its owner's player aims it: members of
// IAbility kept apart from the simulation's, since only the view calls them.
#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitRenderBounds.h"
#include "Game/Render/UserInterfaceAbilityDecals.h"
#include "Game/Render/UserInterfaceBillboardDef.h"
#include "Game/Render/UserInterfaceBillboardType.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

namespace
{
// The unit part of a unit entity; null for any other entity.
const IUnit* DecalUnitOf(const Entity* unit)
{
    // The null test is made here so that callers can pass an owner, a cursor unit or a list entry
    // unchecked; they must test the result instead.
    return unit != nullptr ? unit->IUnit() : nullptr;
}

// Used when the owner's forward has no ground part, such as when it points straight up.
// DecalHeading turns it into a heading of 0.
const Vector3 kDecalDefaultForward(0.0f, 0.0f, 1.0f);

// The colours of the user-interface constants, white before they are read.
const UserInterfaceBillboardDef& DecalColors()
{
    // The static lives to the end of the program, so the returned reference stays usable on either
    // branch. g_worldConst is tested on each call, so the real colours are picked up as soon as
    // the constants exist.
    static const UserInterfaceBillboardDef unread;
    return g_worldConst != nullptr ? g_worldConst->userInterface.billboards : unread;
}

// The ground-plane direction of v, unit length; false when v has none.
bool DecalGroundDirection(const Vector3& v, Vector3& out)
{
    const float length = Sqrt(v.x * v.x + v.z * v.z);
    // Written as a negated comparison so that a NaN length is refused along with 0. This also
    // keeps the division below from dividing by zero; out is left untouched, so a caller must not
    // use it after false.
    if (!(length > 0.0f))
        return false;
    // Height is dropped before scaling: (3, 7, 4) has a ground length of 5 and gives (0.6, 0,
    // 0.8).
    out = Vector3(v.x / length, 0.0f, v.z / length);
    return true;
}

// The turn about the vertical axis that lays a marker's length (its local z) along direction.
float DecalHeading(const Vector3& direction)
{
    // x is passed before z, so the angle is measured from the z axis: (0, 0, 1) gives 0 and (1, 0,
    // 0) a quarter turn. Swapping the arguments would lay lines across their direction.
    return ATan2(direction.x, direction.z);
}

// A circle decal kind and the two that follow it: in range, out of range with an owner that can
// walk into range, out of range (or at an invalid point) with one that cannot.
UserInterfaceBillboardType CircleDecalKind(UserInterfaceBillboardType inRange, bool isInRange, bool canMove)
{
    // The step is added to the enumerator's number, so the three kinds of a circle must stay
    // adjacent and in this order. canMove matters only out of range: false with canMove true gives
    // inRange + 1.
    const int32_t step = isInRange ? 0 : (canMove ? 1 : 2);
    return static_cast<UserInterfaceBillboardType>(static_cast<int32_t>(inRange) + step);
}

// What one decal record needs of its ability while it is drawn.
class AbilityDecalShapes
{
public:
    // Ability, decals, params and query are held by reference, so this object must not outlive
    // them; RenderActionDecal keeps them alive around it. The owner's position, radius and trait
    // are copied once, so that all parts of one decal are laid out from the same figures.
    AbilityDecalShapes(const IAbility& ability, UserInterfaceAbilityDecals& decals, const IUnit& owner,
                       const WorldActionParams& params, const UseAbilityQuery& query)
        : ability(ability)
        , decals(decals)
        , params(params)
        , query(query)
        , ownerPosition(owner.basis.Basis().position)
        , ownerRadius(owner.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction))
        , canMove(static_cast<bool>(owner.traits.HasTrait(UnitTrait::CanMoveLinear)))
    {
        // Row 2 of the rotation serves as the owner's forward. DecalGroundDirection writes nothing
        // when it fails, so the fallback has to be assigned here or ownerForward would stay unset.
        if (!DecalGroundDirection(owner.basis.Basis().rotation.GetRow(2), ownerForward))
            ownerForward = kDecalDefaultForward;
    }

    // The value of the record's value type at the params' level, ratios included; 0 for none.
    float Value(WorldActionValueType valueType) const
    {
        // A record that names no value gets 0, which makes DrawLine draw nothing but still leaves
        // an owner circle of the owner's own bounding radius.
        if (valueType == WorldActionValueType::Invalid)
            return 0.0f;
        // A table that cannot be found counts as 0 too, so callers cannot tell it from a value
        // that is really 0.
        const WorldActionValueTable* table = ability.GetValueTable(valueType, ability.OwnerPlayer());
        return table != nullptr ? table->GetValue(params, nullptr, nullptr, valueType, true) : 0.0f;
    }

    bool IsAllowed(bool ignoreUseState) const { return query.CanUse(ignoreUseState, false); }

    // The point's validity as a target of the active action: valid, and detected where detection
    // is required. Only point and direction uses judge a point; the others take any.
    bool IsPointValid(const Vector3& point) const
    {
        // The active action is asked even while the passive decal is drawn; with no active action
        // there is nothing to judge the point by.
        if (!ability.HasActiveAction())
            return true;
        const WorldActionTargetingType targeting = ability.ActiveTargettingType();
        if (targeting != WorldActionTargetingType::PointTarget &&
            targeting != WorldActionTargetingType::DirectionTarget)
            return true;
        const PointTargetQuery target = ability.IsPointTargetValid(point);
        // A good position that needs detection and lacks it is invalid; where detection is not
        // required, isDetected is ignored.
        return target.isPointValid && (!target.requiresDetection || target.isDetected);
    }

    // From the owner towards point on the ground, else the owner's forward.
    Vector3 DirectionTowards(const Vector3* point) const
    {
        Vector3 direction;
        // A point straight above, below or on the owner has no ground direction, so it falls
        // through to the forward as a missing point does.
        if (point != nullptr && DecalGroundDirection(*point - ownerPosition, direction))
            return direction;
        return ownerForward;
    }

    // A line billboard of length along direction and width across it, centred half its length
    // beyond start; a size of 0 or less draws nothing.
    void DrawLine(UserInterfaceBillboardType type, const Vector3& start, const Vector3& direction, float length,
                  float width, const Color& color) const
    {
        // The negated comparisons also turn away NaN sizes.
        if (!(length > 0.0f) || !(width > 0.0f))
            return;
        // Direction must have unit length for this to hold. From z = 10 along (0, 0, 1) with
        // length 6 the centre is z = 13, so the line covers z 10 to 16 and its near end touches
        // start.
        const Vector3 centre = start + direction * (length * 0.5f);
        // The billboard takes its local x size first and its local z size second, and the heading
        // turns local z along direction; hence width before length.
        decals.DrawBillboard(type, centre.x, centre.z, width, length, DecalHeading(direction), color);
    }

    void DrawCircle(UserInterfaceBillboardType type, const Vector3& centre, float radius, const Color& color) const
    {
        // Billboard sizes are full extents, so a radius of 3 becomes 6 by 6. A circle looks the
        // same at any heading, so 0 is passed. Unlike DrawLine, no size is filtered out here.
        decals.DrawBillboard(type, centre.x, centre.z, 2.0f * radius, 2.0f * radius, 0.0f, color);
    }

    const IAbility& ability;
    UserInterfaceAbilityDecals& decals;
    const WorldActionParams& params;
    const UseAbilityQuery& query;
    Vector3 ownerPosition;
    float ownerRadius;
    bool canMove;
    // On the ground plane and of unit length once the constructor has run, which DrawLine relies
    // on when it scales it by a length.
    Vector3 ownerForward;
};

// Where the record's target shape goes while targeting: the unit under the cursor for the entity
// shapes (the follow-through line skipping the owner), the terrain under the cursor for the
// circles and the perpendicular line, the cursor on the owner's height for the arc and the
// targeted lines. False without one.
bool FindDecalTargetPoint(AbilityUiDecal shape, UserInterfaceAbilityDecals& decals, const Entity* owner,
                          float ownerHeight, Vector3& out)
{
    switch (shape)
    {
    case AbilityUiDecal::RangeAndEntityRadius:
    case AbilityUiDecal::RangeAndEntityFollowThroughLine:
    {
        const Entity* unit = decals.GetUnderCursorUnit();
        const IUnit* part = DecalUnitOf(unit);
        // The follow-through line runs away from the owner through the target, and the owner
        // itself would give it no direction, so a cursor over the owner is treated as pointing at
        // the ground.
        const bool skipsOwner = shape == AbilityUiDecal::RangeAndEntityFollowThroughLine && unit == owner;
        if (part != nullptr && !skipsOwner)
        {
            out = part->basis.Basis().position;
            return true;
        }
        // With no usable unit under the cursor the entity shapes still follow it over the terrain.
        return decals.RayCastTerrain(out);
    }
    case AbilityUiDecal::RangeAndPointRadius:
    case AbilityUiDecal::RangeAndDoublePointRadius:
    case AbilityUiDecal::RangeAndPerpendicularLine:
    case AbilityUiDecal::PointRadius:
        return decals.RayCastTerrain(out);
    case AbilityUiDecal::TargetedArc:
    case AbilityUiDecal::FixedLengthTargetedLine:
    case AbilityUiDecal::VariableLengthTargetedLine:
    case AbilityUiDecal::TwoCurvedTargetedLines:
    case AbilityUiDecal::YShapedTargetedLine:
        // These shapes start at the owner and use the point for direction and distance, so a plane
        // at the owner's height is enough and the result does not depend on the terrain under the
        // cursor.
        return decals.CursorOnPlane(out, ownerHeight);
    default:
        // Shapes drawn around the owner alone, such as Range and SelfRadius, end here and need no
        // point.
        return false;
    }
}

// The shapes whose target point is brought back onto the range unless the caller keeps it.
bool ClampsDecalPoint(AbilityUiDecal shape)
{
    // Entity shapes are left out because their point is normally a unit's position, and moving it
    // would take the circle off the unit; they show being out of reach by colour and kind.
    // PointRadius has no range to be brought back onto.
    return shape == AbilityUiDecal::RangeAndPointRadius || shape == AbilityUiDecal::RangeAndDoublePointRadius ||
           shape == AbilityUiDecal::RangeAndPerpendicularLine;
}
} // namespace

void IAbility::RenderRangeDecals(UserInterfaceAbilityDecals& decals, bool isTargeting, bool ignoreUseState,
                                 bool keepPointBeyondRange) const
{
    if (def == nullptr)
        return;
    const int32_t level = Level();
    // Levels start at 0. A negative one has no row in the value tables, so nothing is drawn for
    // it.
    if (level < 0)
        return;
    // Invalid marks a missing record. None is different: it is passed on, and RenderActionDecal
    // can still draw the nearby-unit circles for it.
    if (def->activeActionUiDecal.decalType != AbilityUiDecal::Invalid)
        RenderActionDecal(decals, true, level, isTargeting, ignoreUseState, keepPointBeyondRange);
    if (def->passiveActionUiDecal.decalType != AbilityUiDecal::Invalid)
        RenderActionDecal(decals, false, level, isTargeting, ignoreUseState, keepPointBeyondRange);
}

// Builds the params and the use query first, since everything drawn depends on them, then finds
// the target point, settles whether it is in range, and only then draws by shape. The parts around
// the owner need no point, so they also appear when the player is not targeting.
void IAbility::RenderActionDecal(UserInterfaceAbilityDecals& decals, bool isActive, int32_t level, bool isTargeting,
                                 bool ignoreUseState, bool keepPointBeyondRange) const
{
    const IUnit* owner = DecalUnitOf(ownerUnit);
    if (def == nullptr || owner == nullptr)
        return;
    const AbilityUiDecalDef& decal = isActive ? def->activeActionUiDecal : def->passiveActionUiDecal;
    WorldActionParams params;
    // The params carry the level at which shapes.Value reads each table, so they must be filled
    // before the first value is asked for.
    CreateActionParams(OwnerPlayer(), params, WorldActionValueType::Invalid, ownerUnit, level);
    UseAbilityQuery query;
    // One query serves the nearby-unit circles, the owner circle and the shape, so they agree on
    // whether the ability can be used and the query is not built again for each.
    CreateUseAbilityQuery(false, query);
    RenderValidNearbyUnitCircles(decals, query);

    const AbilityDecalShapes shapes(*this, decals, *owner, params, query);
    const UserInterfaceBillboardDef& colors = DecalColors();
    const AbilityUiDecal shape = decal.decalType;
    const float range = shapes.Value(decal.rangeValue);
    Vector3 point;
    // The test of isTargeting comes first, so no cursor ray is cast outside targeting. point has a
    // meaning only while hasPoint is true.
    const bool hasPoint = isTargeting && FindDecalTargetPoint(shape, decals, ownerUnit, shapes.ownerPosition.y, point);
    // A point radius has no range: its point is always in reach.
    bool isInRange = true;
    if (hasPoint && shape != AbilityUiDecal::PointRadius)
    {
        // Distance is taken on the ground plane, so a target on a cliff is not counted as farther
        // away for its height.
        const float distance = Vector3::DistanceXZ(shapes.ownerPosition, point);
        // A point brought back onto the range leaves isInRange true, so these shapes can show
        // their out-of-range colour and kind only when the caller keeps the point beyond the
        // range.
        if (ClampsDecalPoint(shape) && !keepPointBeyondRange)
        {
            if (distance >= range)
                point = ClampPointToDistance(shapes.ownerPosition, point, range, shapes.ownerRadius);
        }
        else
        {
            const bool isEntityShape = shape == AbilityUiDecal::RangeAndEntityRadius ||
                                       shape == AbilityUiDecal::RangeAndEntityFollowThroughLine;
            // Entity shapes measure from the owner's edge, the others from its centre. With range
            // 5, owner radius 1 and distance 5.5, an entity target is in range (4.5) while a point
            // of another shape is not.
            isInRange = range >= (isEntityShape ? distance - shapes.ownerRadius : distance);
        }
    }
    // The area shapes and the owner circles judge the use with the caller's use state; the others
    // show a use that could not start now.
    const Color& normalOrNotAllowed =
        shapes.IsAllowed(false) ? colors.inAbilityRangeColor : colors.unableToCastAbilityColor;

    switch (shape)
    {
    // Nothing is added to the nearby-unit circles drawn above.
    case AbilityUiDecal::None:
        break;
    case AbilityUiDecal::Range:
        RenderOwnerRangeCircle(decals, range, ignoreUseState, query);
        break;
    case AbilityUiDecal::SelfRadius:
        // The radius is handed over in place of a range, so the owner's bounding radius is added
        // to it as well and the area is measured from the owner's edge.
        RenderOwnerRangeCircle(decals, shapes.Value(decal.radiusValue), ignoreUseState, query);
        break;
    case AbilityUiDecal::RangeAndEntityRadius:
    {
        RenderOwnerRangeCircle(decals, range, ignoreUseState, query);
        // Without a target the owner's range circle stands alone.
        if (!hasPoint)
            break;
        // Being unable to use the ability outranks distance, so an out-of-range target still takes
        // the unable colour while the ability cannot be used.
        const Color& color = !shapes.IsAllowed(ignoreUseState) ? colors.unableToCastAbilityColor
                             : isInRange                       ? colors.inAbilityRangeColor
                                                               : colors.outOfAbilityRangeColor;
        shapes.DrawCircle(
            CircleDecalKind(UserInterfaceBillboardType::AbilityEntityRadiusInRange, isInRange, shapes.canMove), point,
            shapes.Value(decal.radiusValue), color);
        break;
    }
    case AbilityUiDecal::RangeAndEntityFollowThroughLine:
    {
        RenderOwnerRangeCircle(decals, range, ignoreUseState, query);
        Vector3 direction;
        // The && leaves direction unset when there is no point, so it is read only where
        // runsFromTarget is true. With the owner at z = 0, a target at z = 8 and a length of 4,
        // the line covers z 8 to 12; without a direction it starts at the owner and follows its
        // forward.
        const bool runsFromTarget = hasPoint && DecalGroundDirection(point - shapes.ownerPosition, direction);
        shapes.DrawLine(UserInterfaceBillboardType::AbilityLine, runsFromTarget ? point : shapes.ownerPosition,
                        runsFromTarget ? direction : shapes.ownerForward,
                        shapes.Value(decal.followThroughLineLengthValue), 2.0f * shapes.Value(decal.lineHalfWidthValue),
                        normalOrNotAllowed);
        break;
    }
    case AbilityUiDecal::RangeAndPointRadius:
    case AbilityUiDecal::RangeAndDoublePointRadius:
    case AbilityUiDecal::PointRadius:
    {
        if (shape != AbilityUiDecal::PointRadius)
            RenderOwnerRangeCircle(decals, range, ignoreUseState, query);
        if (!hasPoint)
            break;
        const bool isValid = shapes.IsPointValid(point);
        // An invalid point takes the last kind of its circle, as an owner that cannot reach it.
        const bool isReachable = isInRange && isValid;
        // Clearing both flags for an invalid point makes CircleDecalKind add 2, whatever the
        // owner's range or movement.
        const bool canMove = shapes.canMove && isValid;
        const bool isAllowed = shapes.IsAllowed(shape == AbilityUiDecal::PointRadius ? ignoreUseState : false);
        // The first matching reason wins: use not allowed, then an invalid point, then range. A
        // point that is both invalid and too far away shows the invalid colour.
        const Color& color = !isAllowed  ? colors.unableToCastAbilityColor
                             : !isValid  ? colors.abilityInvalidPositionColor
                             : isInRange ? colors.inAbilityRangeColor
                                         : colors.outOfAbilityRangeColor;
        // The double shape draws its outer circle here from radiusValue; the circle drawn after it
        // then takes innerRadiusValue. Both share one colour and one step of kind, so they change
        // together.
        if (shape == AbilityUiDecal::RangeAndDoublePointRadius)
        {
            shapes.DrawCircle(
                CircleDecalKind(UserInterfaceBillboardType::AbilityPointOuterRadiusInRange, isReachable, canMove),
                point, shapes.Value(decal.radiusValue), color);
        }
        const float radius = shapes.Value(shape == AbilityUiDecal::RangeAndDoublePointRadius ? decal.innerRadiusValue
                                                                                             : decal.radiusValue);
        shapes.DrawCircle(CircleDecalKind(UserInterfaceBillboardType::AbilityPointRadiusInRange, isReachable, canMove),
                          point, radius, color);
        break;
    }
    case AbilityUiDecal::RangeAndPerpendicularLine:
    {
        RenderOwnerRangeCircle(decals, range, ignoreUseState, query);
        if (!hasPoint)
            break;
        const Color& color = !shapes.IsAllowed(false) ? colors.unableToCastAbilityColor
                             : isInRange              ? colors.inAbilityRangeColor
                                                      : colors.outOfAbilityRangeColor;
        const float length = 2.0f * shapes.Value(decal.lineHalfLengthValue);
        const float width = 2.0f * shapes.Value(decal.lineHalfWidthValue);
        // DrawLine cannot be used, as it would centre the line half its length beyond the point
        // instead of on it, so its size test is repeated here. The length then goes in the width
        // slot, which turns the line across the direction.
        if (!(length > 0.0f) || !(width > 0.0f))
            break;
        // Its length lies across the direction from the owner.
        decals.DrawBillboard(UserInterfaceBillboardType::AbilityPerpendicularLine, point.x, point.z, length, width,
                             DecalHeading(shapes.DirectionTowards(&point)), color);
        break;
    }
    case AbilityUiDecal::TargetedArc:
    {
        // The owner's radius is added as in RenderOwnerRangeCircle, so the arc's edge lies
        // radiusValue beyond the owner's body. The angle chooses the billboard type and does not
        // alter the size.
        const float radius = shapes.ownerRadius + shapes.Value(decal.radiusValue);
        // A null point gives the owner's forward, so the arc is drawn even when the player is not
        // targeting.
        const Vector3 direction = shapes.DirectionTowards(hasPoint ? &point : nullptr);
        decals.DrawBillboard(decals.ArcBillboardType(shapes.Value(decal.arcAngleValue)), shapes.ownerPosition.x,
                             shapes.ownerPosition.z, 2.0f * radius, 2.0f * radius, DecalHeading(direction),
                             normalOrNotAllowed);
        break;
    }
    case AbilityUiDecal::FixedLengthTargetedLine:
    case AbilityUiDecal::VariableLengthTargetedLine:
    case AbilityUiDecal::TwoCurvedTargetedLines:
    case AbilityUiDecal::YShapedTargetedLine:
    {
        const bool isVariable = shape == AbilityUiDecal::VariableLengthTargetedLine;
        // The length of this line comes from the cursor, so it needs a point; the others have a
        // fixed length and fall back to the owner's forward.
        if (isVariable && !hasPoint)
            break;
        const float distance = hasPoint ? Vector3::DistanceXZ(shapes.ownerPosition, point) : 0.0f;
        const bool isDirectionUse =
            HasActiveAction() && ActiveTargettingType() == WorldActionTargetingType::DirectionTarget;
        const Color& color = !shapes.IsAllowed(false)                           ? colors.unableToCastAbilityColor
                             : !isDirectionUse && hasPoint && distance <= range ? colors.outOfAbilityRangeColor
                                                                                : colors.inAbilityRangeColor;
        const UserInterfaceBillboardType type =
            shape == AbilityUiDecal::TwoCurvedTargetedLines ? UserInterfaceBillboardType::AbilityTwoCurvedLines
            : shape == AbilityUiDecal::YShapedTargetedLine  ? UserInterfaceBillboardType::AbilityYShapedTargetedLine
                                                            : UserInterfaceBillboardType::AbilityLine;
        // A variable line ends at the cursor or at the range, whichever is nearer: with range 10,
        // a cursor at 6 gives 6 and one at 14 gives 10.
        shapes.DrawLine(type, shapes.ownerPosition, shapes.DirectionTowards(hasPoint ? &point : nullptr),
                        isVariable ? Min(range, distance) : range, 2.0f * shapes.Value(decal.lineHalfWidthValue),
                        color);
        break;
    }
    default:
        // RenderRangeDecals has already filtered out Invalid, so a new shape without a case of its
        // own is what would normally end up here.
        ASSERT_AS(false, "false");
        break;
    }
}

// For callers that have no query at hand. RenderActionDecal uses the overload below, so that its
// query is built once.
void IAbility::RenderOwnerRangeCircle(UserInterfaceAbilityDecals& decals, float range, bool ignoreUseState) const
{
    UseAbilityQuery query;
    CreateUseAbilityQuery(false, query);
    RenderOwnerRangeCircle(decals, range, ignoreUseState, query);
}

void IAbility::RenderOwnerRangeCircle(UserInterfaceAbilityDecals& decals, float range, bool ignoreUseState,
                                      const UseAbilityQuery& query) const
{
    const IUnit* owner = DecalUnitOf(ownerUnit);
    if (owner == nullptr)
        return;
    const UserInterfaceBillboardDef& colors = DecalColors();
    const Vector3& position = owner->basis.Basis().position;
    // The range counts from the owner's edge and the billboard takes a diameter: radius 0.5 and
    // range 10 give a size of 21.
    const float size = 2.0f * (owner->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction) + range);
    decals.DrawBillboard(UserInterfaceBillboardType::AbilityRange, position.x, position.z, size, size, 0.0f,
                         query.CanUse(ignoreUseState, false) ? colors.inAbilityRangeColor
                                                             : colors.unableToCastAbilityColor);
}

void IAbility::RenderValidNearbyUnitCircles(UserInterfaceAbilityDecals& decals) const
{
    // Tested before the query is built, so that abilities without this rule do not pay for one.
    if (def == nullptr || !def->pointTargetRequiresValidNearbyUnit)
        return;
    UseAbilityQuery query;
    CreateUseAbilityQuery(false, query);
    RenderValidNearbyUnitCircles(decals, query);
}

void IAbility::RenderValidNearbyUnitCircles(UserInterfaceAbilityDecals& decals, const UseAbilityQuery& query) const
{
    const IUnit* owner = DecalUnitOf(ownerUnit);
    const World* world = thisEntity->World();
    // The rule is tested again because RenderActionDecal calls this overload directly, for any
    // ability.
    if (def == nullptr || !def->pointTargetRequiresValidNearbyUnit || owner == nullptr || world == nullptr)
        return;
    const Entity* team = world->Teams().GetTeam(owner->ownership.TeamIndex());
    if (team == nullptr || team->ITeam() == nullptr)
        return;
    const UserInterfaceBillboardDef& colors = DecalColors();
    // The use state is not ignored here, so one colour chosen before the loop holds for all
    // circles.
    const Color& color = query.CanUse(false, false) ? colors.inAbilityRangeColor : colors.unableToCastAbilityColor;
    const float reach = def->validNearbyUnitRange;
    // The candidates are the units of the owner's own team; the owner can be among them.
    const EntityList& units = team->ITeam()->Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const IUnit* unit = DecalUnitOf(*i);
        if (unit == nullptr)
            continue;
        const UnitRenderSphere bounds = unit->renderBounds.GetBoundingSphere();
        // A unit whose body is off screen is kept when its circle may still reach into view: with
        // a body radius of 1 and a reach of 8, the second test uses 9.
        if (!decals.IsSphereInMainView(Circle(bounds.center, bounds.radius)) &&
            !decals.IsSphereInMainView(Circle(bounds.center, bounds.radius + reach)))
            continue;
        const Vector3& position = unit->basis.Basis().position;
        const float size = 2.0f * (reach + unit->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction));
        decals.DrawBillboard(UserInterfaceBillboardType::AbilityRange, position.x, position.z, size, size, 0.0f, color);
    }
}

// Puts the point at exactly distance + extra from origin, also when it was nearer, so the caller
// must first decide that it needs moving. From (0, 0, 0), the point (6, 2, 8) with distance 4 and
// extra 1 becomes (3, 2, 4).
Vector3 IAbility::ClampPointToDistance(const Vector3& origin, const Vector3& point, float distance, float extra)
{
    Vector3 direction;
    // A point over the origin has no direction to be moved along and is returned as it is.
    if (!DecalGroundDirection(point - origin, direction))
        return point;
    const float reach = distance + extra;
    // The point's own height is kept, so after the move it may no longer match the terrain.
    return Vector3(origin.x + direction.x * reach, point.y, origin.z + direction.z * reach);
}
