#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"

#include "Core/Type/ContainerChecksum.h"

void AbilityAmplifiedUseState::Read(Archive& archive)
{
    archive.ReadBool("isAmplified", isAmplified);
    archive.ReadInt("overrideLevel", overrideLevel);
}

void AbilityAmplifiedUseState::Write(Archive& archive)
{
    archive.WriteBool("isAmplified", isAmplified);
    archive.WriteInt("overrideLevel", overrideLevel);
}

void AbilityAmplifiedUseState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>((isAmplified ? 1u : 0u) + static_cast<uint32_t>(overrideLevel));
}

void AbilityAmplifiedUseStates::Read(Archive& archive)
{
    ReadFixedArray(archive, "AbilityAmplifiedUseStateCount", "AbilityAmplifiedUseState", states);
}

void AbilityAmplifiedUseStates::Write(Archive& archive)
{
    WriteFixedArray(archive, "AbilityAmplifiedUseStateCount", "AbilityAmplifiedUseState", states);
}

void AbilityAmplifiedUseStates::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeContainerChecksum(states));
}

bool AbilityAmplifiedUseStates::operator==(const AbilityAmplifiedUseStates& rhs) const
{
    for (int32_t i = 0; i < kCount; ++i)
    {
        if (!(states[i] == rhs.states[i]))
            return false;
    }
    return true;
}
