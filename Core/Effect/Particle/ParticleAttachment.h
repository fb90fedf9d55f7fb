// What is attached to what in a particle effect definition, by id: an emitter
// to a node, or a modifier to an emitter.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

class ParticleAttachment : public Archivable
{
public:
    // "attacherId", "attacheeId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The emitter (of an emitter-node attachment) or the modifier (of a modifier-emitter one).
    int32_t attacherId = -1;
    // The node or the emitter it is attached to.
    int32_t attacheeId = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};
