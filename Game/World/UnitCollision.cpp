/*
 * Pushes overlapping units apart and moves units off blocked navigation triangles.
 * UpdateCollisions stores the rate flag, then runs two passes that both move units through
 * Displace, which reads that flag to decide whether a unit may move in this update. A touching
 * pair travels from Separation through CanUnitCollideWithUnit and Collide to ResolvePush, which
 * picks who moves. A displacement takes effect at once, so pairs tested later in the same pass are
 * measured from the new positions. The order of the lists and of the rules therefore shapes the
 * result.
 */
#include "Game/World/UnitCollision.h"

#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector2.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"
#include "Game/Entity/Unit/UnitCollisionQueries.h"
#include "Game/World/World.h"

namespace
{
// A direction shorter than this is no direction.
constexpr float kDirectionCutOff = 0.00001f;

bool Has(const Entity& unit, UnitTrait trait)
{
    return unit.IUnit()->traits.Has(trait);
}

// Still true while the trait is merely suppressed. IsTerrain, the last resort in ResolvePush and
// the blocked-area pass rely on that, while Has answers for this moment.
bool HasWithoutSuppression(const Entity& unit, UnitTrait trait)
{
    return static_cast<bool>(unit.IUnit()->traits.HasTraitWithoutSuppression(trait));
}

int32_t TeamOf(const Entity& unit)
{
    return unit.IUnit()->ownership.TeamIndex();
}

bool HasEventPhysicsMode(const Entity& unit, int32_t mode)
{
    // The mode is asked only once event physics is known to be active on the unit; keep the two
    // queries in this order.
    return g_unitCollisionQueries->IsEventPhysicsActive(unit) &&
           g_unitCollisionQueries->EventPhysicsCollisionMode(unit) == mode;
}

bool IsSkillShotOnly(const Entity& unit)
{
    return HasEventPhysicsMode(unit, UnitCollisionQueries::kSkillShotsOnlyMode) ||
           Has(unit, UnitTrait::CanOnlyCollideWithSkillShots);
}

bool IsSkillShotAndTerrainOnly(const Entity& unit)
{
    return HasEventPhysicsMode(unit, UnitCollisionQueries::kSkillShotsAndTerrainOnlyMode) ||
           Has(unit, UnitTrait::CanOnlyCollideWithSkillShotsAndTerrain);
}

bool IsTerrain(const Entity& unit)
{
    return HasWithoutSuppression(unit, UnitTrait::Terrain);
}

// Rules 2 and 3 of the basic test, one way round. The other unit's traits are asked only of a
// limited unit: the test runs for every pair of neighbours each step, and most units are not.
bool IsShutOutBy(const Entity& limited, const Entity& other)
{
    // The stricter limit is tested first and returns, so a unit under both limits is shut out from
    // terrain too.
    if (IsSkillShotOnly(limited))
        return !Has(other, UnitTrait::SkillShotProjectile);
    return IsSkillShotAndTerrainOnly(limited) && !Has(other, UnitTrait::SkillShotProjectile) && !IsTerrain(other);
}

bool HasMoveInProgress(const Entity& unit)
{
    // Judged by the move type and not by velocity, so a unit pushed by Displace does not count as
    // moving for that reason alone.
    return DoesMoveTypeMoveLinearly(unit.IUnit()->movePhysics.MoveType());
}

bool PushesNonHeroes(const Entity& unit, bool heroRule)
{
    // Being a hero counts only under the hero rule, which ResolvePush turns on and
    // CanUnitCollideWithUnit leaves off.
    return Has(unit, UnitTrait::CanPushAnyNonHero) || (heroRule && Has(unit, UnitTrait::Hero));
}

bool IsFollowing(const Entity& unit, const Entity& target)
{
    return g_unitCollisionQueries->CurrentFollowTarget(unit) == &target;
}

// The collision circle of the unit on the ground.
Circle GroundSphere(const IUnit& unit)
{
    return unit.movePhysics.GetBoundingSphere(UnitBoundingType::Collision);
}

// The unit's circle drawn out over the way it came this step: a box from where the step began to
// where the unit stands, as wide as the circle.
bool GetSweptBox(const IUnit& unit, Box& box)
{
    const Circle sphere = GroundSphere(unit);
    Vector3 start = unit.basis.PrevBasis().position;
    // Start and travel are flattened so that a slope neither lengthens nor tilts the box.
    start.y = 0.0f;
    Vector3 travel = sphere.position - start;
    travel.y = 0.0f;
    const float length = travel.Length();
    // A unit that did not move this step gives the box no axis; Separation then falls back to the
    // plain circles.
    if (length <= kDirectionCutOff)
        return false;
    const Vector3 centre = start + travel * 0.5f;
    // The radius is added at both ends. A circle of radius 1 that came from x = 0 to x = 4 gets
    // centre 2 and half length 1 + 2 = 3, so the box spans -1 to 5.
    const float halfLength = sphere.radius + length * 0.5f;
    // The height reaches past the sides, so no point on the ground finds its top face nearest.
    const float height = Max(sphere.radius, halfLength);
    box = Box(Basis(centre, centre + travel, Vector3(0.0f, 1.0f, 0.0f)), Vector3(sphere.radius, height, halfLength));
    return true;
}

// From the surface of box out to circle, and the box's outward direction there.
float BoxToCircle(const Box& box, const Circle& circle, Vector3& outward)
{
    // The radius comes off in double and the result is narrowed once. Other rounding could flip
    // the sign of a near contact and so change which pairs are pushed.
    return static_cast<float>(static_cast<double>(box.DistanceToPoint(circle.position, outward)) - circle.radius);
}

// Radii of 1 and 0.5 with centres 1.2 apart give 1.2 - 1 - 0.5 = -0.3, an overlap. The direction
// keeps its full length here; Collide normalizes it.
float SphereToSphere(const Circle& p, const Circle& r, Vector3& direction)
{
    direction = p.position - r.position;
    direction.y = 0.0f;
    return static_cast<float>(static_cast<double>(direction.Length()) - p.radius - r.radius);
}
} // namespace

UnitCollision::UnitCollision(World* world)
    : world(world)
{
}

void UnitCollision::UpdateCollisions(const EntityList& units, EntityList& skillShotCollisionUnits, float dt,
                                     bool isFast)
{
    // Must be set before the passes, since Displace compares it with the Hero trait of each unit
    // it is asked to move.
    isFastUpdate = isFast;
    CollidePass(units, dt);
    // Runs second, so that it sees where the collide pass left the units.
    BlockedAreaPass(units, dt);
    // Skill shots settle last, against the positions that both passes produced.
    for (EntityList::Iterator i = skillShotCollisionUnits.Begin(); i != skillShotCollisionUnits.End(); ++i)
        g_unitCollisionQueries->HandleSkillShotCollisions(**i);
    skillShotCollisionUnits.Clear();
}

// The last rule asks only whether r is terrain, so for two teammates of which one is terrain the
// answer depends on the order of the arguments. The other rules treat both units alike.
bool UnitCollision::CanCollide(const Entity& p, const Entity& r)
{
    if (&p == &r || !p.IUnit()->movePhysics.CanUnitCollide() || !r.IUnit()->movePhysics.CanUnitCollide())
        return false;
    if (IsShutOutBy(p, r) || IsShutOutBy(r, p))
        return false;
    // Terrain-like units do not block their own side.
    return !(IsTerrain(r) && TeamOf(p) == TeamOf(r));
}

bool UnitCollision::CanUnitCollideWithUnit(const Entity& p, const Entity& r)
{
    if (!CanCollide(p, r))
        return false;
    // What follows concerns a hero as p. With the hero as r and another kind of unit as p, the
    // test ends here with true, so the walk-through rule works one way round only.
    if (!Has(p, UnitTrait::Hero) || Has(r, UnitTrait::SkillShotProjectile))
        return true;
    // Terrain that got past CanCollide belongs to another team; it stops a hero whether or not
    // anyone is moving.
    if (IsTerrain(r) && TeamOf(r) != TeamOf(p))
        return true;
    // Take a walking hero p and an enemy r without push traits: Yield is false because the teams
    // differ, a move is in progress, and the result is false. Once both stand still the result is
    // true.
    return Yield(r, p, false) || !(HasMoveInProgress(p) || HasMoveInProgress(r));
}

// The rules stand in order of precedence and the first that decides returns. The answer for (a, b)
// says nothing about (b, a): both can be false, and ResolvePush then goes on to its own rules.
bool UnitCollision::Yield(const Entity& a, const Entity& b, bool heroRule)
{
    if (!Has(a, UnitTrait::CanMoveLinear))
        return false;
    const bool aAlwaysPushed = Has(a, UnitTrait::CanAlwaysBePushed);
    const bool bAlwaysPushed = Has(b, UnitTrait::CanAlwaysBePushed);
    // The trait decides only when exactly one of the two has it; if both or neither do, the later
    // rules choose.
    if (aAlwaysPushed != bAlwaysPushed)
        return aAlwaysPushed;
    const bool aIsHero = Has(a, UnitTrait::Hero);
    const bool bIsHero = Has(b, UnitTrait::Hero);
    if (bIsHero && Has(a, UnitTrait::CanAlwaysBePushedByHero))
        return true;
    const bool aPushesAny = Has(a, UnitTrait::CanPushAnyUnit);
    // Two units that can push any unit cancel each other out, and the decision falls through.
    if (Has(b, UnitTrait::CanPushAnyUnit) && !aPushesAny)
        return true;
    const bool aPushesNonHeroes = PushesNonHeroes(a, heroRule);
    if (PushesNonHeroes(b, heroRule) && !aPushesNonHeroes && !aIsHero)
        return true;
    // Between teams only the traits above make a unit yield. The rules below are manners among
    // teammates.
    if (TeamOf(a) != TeamOf(b))
        return false;
    // A teammate makes way for a hero unless its current order is busy, and a hero does not make
    // way for another hero.
    if (bIsHero)
        return !aIsHero && !g_unitCollisionQueries->IsCurrentOrderBusy(a);
    if (aPushesAny || aPushesNonHeroes)
        return false;
    const IUnit& aUnit = *a.IUnit();
    // The comparison is strict, so with equal priorities neither unit is the lighter one. A unit
    // of priority 1 at exactly zero velocity is quiet and lighter against one of priority 2.
    const bool isQuietAndLighter = aUnit.movePhysics.PushPriority() < b.IUnit()->movePhysics.PushPriority() &&
                                   aUnit.movePhysics.Velocity().LengthSquared() == 0.0f;
    const bool aPushesBusy = Has(a, UnitTrait::CanPushBusyFriendlyUnits);
    if (Has(b, UnitTrait::CanPushBusyFriendlyUnits))
    {
        // Both can push busy friends, so the trait settles nothing and a yields only when it is
        // quiet and lighter.
        if (aPushesBusy && !isQuietAndLighter)
            return false;
    }
    else
    {
        if (aPushesBusy)
            return false;
        // A unit with an order makes way only for the unit it follows. A unit without one makes
        // way for anybody except its own follower, which would otherwise drive it along.
        const bool makesWay = g_unitCollisionQueries->HasCurrentOrder(a) ? IsFollowing(a, b) : !IsFollowing(b, a);
        if (!makesWay && !isQuietAndLighter)
            return false;
    }
    return !aIsHero;
}

// One shape at most is a box and the other is taken as a circle. The order of the cases decides
// which: the sweep of p, the sweep of r, the box of p, the box of r. Two units with bounding boxes
// are thus measured as p's box against r's circle.
float UnitCollision::Separation(const Entity& p, const Entity& r, Vector3& direction)
{
    const IUnit& pUnit = *p.IUnit();
    const IUnit& rUnit = *r.IUnit();
    const Circle pSphere = GroundSphere(pUnit);
    const Circle rSphere = GroundSphere(rUnit);
    Box box;
    Vector3 outward;
    if (HasEventPhysicsMode(p, UnitCollisionQueries::kSkillShotsOnlyMode))
    {
        if (!GetSweptBox(pUnit, box))
            return SphereToSphere(pSphere, rSphere, direction);
        const float distance = BoxToCircle(box, rSphere, outward);
        // The outward direction leaves p's box towards r, while callers expect r towards p, hence
        // the minus. When the box is r's, the sign is already right.
        direction = -outward;
        return distance;
    }
    if (HasEventPhysicsMode(r, UnitCollisionQueries::kSkillShotsOnlyMode))
    {
        if (!GetSweptBox(rUnit, box))
            return SphereToSphere(pSphere, rSphere, direction);
        const float distance = BoxToCircle(box, pSphere, outward);
        direction = outward;
        return distance;
    }
    if (pUnit.movePhysics.HasBoundingBox())
    {
        const Box& pBox = pUnit.movePhysics.GetBoundingBox();
        // A box lower than its sides could report its top face as nearest. Its direction would be
        // vertical, and Collide would flatten it to nothing and draw a random one instead.
        ASSERT_AS(pBox.halfExtents.y >= Max(pBox.halfExtents.x, pBox.halfExtents.z),
                  "box.extents.y >= Max(box.extents.x, box.extents.z)");
        const float distance = BoxToCircle(pBox, rSphere, outward);
        direction = -outward;
        return distance;
    }
    if (rUnit.movePhysics.HasBoundingBox())
    {
        const Box& rBox = rUnit.movePhysics.GetBoundingBox();
        ASSERT_AS(rBox.halfExtents.y > Max(rBox.halfExtents.x, rBox.halfExtents.z),
                  "box.extents.y > Max(box.extents.x, box.extents.z)");
        const float distance = BoxToCircle(rBox, pSphere, direction);
        return distance;
    }
    return SphereToSphere(pSphere, rSphere, direction);
}

void UnitCollision::CollidePass(const EntityList& units, float dt)
{
    UnitPatchGrid& grid = world->UnitPatchGridForPhysics();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        Entity& p = **i;
        IUnit& pUnit = *p.IUnit();
        if (!pUnit.movePhysics.CanUnitCollide())
            continue;
        // The cell query below needs the unit's grid range, so a unit outside the grids is
        // skipped.
        if (!ASSERT_AS(pUnit.basis.IsInGrids(), "isInGrids"))
            continue;
        nearbyUnits.Clear();
        grid.GetUnitsInCells(nearbyUnits, pUnit.basis.GridRangeForPhysics());
        // Two listed units in each other's cells meet twice in a pass, once from each side. The
        // second meeting measures what the first push left.
        for (EntityList::Iterator j = nearbyUnits.Begin(); j != nearbyUnits.End(); ++j)
        {
            Entity& r = **j;
            // The shapes' distance is asked before the rules: most neighbours do not touch, and
            // the rules' trait queries cost several times the distance. Both are asked at the
            // same point of the pass, so the earlier pairs' pushes count for both as before.
            if (&p == &r || !r.IUnit()->movePhysics.CanUnitCollide())
                continue;
            Vector3 direction;
            const float distance = Separation(p, r, direction);
            // Shapes that exactly touch, at distance 0, are left alone.
            if (distance < 0.0f && CanUnitCollideWithUnit(p, r))
                Collide(p, r, distance, direction, dt);
        }
    }
    nearbyUnits.Clear();
}

void UnitCollision::Collide(Entity& p, Entity& r, float distance, Vector3 direction, float dt)
{
    if (!ASSERT_AS(&p != &r, "unitThatIsColliding != unitThatIsBeingCollidedWith"))
        return;
    direction.y = 0.0f;
    // The random stream is drawn from only when no direction exists. A draw for every pair would
    // shift all later draws of the physics.
    if (direction.Length() <= kDirectionCutOff)
        direction = RandomDirection();
    else
        direction.Normalize();
    // A distance of -0.5 becomes an overlap of 0.51.
    const float overlap = Abs(distance) + kOverlapMargin;
    const auto handlesContacts = [](const Entity& unit) {
        return g_unitCollisionQueries->IsEventPhysicsActive(unit) &&
               g_unitCollisionQueries->EventPhysicsCollisionBehavior(unit) ==
                   UnitCollisionQueries::kHandlesContactsBehavior;
    };
    // A pair handled as an event physics contact is not pushed here. If both units handle
    // contacts, only p's handler runs.
    if (handlesContacts(p))
        g_unitCollisionQueries->HandleEventPhysicsContact(p, r);
    else if (handlesContacts(r))
        g_unitCollisionQueries->HandleEventPhysicsContact(r, p);
    else
        ResolvePush(p, r, overlap, direction, dt);
}

void UnitCollision::ResolvePush(Entity& p, Entity& r, float overlap, const Vector3& direction, float dt)
{
    const float half = overlap * 0.5f;
    // Each unit is asked for half. Displace still drops the half of a unit that belongs to the
    // other rate, so a hero and a non-hero do not both move in one update.
    const auto displaceBoth = [&]() {
        Displace(p, direction, half, dt, &r);
        Displace(r, -direction, half, dt, &p);
    };
    // r is asked first, so r is the one that moves if both would yield.
    if (Yield(r, p, true))
        return Displace(r, -direction, overlap, dt, &p);
    if (Yield(p, r, true))
        return Displace(p, direction, overlap, dt, &r);
    const bool pMoves = Has(p, UnitTrait::CanMoveLinear);
    const bool rMoves = Has(r, UnitTrait::CanMoveLinear);
    const int32_t pTick = p.IUnit()->basis.PositionChangedTick();
    const int32_t rTick = r.IUnit()->basis.PositionChangedTick();
    // The unit whose position changed later gives way, if it can move. Equal ticks decide nothing.
    if (rMoves && rTick > pTick)
        return Displace(r, -direction, overlap, dt, &p);
    if (pMoves && pTick > rTick)
        return Displace(p, direction, overlap, dt, &r);
    const bool pFollowsR = IsFollowing(p, r);
    if (pFollowsR && pMoves)
        return Displace(p, direction, overlap, dt, &r);
    if (IsFollowing(r, p) && rMoves)
        return Displace(r, -direction, overlap, dt, &p);
    if (!pFollowsR && pMoves && rMoves)
        return displaceBoth();
    // At most one of the two can move linearly from here on; a pair of movers has returned above.
    if (pMoves)
        return Displace(p, direction, overlap, dt, &r);
    if (rMoves)
        return Displace(r, -direction, overlap, dt, &p);
    // A stunned or rooted unit can still be pushed when nothing else can give way.
    const bool pEverMoves = HasWithoutSuppression(p, UnitTrait::CanMoveLinear);
    const bool rEverMoves = HasWithoutSuppression(r, UnitTrait::CanMoveLinear);
    if (pEverMoves && rEverMoves)
        return displaceBoth();
    if (pEverMoves)
        return Displace(p, direction, overlap, dt, &r);
    if (rEverMoves)
        return Displace(r, -direction, overlap, dt, &p);
    // Reached only when neither unit has the trait even without suppression; the pair then stays
    // as it is.
    ASSERT_AS(false, "false");
}

void UnitCollision::Displace(Entity& unit, const Vector3& direction, float overlap, float dt, const Entity* displacing)
{
    IUnit& moved = *unit.IUnit();
    // With an overlap of 0.3 and dt of 0.1 the step is 0.3 * 0.1 * 3 = 0.09. The Min takes over
    // once dt passes a third of a second, so a long step cannot overshoot.
    const float distance = Min(overlap, overlap * dt * kDisplacementRate);
    Vector3 target = moved.basis.Basis().position + direction * distance;
    // ResolvePush picks a unit without regard to rate, so a choice of the other rate ends here and
    // nothing moves.
    if (Has(unit, UnitTrait::Hero) != isFastUpdate)
        return;
    ASSERT_AS(moved.traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear),
              "unitBeingDisplaced->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear)");
    ASSERT_AS(!moved.Def()->navMesh.affectsNavMesh, "!unitBeingDisplaced->IUnit()->navMesh.Def()->affectsNavMesh");
    ASSERT_AS(displacing == nullptr || !displacing->IUnit()->Def()->navMesh.affectsNavMesh,
              "unitDisplacing == NULL || !unitDisplacing->IUnit()->navMesh.Def()->affectsNavMesh");
    // A target off the map drops the whole push; it is not clamped to the edge.
    if (!TerrainSurface::ContainsPosition(target, world->GetTerrainSurface().GetTileCounts()))
        return;
    const TerrainPropSurface& ground = world->GetTerrainPropSurfaceForPhysics();
    target = ground.GetGroundPosition(target);
    NavMesh& navMesh = world->GetNavMesh();
    const Vector2 groundTarget(target.x, target.z);
    NavTriangle* triangle = navMesh.FindTriangle(groundTarget);
    // If the mesh finds no clear position, the target on the ground stands.
    if (triangle == nullptr || triangle->IsBlocked())
    {
        Vector2 cleared;
        const float radius = moved.movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
        if (navMesh.MoveToClearPosition(triangle, cleared, groundTarget, radius, true))
            target = ground.GetGroundPosition(cleared.x, cleared.y);
    }
    moved.basis.MoveToPosition(target);
    // Yield reads the velocity, so a unit pushed here may no longer count as standing still for
    // later pairs.
    moved.movePhysics.SetVelocityFromMove(target, dt);
}

void UnitCollision::BlockedAreaPass(const EntityList& units, float dt)
{
    NavMesh& navMesh = world->GetNavMesh();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        Entity& unit = **i;
        IUnit& each = *unit.IUnit();
        // Asked without suppression, so stunned or rooted units are brought off blocked ground as
        // well.
        if (each.death.IsDead() || !each.traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear))
            continue;
        ASSERT_AS(!each.Def()->navMesh.affectsNavMesh, "!unit->IUnit()->navMesh.Def()->affectsNavMesh");
        const Vector3& position = each.basis.Basis().position;
        const Vector2 groundPosition(position.x, position.z);
        NavTriangle* triangle = navMesh.FindTriangle(groundPosition);
        if (triangle == nullptr || !triangle->IsBlocked())
            continue;
        // Units under event physics and skill shots may be over blocked ground without being
        // pulled out of their flight.
        if (g_unitCollisionQueries->IsEventPhysicsActive(unit) || Has(unit, UnitTrait::SkillShotProjectile))
            continue;
        Vector2 cleared;
        const float radius = each.movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
        if (!navMesh.MoveToClearPosition(triangle, cleared, groundPosition, radius, true))
            continue;
        // The y of a Vector2 on the ground is the world's z.
        Vector3 toClear(cleared.x - groundPosition.x, 0.0f, cleared.y - groundPosition.y);
        const float distance = toClear.Length();
        // The distance was taken before Normalize changes toClear in place. If the shortened step
        // still ends on blocked ground, Displace asks the mesh for a clear position again from
        // there.
        if (distance > 0.0f)
            Displace(unit, toClear.Normalize(), distance, dt, nullptr);
    }
}

Vector3 UnitCollision::RandomDirection()
{
    Vector3 direction = world->Physics().GetRandomStream().UnitVector();
    direction.y = 0.0f;
    // A draw straight up or down leaves no direction on the ground: Normalize then picks the x axis.
    return direction.Normalize();
}
