/*
 * Archives, checksums and checks a record in which isSkinned decides which of the other fields
 * count. Visit and Validate branch on that flag, while ChecksumTerm adds every field whatever its
 * value.
 */
#include "Game/World/Action/WorldActionNamedEffect.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/StringHash.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionNamedEffect)

template <typename Io>
void WorldActionNamedEffect::Visit(Io& io)
{
    // The flag goes first because the branch below tests it, on reading as well as on writing.
    // Fields of the branch not taken keep the values they had.
    io.Bool("isSkinned", isSkinned);
    if (isSkinned)
    {
        io.Bool("useAmplifiedLevel", useAmplifiedLevel);
        io.Field("effectAliasId", effectAliasId);
        return;
    }
    io.Field("effectId", effectId);
    io.Field("soundId", soundId);
}

uint32_t WorldActionNamedEffect::ChecksumTerm() const
{
    // The sum is unsigned, so overflow wraps around harmlessly.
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
    // One of the two is enough: an effect without a sound passes, and so does a sound without an
    // effect.
    if (!effectId.IsValid() && !soundId.IsValid())
        OUTPUT_PRINT("***ERROR*** %s atomic (non-skinned) has no effect or sound : %s", actionName,
                     def.entityDefId.GetName());
}
