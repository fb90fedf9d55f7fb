// What the two actions that put a buff on the unit running them share: the buff kind, whether the
// new buff takes over the running buff's values, and an optional range.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionRangeFields.h"
#include "Game/World/Action/WorldActionValueType.h"

class BuffToSelfAtomic : public WorldActionAtomic
{
public:
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    // AppliedBuff: the kind's proxy (none when it does not resolve); Range: rangeValue with hasRange.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override;
    // The kind must name a buff definition.
    void Validate(const EntityDef& def) const override;

    EntityDefId buff;
    bool copyParentBuffValues = false;
    bool hasRange = false;
    WorldActionValueType rangeValue = WorldActionValueType::Invalid;

protected:
    // "buff", "copyParentBuffValues", given a field reader or writer (ArchiveFieldIo.h).
    template <typename Io>
    void VisitBuff(Io& io)
    {
        io.Field("buff", buff);
        io.Bool("copyParentBuffValues", copyParentBuffValues);
    }
    // "hasRange" and, when set, "rangeValue".
    template <typename Io>
    void VisitRange(Io& io)
    {
        WorldActionRangeFields::Visit(io, hasRange, rangeValue);
    }
    // The buff on the params' living current spawner, aimed at targetPoint; the new buff as the
    // result's createdBuff.
    WorldActionResult AddToSpawner(const WorldActionParams& params, const Vector3& targetPoint) const;
};
