// The static traits of a unit definition (its "traits" list): one flag per trait. Archived as the
// list of the set traits by name; checked once the definition is loaded. It belongs to the
// definition, so it has no checksum of its own.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/Entity/Unit/UnitTraitType.h"

#include <cstdint>

class UnitTraitSet : public Archivable
{
public:
    UnitTraitSet() = default;

    // "traitCount", then that many trait names under "trait". The set is cleared first; a name
    // already read is reported as a duplicate, an empty or unknown one leaves the set unchanged.
    void Read(Archive& archive) override;
    // The set traits in ascending order.
    void Write(Archive& archive) override;
    // Reports every trait that is not static and the skill-shot collision traits set without
    // CanEverBeCollidedWith; errorContext names the definition. Reports do not stop loading.
    void Validate(const char* errorContext) const;

    // The flag of a static trait; false for meta and dynamic traits. Inline, as trait queries are
    // among the most frequent of the tick.
    bool HasStaticTrait(UnitTrait trait) const
    {
        // A value outside the enumeration is reported by GetType and gives no flag.
        return GetType(trait) == UnitTraitType::Static && flags[static_cast<int32_t>(trait)];
    }
    // For definitions built in code.
    void Set(UnitTrait trait, bool value);
    int32_t Count() const;
    // Changes with every read and every Set, to a value no other change in the process has had (0
    // until the first), and is copied with the flags: two sets of one stamp have the same flags, so a
    // unit's answers worked out from them stay good while the stamp stays.
    uint32_t Stamp() const { return stamp; }

    bool operator==(const UnitTraitSet& rhs) const;

private:
    void TakeNewStamp();

    FixedArray<bool, kUnitTraitCount> flags;
    uint32_t stamp = 0;

    template <typename Io>
    void Visit(Io& io);
};
