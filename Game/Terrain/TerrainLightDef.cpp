/*
 * Lists a light's fields once, in VisitFields; reading, writing and the reflected values run over
 * that one list, so a label or the order changes for them together. Lerp stands apart and names
 * the fields it blends itself, so a field added to the list keeps its default in a blended light
 * until it is added there too.
 */
#include "Game/Terrain/TerrainLightDef.h"

#include "Core/Math/MathLib.h"
#include "Game/Terrain/TerrainItemArchiveFields.h"
#include "Game/Terrain/TerrainItemReflectionFields.h"

template <typename Visitor>
void TerrainLightDef::VisitFields(Visitor& visitor)
{
    // A null reflected name: the uid is archived but is not among the reflected values.
    visitor.Int("uid", nullptr, uid);
    visitor.Text("name", "Name", name);
    visitor.Color("surfaceAmbientColor", "Surface Ambient", surfaceAmbientColor);
    visitor.Color("surfaceDiffuseColor", "Surface Diffuse", surfaceDiffuseColor);
    visitor.Color("shadowColor", "Shadow", shadowColor);
    visitor.Color("fowColor", "FOW", fowColor);
    visitor.Color("waterDeepColor", "Water Deep", waterDeepColor);
    visitor.Color("waterShallowColor", "Water Shallow", waterShallowColor);
    visitor.Color("waterSpecularColor", "Water Specular", waterSpecularColor);
    visitor.Float("defaultPitchInDegrees", "Default Pitch", defaultPitchInDegrees);
    visitor.Float("defaultYawInDegrees", "Default Yaw", defaultYawInDegrees);
    visitor.Object("fog", "Fog", fog);
}

DEFINE_READ_WRITE_THROUGH_TERRAIN_ITEM_FIELDS(TerrainLightDef)

void TerrainLightDef::AddValues(ReflectionValueList& list)
{
    AddTerrainItemValues(list, "Light", *this);
}

TerrainLightDef TerrainLightDef::Lerp(const TerrainLightDef& from, const TerrainLightDef& to, float t)
{
    // Without the clamp a t of 1.5 would run past the second light and could give colours outside
    // both.
    const float clamped = Clamp(t, 0.0f, 1.0f);
    TerrainLightDef light;
    light.surfaceAmbientColor = Color::Lerp(from.surfaceAmbientColor, to.surfaceAmbientColor, clamped);
    light.surfaceDiffuseColor = Color::Lerp(from.surfaceDiffuseColor, to.surfaceDiffuseColor, clamped);
    light.shadowColor = Color::Lerp(from.shadowColor, to.shadowColor, clamped);
    light.fowColor = Color::Lerp(from.fowColor, to.fowColor, clamped);
    light.waterDeepColor = Color::Lerp(from.waterDeepColor, to.waterDeepColor, clamped);
    light.waterShallowColor = Color::Lerp(from.waterShallowColor, to.waterShallowColor, clamped);
    light.waterSpecularColor = Color::Lerp(from.waterSpecularColor, to.waterSpecularColor, clamped);
    light.defaultPitchInDegrees =
        from.defaultPitchInDegrees + (to.defaultPitchInDegrees - from.defaultPitchInDegrees) * clamped;
    // Both angles are blended as plain numbers, with no wrap at 360: 30 to 60 at t 0.25 gives
    // 37.5, and 350 to 10 runs down through 180.
    light.defaultYawInDegrees =
        from.defaultYawInDegrees + (to.defaultYawInDegrees - from.defaultYawInDegrees) * clamped;
    light.fog = TerrainFogDef::Lerp(from.fog, to.fog, clamped);
    return light;
}
