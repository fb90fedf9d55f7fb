// What the archive benchmarks write and read: records shaped like a unit
// definition (numbers, a flag, a name, a position and a counted list), enough
// of them for a file of a few megabytes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>
#include <cstdio>

// Read and Write pass the same keys in the same order, so a field added to one must be added to
// the other.
struct ArchiveBenchmarkRecord : public Archivable
{
    int32_t id = 0;
    float speed = 0.0f;
    bool isFlying = false;
    DynamicString name;
    Vector3 position;
    Int4 costs;
    DynamicVector<int32_t> upgrades;

    // Derives every field from the index alone, so the same index gives the same record on every
    // run and a refill replaces the old contents.
    void Fill(int32_t index)
    {
        id = index;
        // Repeats every 100 records between 350 and 374.75: index 250 gives 350 + 50 * 0.25 =
        // 362.5.
        speed = 350.0f + static_cast<float>(index % 100) * 0.25f;
        isFlying = index % 3 == 0;
        char text[64];
        std::snprintf(text, sizeof(text), "Unit_%d_Footman", index);
        name.AssignCount(text, static_cast<int32_t>(sizeof(text)));
        position = Vector3(static_cast<float>(index) * 0.5f, 12.0f, -static_cast<float>(index % 1000));
        for (int32_t i = 0; i < 4; ++i)
            costs[i] = index * 10 + i;
        upgrades.Clear();
        // The list's length cycles through 0 to 4, so empty lists are archived too: index 7 gets
        // two entries, 7 and 8, and index 5 gets none.
        for (int32_t i = 0; i < index % 5; ++i)
            upgrades.PushBack(index + i);
    }

    void Read(Archive& archive) override
    {
        archive.ReadInt("id", id);
        archive.ReadFloat("speed", speed);
        archive.ReadBool("isFlying", isFlying);
        archive.ReadString("name", name);
        archive.ReadVector3("position", position);
        archive.ReadInt4("costs", costs);
        ReadDynamicVector(archive, "upgradeCount", "upgrade", upgrades);
    }

    void Write(Archive& archive) override
    {
        archive.WriteInt("id", id);
        archive.WriteFloat("speed", speed);
        archive.WriteBool("isFlying", isFlying);
        archive.WriteString("name", name);
        archive.WriteVector3("position", position);
        archive.WriteInt4("costs", costs);
        WriteDynamicVector(archive, "upgradeCount", "upgrade", upgrades);
    }
};

// The records of one benchmark file.
inline DynamicVector<ArchiveBenchmarkRecord>& ArchiveBenchmarkRecords()
{
    // Built on the first call and shared by all later ones, which see any change made through the
    // returned reference; a list left empty is filled again.
    static DynamicVector<ArchiveBenchmarkRecord> records;
    if (records.IsEmpty())
    {
        constexpr int32_t kRecordCount = 40000;
        records.SetMaxCount(kRecordCount, false);
        for (int32_t i = 0; i < kRecordCount; ++i)
            records.PushBack().Fill(i);
    }
    return records;
}
