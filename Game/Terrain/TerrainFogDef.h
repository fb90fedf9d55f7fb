// The distance fog of a terrain light: its colour and where it begins, ends and how dense it is.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/Color.h"

class TerrainFogDef : public Archivable, public ReflectionAdaptor
{
public:
    // "color", "begin", "end", "density".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "Fog": "Color", "Begin", "End", "Density".
    void AddValues(ReflectionValueList& list) override;
    template <typename Visitor>
    void VisitFields(Visitor& visitor);

    // The colour lerp, and each distance from + t x (to - from); t as given.
    static TerrainFogDef Lerp(const TerrainFogDef& from, const TerrainFogDef& to, float t);

    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float begin = 0.0f;
    float end = 0.0f;
    float density = 0.0f;
};
