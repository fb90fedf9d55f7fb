// The question of a path search: from where to where, for which unit (whose collision radius sets
// the passage width) and player (whose enemy towers may be avoided). Archived inside paths.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityChecksumTerms.h"

#include <cstdint>

class Entity;

class NavMeshPathParams : public Archivable, public Checksummable
{
public:
    NavMeshPathParams() = default;
    // From the unit's current position to (x, z) of destination, for the unit and the player of
    // its seat (none for a unit without a valid seat).
    NavMeshPathParams(Entity* unit, const Vector3& destination, bool avoidTowers);

    // "sourcePosition", "destinationPosition", "pathUnit", "pathPlayer", "distanceType",
    // "avoidTowers"; the entities through the registry of the world state being read or written.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of each position, the ids, distanceType and 1 for avoidTowers; a 32-bit
    // wrap-around sum.
    void GetChecksum(int32_t& checksum) const override;
    // The checksum's two parts: the plain values, which the bytes of the positions, distanceType
    // and avoidTowers decide, and the unit and player named.
    uint32_t ValuesChecksum() const;
    // Inline, since every unit's move sums its path's question at every world checksum.
    uint32_t ReferencesChecksum() const { return EntityIdTerm(pathUnit) + EntityIdTerm(pathPlayer); }

    // The world's team of pathPlayer's side; null without a player or side.
    Entity* GetTeam() const;
    // The index (0 or 1) of that team, or -1.
    int32_t GetTeamIndex() const;
    // The collision radius of pathUnit, 0 without one.
    float UnitRadius() const;

    Vector2 sourcePosition;
    Vector2 destinationPosition;
    Entity* pathUnit = nullptr;
    Entity* pathPlayer = nullptr;
    // Carried and archived; the search does not read it.
    int32_t distanceType = 0;
    bool avoidTowers = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
