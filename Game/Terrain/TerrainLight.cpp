/*
 * Keeps one terrain light by value and hands it to the shaders. Each change of light goes through
 * SetLight, which copies a definition and derives name, angles and rotation from it, so that they
 * agree. ApplyLight feeds it a blend of two library lights, OnLibraryChanged the library's light
 * of the current name, and LibraryDetach a default one. ApplyShaderParams only reads that state,
 * so a change reaches the shaders with its next call.
 */
#include "Game/Terrain/TerrainLight.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/Color.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainLibraries.h"

namespace
{
float GammaComponent(float component)
{
    // NaN fails this comparison too and ends as 0; 0.5 passes and gives about 0.218.
    if (!ASSERT_AS(component >= 0.0f, "errno == 0"))
        return 0.0f;
    return Pow(component, TerrainLight::kGammaExponent);
}
}

void TerrainLight::Read(Archive&)
{
}

void TerrainLight::Write(Archive&)
{
}

void TerrainLight::SetLight(const TerrainLightDef& def)
{
    light = def;
    name = def.name;
    pitch = def.defaultPitchInDegrees * kRadiansPerDegree;
    UpdateRotation();
    yaw = def.defaultYawInDegrees * kRadiansPerDegree;
    UpdateRotation();
}

void TerrainLight::UpdateRotation()
{
    Matrix33 aboutZ;
    // A full turn minus pitch equals a turn by -pitch: 30 degrees becomes 330. Z stays before Y in
    // the products below, since swapping them would give another rotation.
    aboutZ.SetRotationZ(kTwoPi - pitch);
    Matrix33 aboutY;
    aboutY.SetRotationY(yaw);
    rotation.SetIdentity();
    rotation = rotation * aboutZ;
    rotation = rotation * aboutY;
}

void TerrainLight::LibraryAttach()
{
    ProfilerScope scope("TerrainLight::LibraryAttach");
    // Registering looks nothing up; that waits until the library next tells its callbacks. A
    // second attach without a detach is reported by AddCallback.
    if (ASSERT(g_terrainLightLibrary != NULL))
        g_terrainLightLibrary->AddCallback(this);
}

void TerrainLight::LibraryDetach()
{
    if (g_terrainLightLibrary != nullptr)
        g_terrainLightLibrary->RemoveCallback(this);
    // This replaces the name too, so a later attach does not look up the old one.
    SetLight(TerrainLightDef());
}

void TerrainLight::OnLibraryChanged(TerrainLibraryBase&)
{
    // The copy held here does not follow edits in the library, so it is fetched again by name,
    // which overwrites a blend until the next ApplyLight.
    const TerrainLightDef* def = g_terrainLightLibrary != nullptr ? g_terrainLightLibrary->FindItem(name) : nullptr;
    SetLight(def != nullptr ? *def : TerrainLightDef());
}

Color TerrainLight::Gamma(const Color& color)
{
    return Color(GammaComponent(color.r), GammaComponent(color.g), GammaComponent(color.b), color.a);
}

Vector3 TerrainLight::GetLightDirection() const
{
    return -rotation.GetRow(2);
}

Vector3 TerrainLight::GetLightUp() const
{
    return rotation.GetRow(1);
}

void TerrainLight::ApplyShaderParams() const
{
    // The powers once a frame, not once per shader.
    const Vector3 direction = GetLightDirection();
    const Color ambient = Gamma(light.surfaceAmbientColor);
    const Color diffuse = Gamma(light.surfaceDiffuseColor);
    const Color shadow = Gamma(light.shadowColor);
    const Color fow = Gamma(light.fowColor);
    const Color waterDeep = Gamma(light.waterDeepColor);
    const Color waterShallow = Gamma(light.waterShallowColor);
    const Color waterSpecular = Gamma(light.waterSpecularColor);
    const Color fogColor = Gamma(light.fog.color);
    ForEachShader([&](Shader& shader) {
        shader.SetVector3(ShaderParam::LightDirection, direction);
        shader.SetColor(ShaderParam::AmbientLightColor, ambient);
        shader.SetColor(ShaderParam::DiffuseLightColor, diffuse);
        shader.SetColor(ShaderParam::ShadowColor, shadow);
        shader.SetColor(ShaderParam::FOWColor, fow);
        shader.SetColor(ShaderParam::WaterDeepColor, waterDeep);
        shader.SetColor(ShaderParam::WaterShallowColor, waterShallow);
        shader.SetColor(ShaderParam::WaterSpecularColor, waterSpecular);
        shader.SetColor(ShaderParam::FogColor, fogColor);
        shader.SetFloat(ShaderParam::FogBegin, light.fog.begin);
        shader.SetFloat(ShaderParam::FogEnd, light.fog.end);
        shader.SetFloat(ShaderParam::FogDensity, light.fog.density);
    });
}

bool TerrainLight::HasLight(const char* lightName) const
{
    return g_terrainLightLibrary != nullptr && g_terrainLightLibrary->FindItem(lightName) != nullptr;
}

void TerrainLight::ApplyLight(const char* fromLightName, const char* toLightName, float blend)
{
    if (!ASSERT(g_terrainLightLibrary != NULL))
        return;
    const TerrainLightDef* from = g_terrainLightLibrary->GetItem(fromLightName);
    const TerrainLightDef* to = g_terrainLightLibrary->GetItem(toLightName);
    // Both names are looked up before this test, so two unknown names give two reports, while a
    // null or empty one ends here silently.
    if (from == nullptr || to == nullptr)
        return;
    SetLight(TerrainLightDef::Lerp(*from, *to, blend));
}
