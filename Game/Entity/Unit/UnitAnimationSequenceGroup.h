// The variants of one unit animation, of which one is picked at random each time it starts.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitAnimationSequence.h"

class UnitAnimationSequenceGroup : public Archivable
{
public:
    // "sequenceCount"/"sequence".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Null for an empty group; the only sequence of one without drawing; otherwise one drawn evenly
    // from the program's random stream (g_randomStream, never the world's). Not owned.
    const UnitAnimationSequence* GetRandomSequence() const;
    // The first sequence, asserting there is exactly one; null for an empty group.
    const UnitAnimationSequence* GetOnlySequence() const;
    bool IsEmpty() const { return sequences.IsEmpty(); }
    // Reports each sequence without an animation, naming entity and context.
    void Validate(const char* entity, const char* context) const;
    void RefreshResources();

    DynamicVector<UnitAnimationSequence> sequences;

private:
    template <typename Io>
    void Visit(Io& io);
};
