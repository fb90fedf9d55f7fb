// The "bounties" section of the world constants: the bounty definitions the online-service client
// and the profile pages look up by type name. The library owns its definitions; they are written
// in the order they were read, so that a file reads back to the same bytes.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Type/UnorderedMap.h"
#include "Game/World/Bounties/BountyDef.h"
#include "Game/World/WorldConstData.h"

#include <cstdint>

class BountyLibrary : public WorldConstData
{
public:
    BountyLibrary() = default;
    ~BountyLibrary() override;
    BountyLibrary(const BountyLibrary&) = delete;
    BountyLibrary& operator=(const BountyLibrary&) = delete;

    // Frees the definitions held, then reads "bountyCount" of them. A type name read a second
    // time is reported and its later definition dropped.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Reset() override;

    // The definition of that type name; "Bounty TypeName not found : %s" and the default
    // definition (never null) when there is none.
    const BountyDef& FindBounty(const char* typeName) const;
    int32_t Count() const { return bountyDefs.Count(); }
    // In read order.
    const BountyDef& GetBounty(int32_t index) const { return *bountyDefs[index]; }
    // Takes the definition into the library; false when its type name is already held (the
    // definition is freed then).
    bool AddBounty(BountyDef* bountyDef);

private:
    template <typename Io>
    void Visit(Io& io);
    void DestroyBounties();

    // Owned; keyed by their own type names.
    DynamicVector<BountyDef*> bountyDefs;
    UnorderedMap<const char*, BountyDef*> bountiesByTypeName;
    BountyDef defaultBountyDef;
};
