// One lighting of the scene: the directional light's colours, the shadow, fog-of-war and water
// colours, its default angles and the distance fog; an item of the light library, which the day
// and night cycle picks by name and blends.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"
#include "Game/Terrain/TerrainFogDef.h"

#include <cstdint>

class TerrainLightDef : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr const char* kLibraryTypeName = "Light";
    static constexpr const char* kLibraryCountLabel = "lightCount";
    static constexpr const char* kLibraryItemLabel = "light";

    // "uid", "name", the seven colours, "defaultPitchInDegrees", "defaultYawInDegrees", then the
    // object "fog".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "Light": "Name", "Surface Ambient" ... "Default Yaw", "Fog".
    void AddValues(ReflectionValueList& list) override;
    template <typename Visitor>
    void VisitFields(Visitor& visitor);

    // A default light (uid -1, no name) whose colours, angles and fog lie t of the way from from to
    // to, t first clamped to [0, 1].
    static TerrainLightDef Lerp(const TerrainLightDef& from, const TerrainLightDef& to, float t);

    int32_t uid = -1;
    FixedString<256> name;
    Color surfaceAmbientColor = Color(0.75f, 0.75f, 0.75f, 1.0f);
    Color surfaceDiffuseColor = Color(0.9f, 0.9f, 0.7f, 1.0f);
    Color shadowColor = Color(0.25f, 0.25f, 0.25f, 1.0f);
    Color fowColor = Color(0.25f, 0.25f, 0.25f, 1.0f);
    Color waterDeepColor = Color(0.9f, 0.9f, 0.7f, 1.0f);
    Color waterShallowColor = Color(0.9f, 0.9f, 0.7f, 1.0f);
    Color waterSpecularColor = Color(0.9f, 0.9f, 0.7f, 1.0f);
    float defaultPitchInDegrees = 0.0f;
    float defaultYawInDegrees = 0.0f;
    TerrainFogDef fog;
};
