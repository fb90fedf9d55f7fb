// One ratio bonus of a value table: a quantity of an actor unit (or of the cached first spawner)
// times a multiplier per action level.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Table.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"

#include <cstdint>

class Entity;
class WorldActionParams;

// The most action levels a world-action value has.
constexpr int32_t MaxActionLevelCount = 5;

class WorldActionValueRatio : public Archivable
{
public:
    WorldActionValueRatio();
    WorldActionValueRatio(const WorldActionValueRatio&) = default;
    WorldActionValueRatio& operator=(const WorldActionValueRatio&) = default;

    // The multiplier of the params' level times the quantity; 0, logged, for a level outside the
    // multipliers.
    float GetBonus(const WorldActionParams& params, Entity* primary, Entity* secondary) const;

    // "ratioType", "ratioValues" (as many as the archive's table size, at most 5), "ratioActor".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const WorldActionValueRatio& rhs) const;

    WorldActionValueRatioType ratioType = WorldActionValueRatioType::Invalid;
    Table<float, MaxActionLevelCount> ratioValues;
    WorldActionActor ratioActor = WorldActionActor::Invalid;

private:
    float GetQuantity(const WorldActionParams& params, Entity* primary, Entity* secondary) const;

    template <typename Io>
    void Visit(Io& io);
};
