#include "Core/Effect/Particle/ParticleEffectDef.h"

#include "Core/Utility/Output.h"

namespace
{
template <typename T>
int32_t FindIndexOfId(const DynamicVector<T>& items, int32_t id)
{
    for (int32_t i = 0; i < items.Count(); ++i)
    {
        if (items[i].id == id)
            return i;
    }
    return -1;
}
}

void ParticleEffectDef::Read(Archive& archive)
{
    archive.ReadInt("nextNodeId", nextNodeId);
    archive.ReadInt("nextEmitterId", nextEmitterId);
    archive.ReadInt("nextModifierId", nextModifierId);
    ReadDynamicVector(archive, "emitterCount", "emitter", emitters);
    ReadDynamicVector(archive, "nodeCount", "node", nodes);
    ReadDynamicVector(archive, "modifierCount", "modifier", modifiers);
    ReadDynamicVector(archive, "emitterNodeAttachmentCount", "emitterNodeAttachment", emitterNodeAttachments);
    ReadDynamicVector(archive, "modifierEmitterAttachmentCount", "modifierEmitterAttachment",
                      modifierEmitterAttachments);
    archive.ReadBool("hasDefaultEffectState", hasDefaultEffectState);
    if (hasDefaultEffectState)
        archive.ReadObject("defaultEffectState", defaultEffectState);
}

void ParticleEffectDef::Write(Archive& archive)
{
    archive.WriteInt("nextNodeId", nextNodeId);
    archive.WriteInt("nextEmitterId", nextEmitterId);
    archive.WriteInt("nextModifierId", nextModifierId);
    WriteDynamicVector(archive, "emitterCount", "emitter", emitters);
    WriteDynamicVector(archive, "nodeCount", "node", nodes);
    WriteDynamicVector(archive, "modifierCount", "modifier", modifiers);
    WriteDynamicVector(archive, "emitterNodeAttachmentCount", "emitterNodeAttachment", emitterNodeAttachments);
    WriteDynamicVector(archive, "modifierEmitterAttachmentCount", "modifierEmitterAttachment",
                       modifierEmitterAttachments);
    archive.WriteBool("hasDefaultEffectState", hasDefaultEffectState);
    if (hasDefaultEffectState)
        archive.WriteObject("defaultEffectState", defaultEffectState);
}

int32_t ParticleEffectDef::FindEmitterIndex(int32_t id) const
{
    const int32_t index = FindIndexOfId(emitters, id);
    ASSERT(index != -1);
    return index;
}

int32_t ParticleEffectDef::FindNodeIndex(int32_t id) const
{
    const int32_t index = FindIndexOfId(nodes, id);
    ASSERT(index != -1);
    return index;
}
