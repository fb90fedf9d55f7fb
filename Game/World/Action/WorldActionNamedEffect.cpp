#include "Game/World/Action/WorldActionNamedEffect.h"

#include "Core/Type/StringHash.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"

void WorldActionNamedEffect::Read(Archive& archive)
{
    archive.ReadBool("isSkinned", isSkinned);
    if (isSkinned)
    {
        archive.ReadBool("useAmplifiedLevel", useAmplifiedLevel);
        archive.ReadField("effectAliasId", effectAliasId);
        return;
    }
    archive.ReadField("effectId", effectId);
    archive.ReadField("soundId", soundId);
}

void WorldActionNamedEffect::Write(Archive& archive)
{
    archive.WriteBool("isSkinned", isSkinned);
    if (isSkinned)
    {
        archive.WriteBool("useAmplifiedLevel", useAmplifiedLevel);
        archive.WriteField("effectAliasId", effectAliasId);
        return;
    }
    archive.WriteField("effectId", effectId);
    archive.WriteField("soundId", soundId);
}

uint32_t WorldActionNamedEffect::ChecksumTerm() const
{
    int32_t sound = 0;
    soundId.GetChecksum(sound);
    return static_cast<uint32_t>(isSkinned) + static_cast<uint32_t>(useAmplifiedLevel) +
           ComputeStringHash(effectAliasId.GetName()) + ComputeStringHash(effectId.GetName()) +
           static_cast<uint32_t>(sound);
}

void WorldActionNamedEffect::Validate(const char* actionName, const EntityDef& def) const
{
    if (isSkinned)
    {
        if (effectAliasId.IsEmpty())
            OUTPUT_PRINT("***ERROR*** %s atomic has no effectAliasId : %s", actionName, def.entityDefId.GetName());
        return;
    }
    if (!effectId.IsValid() && !soundId.IsValid())
        OUTPUT_PRINT("***ERROR*** %s atomic (non-skinned) has no effect or sound : %s", actionName,
                     def.entityDefId.GetName());
}
