#include "Game/World/WorldChecksum.h"

#include "Core/Utility/Output.h"

namespace
{
void ReadValue(Archive& archive, const char* label, uint32_t& value)
{
    int32_t read = -1;
    archive.ReadInt(label, read);
    value = static_cast<uint32_t>(read);
}

void WriteValue(Archive& archive, const char* label, uint32_t value)
{
    const int32_t written = static_cast<int32_t>(value);
    archive.WriteInt(label, written);
}
}

void WorldChecksum::Read(Archive& archive)
{
    archive.ReadObject("params", params);
    archive.ReadInt("tick", tick);
    ReadValue(archive, "random", random);
    ReadValue(archive, "systems", systems);
    ReadValue(archive, "entities", entities);
    ReadValue(archive, "grids", grids);
}

void WorldChecksum::Write(Archive& archive)
{
    archive.WriteObject("params", params);
    archive.WriteInt("tick", tick);
    WriteValue(archive, "random", random);
    WriteValue(archive, "systems", systems);
    WriteValue(archive, "entities", entities);
    WriteValue(archive, "grids", grids);
}

bool WorldChecksum::IsEqual(const WorldChecksum& lhs, const WorldChecksum& rhs)
{
    ASSERT_AS(lhs.params == rhs.params, "params == rhs.params");
    return lhs.tick == rhs.tick && lhs.random == rhs.random && lhs.systems == rhs.systems &&
           lhs.entities == rhs.entities && lhs.grids == rhs.grids;
}

FixedString<128> WorldChecksum::ToString() const
{
    FixedString<128> text;
    text.Format("(%d) : %d | %d | %d | %d", tick, static_cast<int32_t>(random), static_cast<int32_t>(systems),
                static_cast<int32_t>(entities), static_cast<int32_t>(grids));
    return text;
}
