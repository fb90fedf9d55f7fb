// The optional range of the kinds that act on a target entity, and the scale by distance over it.
// Definition data, archived inline: "hasRange", with it "rangeValue" and "shouldLerpOverRange",
// with that "minRangeLerpValue" and "maxRangeLerpValue".
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Action/WorldActionValueType.h"

class Entity;
class WorldActionParams;

class TargetRange : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // 1 unless the range asks for a lerp; then the lerp of along over the range's value.
    float Scale(const WorldActionParams& params, Entity* primary, Entity* secondary, float along) const;
    // Range: the range's value, only when there is a range.
    void QueryRange(WorldActionPropertyQuery& query) const;

    bool hasRange = false;
    WorldActionValueType rangeValue = WorldActionValueType::Invalid;
    bool shouldLerpOverRange = false;
    WorldActionValueType minRangeLerpValue = WorldActionValueType::Invalid;
    WorldActionValueType maxRangeLerpValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
