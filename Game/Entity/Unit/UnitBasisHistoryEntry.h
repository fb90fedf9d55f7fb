// One basis a unit was given, with the world tick at which it was set and whether it came by a
// jump (teleport) rather than by motion.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/KeptChecksum.h"

#include <cstdint>

// Final, with its checksum inline, so that a unit's history sums without a call per entry.
class UnitBasisHistoryEntry final : public Archivable, public Checksummable
{
public:
    UnitBasisHistoryEntry() = default;
    UnitBasisHistoryEntry(const Basis& basis_, bool teleport_, int32_t tick_)
        : basis(basis_)
        , teleport(teleport_)
        , tick(tick_)
    {
    }

    // "basis", "teleport", "tick".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The basis checksum, plus 1 for a teleport, plus the tick; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(BasisChecksum() + (teleport ? 1u : 0u) + static_cast<uint32_t>(tick));
    }
    // The basis's own checksum, kept: an entry's basis is set once, and moves along the history
    // and into the unit's previous basis with its sum.
    uint32_t BasisChecksum() const
    {
        return basisSum.Get([this] {
            int32_t basisChecksum = 0;
            basis.GetChecksum(basisChecksum);
            return static_cast<uint32_t>(basisChecksum);
        });
    }
    const KeptChecksum& KeptBasisChecksum() const { return basisSum; }

    // The world time of the tick, as the world's timers form it.
    float TimeSeconds() const { return static_cast<float>(tick) * 0.01f; }
    bool operator==(const UnitBasisHistoryEntry& rhs) const;

    Basis basis;
    bool teleport = false;
    // -1 for a proxy's basis.
    int32_t tick = -1;

private:
    // Marked on reading; a basis written in place must mark it too.
    KeptChecksum basisSum;

    template <typename Io>
    void Visit(Io& io);
};
