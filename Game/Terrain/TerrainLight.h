// The light the client world's terrain is lit with: one directional light, its colours, its fog and
// its angles, held by value. The day-and-night cycle picks lights of the light library by name and
// blends them into it; once per frame every shader gets it. The map item "terrainLight.terrainLight"
// is opened with the package, but the light keeps nothing of the map: the cycle sets it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Core/String/FixedString.h"
#include "Game/Terrain/TerrainLibraryCallback.h"
#include "Game/Terrain/TerrainLightDef.h"
#include "Game/Terrain/WorldClientTerrainLight.h"

struct Color;

class TerrainLight final : public Archivable, public TerrainLibraryCallback, public WorldClientTerrainLight
{
public:
    static constexpr const char* kItemName = "terrainLight.terrainLight";
    // pi / 180 as the float the angles are turned with.
    static constexpr float kRadiansPerDegree = 0.017453293005625408f;
    static constexpr float kTwoPi = 6.2831855f;
    static constexpr float kGammaExponent = 2.200000047683716f;

    // A default light, identity rotation.
    TerrainLight() = default;
    TerrainLight(const TerrainLight&) = delete;
    TerrainLight& operator=(const TerrainLight&) = delete;

    // Nothing is read or written: the map item only names the place of a light.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The light in effect becomes def, its name def's; the angles in radians from def's degrees and
    // the rotation from them.
    void SetLight(const TerrainLightDef& def);
    // Joins the light library; the light in effect stays.
    void LibraryAttach();
    // Leaves the library; a default light is in effect.
    void LibraryDetach();
    // The library's light of the current name, or a default light when it has none (no report).
    void OnLibraryChanged(TerrainLibraryBase& library) override;
    // On every shader: LightDirection, the eight colours raised to the gamma exponent (alpha kept)
    // and FogBegin, FogEnd, FogDensity.
    void ApplyShaderParams() const;

    // Whether the light library holds the name (no report).
    bool HasLight(const char* lightName) const override;
    // The two library lights blended by blend (clamped to [0, 1]); a name the library lacks is
    // reported and the light in effect stays.
    void ApplyLight(const char* fromLightName, const char* toLightName, float blend) override;

    // (r^2.2, g^2.2, b^2.2, a) by the checked power. A negative component has no real power: it is
    // reported and sent as 0, where the power would give the shaders NaN.
    static Color Gamma(const Color& color);

    const char* GetName() const { return name; }
    const TerrainLightDef& GetLight() const { return light; }
    float GetPitch() const { return pitch; }
    float GetYaw() const { return yaw; }
    const Matrix33& GetRotation() const { return rotation; }
    // Where the light shines: the rotation's third row, negated.
    Vector3 GetLightDirection() const;
    // The rotation's second row, the up vector of a camera that looks along the light.
    Vector3 GetLightUp() const;

private:
    // Rz(2 pi - pitch) then Ry(yaw).
    void UpdateRotation();

    FixedString<256> name;
    TerrainLightDef light;
    float pitch = 0.0f;
    float yaw = 0.0f;
    Matrix33 rotation;
};
