#include "Game/Entity/Unit/Ownership.h"

namespace
{
void ReadIndex(Archive& archive, const char* label, int32_t& index, bool (*isAllowed)(int32_t))
{
    int32_t value = -1;
    archive.ReadInt(label, value);
    if (isAllowed(value))
    {
        index = value;
        return;
    }
    archive.ReportErrorFormat("%s is outside the world's tables: %d", label, value);
    index = -1;
}
} // namespace

void Ownership::Read(Archive& archive)
{
    ReadIndex(archive, "teamIndex", teamIndex, &Ownership::IsTeamIndexAllowed);
    ReadIndex(archive, "playerIndex", playerIndex, &Ownership::IsPlayerIndexAllowed);
}

void Ownership::Write(Archive& archive)
{
    archive.WriteInt("teamIndex", teamIndex);
    archive.WriteInt("playerIndex", playerIndex);
}

void Ownership::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(static_cast<uint32_t>(teamIndex) + static_cast<uint32_t>(playerIndex));
}
