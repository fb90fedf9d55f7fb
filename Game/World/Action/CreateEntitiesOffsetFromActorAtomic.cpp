/*
 * Creates a counted group of units at random points around an actor and finishes each one with its
 * configured fields. For each unit Execute draws points until one is clear of those already
 * created or the attempts run out, then creates the unit, records it for later spacing checks and
 * finishes it. The records live only for one call, so units from earlier executions do not count
 * towards the spacing.
 */
#include "Game/World/Action/CreateEntitiesOffsetFromActorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionTargetList.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

namespace
{
// Tests against where the created units stand now, not the points drawn for them. A distance equal
// to the spacing is clear, and an empty list clears any point. Height counts too, since the
// distance is taken in three dimensions.
bool IsClearOf(const WorldActionTargetList& created, const Vector3& point, float spacing)
{
    for (WorldActionTargetList::ConstIterator each = created.Begin(); each != created.End(); ++each)
    {
        if (Vector3::Distance(each->unit->IUnit()->basis.Basis().position, point) < spacing)
            return false;
    }
    return true;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(CreateEntitiesOffsetFromActorAtomic)

template <typename Io>
void CreateEntitiesOffsetFromActorAtomic::Visit(Io& io)
{
    io.Enum("actor", actor);
    io.Vector2("minOffsetInEntitySpace", minOffsetInEntitySpace);
    io.Vector2("maxOffsetInEntitySpace", maxOffsetInEntitySpace);
    io.Float("minInterEntitySpacing", minInterEntitySpacing);
    io.Inline(unit);
}

void CreateEntitiesOffsetFromActorAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    unit.ResolveReferences(resolvedBuffDefs);
}

WorldActionResult CreateEntitiesOffsetFromActorAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* anchor = CreatedEntities::AsUnit(params.GetActorEntity(actor, nullptr, nullptr));
    if (anchor == nullptr)
        return result;
    const int32_t count = CreatedEntities::Count(params.GetValue(unit.unitCountValue, nullptr, nullptr));
    World& world = *params.world;
    WorldActionTargetList created;
    for (int32_t k = 0; k < count; ++k)
    {
        const Basis& basis = anchor->IUnit()->basis.Basis();
        Vector3 point;
        // The first unit takes its first draw, as nothing is there to keep clear of. Later ones
        // may use up to ten draws, so the number of values taken from the world's stream depends
        // on where the earlier units stand.
        for (int32_t attempt = 0; attempt < kMaxSpacingAttempts; ++attempt)
        {
            RandomStream& rand = world.GetRandomStream();
            // Drawn in two statements to fix the order: as arguments of one call, x and z could be
            // evaluated either way round, and the same stream would give different points.
            const float x = rand.FloatInRange(minOffsetInEntitySpace.x, maxOffsetInEntitySpace.x);
            const float z = rand.FloatInRange(minOffsetInEntitySpace.y, maxOffsetInEntitySpace.y);
            Vector3 offset;
            Matrix33::Transform(&offset, Vector3(x, 0.0f, z), basis.rotation);
            point = CreatedEntities::OnGround(world, basis.position.x + offset.x, basis.position.z + offset.z);
            if (IsClearOf(created, point, minInterEntitySpacing))
                break;
        }
        const CreateUnitParams createParams = unit.MakeParams(params, point, anchor, nullptr, nullptr);
        Entity* newUnit = createParams.proxyUnit != nullptr ? world.Entities().CreateUnit(createParams) : nullptr;
        if (!ASSERT_AS(newUnit != NULL, "newUnit != NULL"))
            continue;
        created.PushBack(WorldActionTarget{newUnit, newUnit->GetId()});
        Entity* buff = unit.FinishUnit(params, newUnit, params.targetPoint, nullptr, nullptr);
        // Keeps the first buff that is not null, so a unit that got none does not hide the buff of
        // a later one.
        if (result.createdBuff == nullptr)
            result.createdBuff = buff;
    }
    return result;
}

void CreateEntitiesOffsetFromActorAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property,
                                                        const void*) const
{
    unit.QueryAppliedBuff(query, property);
}

WorldActionTargetingType CreateEntitiesOffsetFromActorAtomic::TargetingType() const
{
    return actor == WorldActionActor::Target ? WorldActionTargetingType::EntityTarget
                                             : WorldActionTargetingType::Untargeted;
}

void CreateEntitiesOffsetFromActorAtomic::Validate(const EntityDef& def) const
{
    unit.Validate(def, "CreateEntitiesOffsetFromActor WorldAction");
}
