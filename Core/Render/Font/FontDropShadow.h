// The shadow a font draws under its text: how far it is displaced, and the two coverage
// thresholds between which the shader fades it in.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Reflect/ReflectionAdaptor.h"

struct FontDropShadow : public Archivable, public ReflectionAdaptor
{
    // "offset", "minDistance", "maxDistance"; thresholds read out of order or outside 0..1 are
    // reported with the archive's location and become 0 and 1.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // "offset", "minDistance", "maxDistance" in the group "FontDropShadow".
    void AddValues(ReflectionValueList& list) override;

    template <typename Io>
    void Visit(Io& io);

    Vector2 offset;
    float minDistance = 0.0f;
    float maxDistance = 1.0f;
};
