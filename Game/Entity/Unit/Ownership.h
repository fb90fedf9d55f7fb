// Who owns something: a team and a player, each an index into the world's tables, -1 for none.
// Units hold one, and so does every record that remembers who caused something (the dealer of a
// pending damage ...), so ownership survives saves, checksums and rejoins without references.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

constexpr int32_t MaxTeamCount = 2;
constexpr int32_t MaxPlayerCount = 16;

struct Ownership : public Archivable, public Checksummable
{
    Ownership() = default;
    Ownership(int32_t team, int32_t player)
        : teamIndex(team)
        , playerIndex(player)
    {
    }

    // -1 or 0 to MaxTeamCount - 1; per-side arrays are indexed by teamIndex + 1.
    static bool IsTeamIndexAllowed(int32_t index) { return index >= -1 && index < MaxTeamCount; }
    // -1 or 0 to MaxPlayerCount - 1.
    static bool IsPlayerIndexAllowed(int32_t index) { return index >= -1 && index < MaxPlayerCount; }

    // "teamIndex", "playerIndex". A state from a file or a peer that names an index beyond the
    // tables is reported at the archive's location and read as no owner: every per-side table
    // would be indexed with it.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // teamIndex + playerIndex, so an unowned thing gives -2.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(static_cast<uint32_t>(teamIndex) + static_cast<uint32_t>(playerIndex));
    }

    bool operator==(const Ownership& rhs) const { return teamIndex == rhs.teamIndex && playerIndex == rhs.playerIndex; }

    int32_t teamIndex = -1;
    int32_t playerIndex = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};
