// Whether a node's emitters draw their particles scaled with the owner's render scale, and within
// which bounds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/FloatRange.h"
#include "Core/Reflect/ReflectionAdaptor.h"

class ParticleNodeRenderScale : public Archivable, public ReflectionAdaptor
{
public:
    // "isEnabled", "range".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "RenderScale".
    void AddValues(ReflectionValueList& list) override;

    bool isEnabled = false;
    FloatRange range = FloatRange(0.1f, 5.0f);

private:
    template <typename Io>
    void Visit(Io& io);
};
