// The particle part of an effect definition: its emitters, nodes and
// modifiers, the attachments that put emitters on nodes and modifiers on
// emitters (by id), and optionally the state new effects start from.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/ParticleAttachment.h"
#include "Core/Effect/Particle/ParticleEffectState.h"
#include "Core/Effect/Particle/ParticleEmitterDef.h"
#include "Core/Effect/Particle/ParticleEmitterNodeRecord.h"
#include "Core/Effect/Particle/ParticleModifierDef.h"
#include "Core/Effect/Particle/ParticleNodeDef.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class ParticleEffectDef : public Archivable
{
public:
    // "nextNodeId", "nextEmitterId", "nextModifierId"; the counted lists "emitter", "node",
    // "modifier", "emitterNodeAttachment" and "modifierEmitterAttachment" (each under its label
    // with "Count" appended); "hasDefaultEffectState", and the object "defaultEffectState" only
    // when that is true. The emitters come before the nodes in the file.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The index of the first emitter (node) with the id; -1 after the report "index != -1".
    int32_t FindEmitterIndex(int32_t id) const;
    int32_t FindNodeIndex(int32_t id) const;

    // Sets up every emitter's render resources (path names the file in reports), then builds one
    // emitter-node record per emitter-node attachment, ordered by emitter position and within one
    // emitter by node id, each node's start delay drawn once from the render stream. An attachment
    // naming an id no emitter or node carries is reported and skipped. Once between releases.
    void Setup(const char* path);
    // Empties the records (their storage kept) and gives back every emitter's render resources, so
    // that the definition can be set up again.
    void ReleaseResources();
    // Has every emitter's resources loaded now, in list order.
    void PreloadResources();

    // The ids the editor gives the next new node, emitter and modifier.
    int32_t nextNodeId = 0;
    int32_t nextEmitterId = 0;
    int32_t nextModifierId = 0;
    DynamicVector<ParticleNodeDef> nodes;
    // In the order of the running emitters.
    DynamicVector<ParticleEmitterDef> emitters;
    // In the order in which an emitter applies them.
    DynamicVector<ParticleModifierDef> modifiers;
    DynamicVector<ParticleAttachment> emitterNodeAttachments;
    DynamicVector<ParticleAttachment> modifierEmitterAttachments;
    bool hasDefaultEffectState = false;
    ParticleEffectState defaultEffectState;
    // Built by Setup, not archived.
    DynamicVector<ParticleEmitterNodeRecord> emitterNodes;
    // The modifiers of all records.
    int32_t totalEmitterNodeModifierCount = 0;

private:
    // The record of the emitter-node attachment, its modifiers found; false when an id is missing.
    bool BuildEmitterNodeRecord(const ParticleAttachment& attachment, ParticleEmitterNodeRecord& record) const;
    void DrawNodeStartDelays();

    template <typename Io>
    void Visit(Io& io);
};
