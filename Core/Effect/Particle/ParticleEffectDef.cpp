/*
 * Turns the archived lists of emitters, nodes, modifiers and attachments into the flat list of
 * records that running effects are built from. Setup resolves the attachments' ids to pointers,
 * sorts by node to draw the start delays, then sorts again into the final order. The records point
 * into emitters, nodes and modifiers, so those lists must keep their storage while records exist.
 * ReleaseResources has to run before a second Setup.
 */
#include "Core/Effect/Particle/ParticleEffectDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"

#include <algorithm>

namespace
{
// A linear search; among items with the same id the first one wins.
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

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleEffectDef)

template <typename Io>
void ParticleEffectDef::Visit(Io& io)
{
    io.Int("nextNodeId", nextNodeId);
    io.Int("nextEmitterId", nextEmitterId);
    io.Int("nextModifierId", nextModifierId);
    io.DynamicList("emitterCount", "emitter", emitters);
    io.DynamicList("nodeCount", "node", nodes);
    io.DynamicList("modifierCount", "modifier", modifiers);
    io.DynamicList("emitterNodeAttachmentCount", "emitterNodeAttachment", emitterNodeAttachments);
    io.DynamicList("modifierEmitterAttachmentCount", "modifierEmitterAttachment", modifierEmitterAttachments);
    // The flag goes ahead of the object, because on reading it decides whether an object is
    // expected at all.
    io.Bool("hasDefaultEffectState", hasDefaultEffectState);
    if (hasDefaultEffectState)
        io.Object("defaultEffectState", defaultEffectState);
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

bool ParticleEffectDef::BuildEmitterNodeRecord(const ParticleAttachment& attachment,
                                               ParticleEmitterNodeRecord& record) const
{
    // Both ids are looked up before either result is tested, so an attachment with two missing ids
    // gets both reports.
    const int32_t emitterIndex = FindEmitterIndex(attachment.attacherId);
    const int32_t nodeIndex = FindNodeIndex(attachment.attacheeId);
    if (emitterIndex == -1 || nodeIndex == -1)
        return false;
    record.emitter = &emitters[emitterIndex];
    record.node = &nodes[nodeIndex];
    // Setup passes the same record in for one attachment after another, so the modifiers of the
    // previous one have to go.
    record.modifiers.Clear();
    record.startDelay = 0.0f;
    const int32_t emitterId = record.emitter->id;
    // Walks the definition's modifiers and not the attachments, which keeps the order of
    // application and lists a modifier once even if it is attached twice.
    for (const ParticleModifierDef& modifier : modifiers)
    {
        const bool isAttached = std::any_of(
            modifierEmitterAttachments.begin(), modifierEmitterAttachments.end(),
            [&](const ParticleAttachment& a) { return a.attacherId == modifier.id && a.attacheeId == emitterId; });
        if (isAttached)
            record.modifiers.PushBack(&modifier);
    }
    return true;
}

// Needs the records sorted by node id, as it only compares a record with the one before. For nodes
// 1, 1, 2 it draws a delay for the first record, reuses it for the second and draws again for the
// third.
void ParticleEffectDef::DrawNodeStartDelays()
{
    const ParticleNodeDef* previousNode = nullptr;
    float startDelay = 0.0f;
    for (ParticleEmitterNodeRecord& record : emitterNodes)
    {
        if (previousNode == nullptr || record.node->id != previousNode->id)
        {
            // A process without the render stream starts every node at its shortest delay.
            startDelay = g_randomStream != nullptr ? record.node->startDelay.Random(*g_randomStream)
                                                   : record.node->startDelay.min;
            previousNode = record.node;
        }
        record.startDelay = startDelay;
    }
}

void ParticleEffectDef::Setup(const char* path)
{
    for (ParticleEmitterDef& emitter : emitters)
        emitter.SetupRenderInfo(path);
    // The total and the list are both checked, since the loop below adds to them; leftovers from
    // an earlier Setup end the call before any record is built.
    const bool isReleased = ASSERT(totalEmitterNodeModifierCount == 0);
    if (!ASSERT(emitterNodes.Count() == 0) || !isReleased)
        return;

    int32_t usedAttachmentCount = 0;
    ParticleEmitterNodeRecord record;
    for (const ParticleAttachment& attachment : emitterNodeAttachments)
    {
        if (!BuildEmitterNodeRecord(attachment, record))
            continue;
        ++usedAttachmentCount;
        // CanCreateEffect compares this total with the free room for modifiers.
        totalEmitterNodeModifierCount += record.modifiers.Count();
        emitterNodes.PushBack(record);
    }

    // This first sort brings the records of one node together for DrawNodeStartDelays.
    std::stable_sort(
        emitterNodes.begin(), emitterNodes.end(),
        [](const ParticleEmitterNodeRecord& a, const ParticleEmitterNodeRecord& b) { return a.node->id < b.node->id; });
    ASSERT(emitterNodes.Count() == usedAttachmentCount);
    DrawNodeStartDelays();
    const ParticleEmitterDef* firstEmitter = emitters.Begin();
    // The sort has to be stable to keep the node order within an emitter. Node-sorted records (B,
    // 1), (A, 1), (A, 2), with emitter A listed before B, become (A, 1), (A, 2), (B, 1). The
    // pointer differences are positions in the list, since the records point into the same
    // storage.
    std::stable_sort(emitterNodes.begin(), emitterNodes.end(),
                     [firstEmitter](const ParticleEmitterNodeRecord& a, const ParticleEmitterNodeRecord& b) {
                         return a.emitter - firstEmitter < b.emitter - firstEmitter;
                     });
}

void ParticleEffectDef::ReleaseResources()
{
    emitterNodes.Clear();
    for (ParticleEmitterDef& emitter : emitters)
        emitter.ReleaseRenderInfo();
    // Setup asserts a total of 0 and adds to it, so it has to be reset together with the records.
    totalEmitterNodeModifierCount = 0;
}

void ParticleEffectDef::PreloadResources()
{
    for (ParticleEmitterDef& emitter : emitters)
        emitter.PreloadResources();
}
