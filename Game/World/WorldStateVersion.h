// The forms a world state archive has had. A container that keeps states beyond the run that wrote
// them (saved games, playback snapshots, recordings) writes the current form and gives its reader the
// form of what it reads as the archive's version number; a state handed over within a run (a memory
// archive, version -1) is of the current form. A reader of a record that changed asks here which
// form it holds, so that states of every earlier form still load.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

class WorldStateVersion
{
public:
    static constexpr int32_t kInitial = 0;
    // A unit's path carries the triangles its search found.
    static constexpr int32_t kPathTriangles = 1;
    // A unit carries its add-ons and the seed they were drawn from.
    static constexpr int32_t kUnitAddons = 2;
    // A player carries its minions.
    static constexpr int32_t kPlayerMinions = 3;
    static constexpr int32_t kCurrent = kPlayerMinions;

    static bool HasPathTriangles(const Archive& archive) { return IsAtLeast(archive, kPathTriangles); }
    static bool HasUnitAddons(const Archive& archive) { return IsAtLeast(archive, kUnitAddons); }
    static bool HasPlayerMinions(const Archive& archive) { return IsAtLeast(archive, kPlayerMinions); }

private:
    static bool IsAtLeast(const Archive& archive, int32_t version)
    {
        const int32_t archived = archive.GetVersionNumber();
        return archived == -1 || archived >= version;
    }
};
