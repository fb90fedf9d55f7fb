/*
 * Turns one destination for a group into a separate move order for each unit. MoveGroup walks the
 * list twice: first it places a circle for each unit, then it gives unit i the centre of circle i.
 * FindOverlap sees only circles already placed, so earlier units keep their spots and later ones
 * are pushed aside.
 */
#include "Game/World/UnitOrdersToGroup.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"

UnitOrdersToGroup::UnitOrdersToGroup(World& world)
    : world(world)
{
}

int32_t UnitOrdersToGroup::FindOverlap(float x, float z, float radius) const
{
    for (int32_t i = 0; i < placementCircles.Count(); ++i)
    {
        const PlacementCircle& placed = placementCircles[i];
        const float reach = placed.radius + radius;
        const Vector2 offset(x - placed.x, z - placed.z);
        // Squares are compared to spare a root, and circles that just touch count as overlapping.
        if (offset.LengthSquared() <= reach * reach)
            return i;
    }
    return -1;
}

void UnitOrdersToGroup::MoveGroup(const EntityList& units, const Vector3& destination, float arrivalDistance)
{
    ASSERT_AS(placementCircles.Count() == 0, "placementCircles.Count() == 0");
    placementCircles.Clear();
    const int32_t count = units.Count();
    if (count == 0)
        return;
    const Vector3 anchor = units.First()->IUnit()->basis.Basis().position;
    for (EntityList::ConstIterator it = units.Begin(); it != units.End(); ++it)
    {
        const IUnit* unit = (*it)->IUnit();
        const float radius = unit->movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
        // Four units of radius 1 get a spread of Sqrt(4 * 1) = 2, so one standing 10 from the
        // anchor is drawn in to 2 in the same direction. The first unit is the anchor and aims at
        // the destination itself.
        const float spread = Sqrt(static_cast<float>(count) * radius);
        const Vector3 position = unit->basis.Basis().position;
        Vector2 offset(position.x - anchor.x, position.z - anchor.z);
        if (offset.Length() > spread)
        {
            offset.Normalize();
            offset = offset * spread;
        }
        Vector2 centre(destination.x + offset.x, destination.z + offset.y);
        for (int32_t attempt = 0; attempt < kMaxPlacementAttempts; ++attempt)
        {
            if (FindOverlap(centre.x, centre.y, radius) == -1)
                break;
            ASSERT_AS(world.IsRandModifiable(), "isRandModifiable");
            const Vector2 push = world.GetRandomStream().UnitVector2();
            // Each push is one radius long, and the push of the last attempt is not tested again.
            centre = Vector2(centre.x + push.x * radius, centre.y + push.y * radius);
        }
        PlacementCircle& circle = placementCircles.PushBack();
        circle.x = centre.x;
        circle.z = centre.y;
        circle.radius = radius;
    }
    int32_t i = 0;
    for (EntityList::ConstIterator it = units.Begin(); it != units.End(); ++it, ++i)
    {
        Entity* unit = *it;
        // Relies on both loops walking the list in the same order with one circle per unit.
        const PlacementCircle& circle = placementCircles[i];
        OrderParams params;
        params.SetupMoveToPosition(OrderSourceType::Command, *unit, Vector3(circle.x, destination.y, circle.z),
                                   OrderParams::kAttackMoveNone, Vector3());
        params.arrivalDistance = arrivalDistance;
        params.SetIsQueued(false);
        GetUnitCommandOrders().AddOrder(*unit, params);
    }
    placementCircles.Clear();
}
