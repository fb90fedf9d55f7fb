// One water type of the terrain's water library: its two textures and the numbers handed to the
// water shaders. Read from the library's file; shown in the editors under "WaterDef".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class Shader;

class WaterDef : public Archivable, public ReflectionAdaptor
{
public:
    // Up to 256 characters and the terminator.
    static constexpr int32_t kTextureNameCapacity = 257;

    // The sixteen fields in their order, under their data names ("waterHeightMapTextureName" ...
    // "waterWindDirection"); the light direction is normalised after reading. A meta archive also
    // gets both texture names as texture references.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The fields under their reflected names ("WaterHeightMapTextureName" ...), group "WaterDef".
    void AddValues(ReflectionValueList& list) override;
    // The light direction, the twelve numbers and the wind direction, in field order, each under
    // its parameter; a parameter the shader's effect lacks is skipped.
    void ApplyShaderParams(Shader& shader) const;

    FixedString<kTextureNameCapacity> waterHeightMapTextureName;
    FixedString<kTextureNameCapacity> waterNormalMapTextureName;
    Vector3 waterLightDirection;
    float waterMaxWaveAmplitude = 0.0f;
    float waterWaveScale = 0.0f;
    float waterSpeed = 0.0f;
    float waterShoreHardness = 0.0f;
    float waterRefractionStrength = 0.0f;
    float waterRefractionConstant = 0.0f;
    float waterReflectionDisplace = 0.0f;
    float waterShininess = 0.0f;
    float waterNormalScale = 0.0f;
    float waterBeginAlpha = 0.0f;
    float waterEndAlpha = 0.0f;
    float waterDepthAtEndAlpha = 0.0f;
    Vector2 waterWindDirection;

private:
    template <typename Io>
    void Visit(Io& io);
};
