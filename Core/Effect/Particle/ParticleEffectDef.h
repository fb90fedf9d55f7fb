// The particle part of an effect definition: its emitters, nodes and
// modifiers, the attachments that put emitters on nodes and modifiers on
// emitters (by id), and optionally the state new effects start from.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/ParticleAttachment.h"
#include "Core/Effect/Particle/ParticleEffectState.h"
#include "Core/Effect/Particle/ParticleEmitterDef.h"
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
};
