/*
 * Carries a water definition's fields to three places: the archive, the reflection list of the
 * editors and the shader. VisitWaterDefFields walks the fields once, and the visitor passed in
 * decides what happens to each, using the one of the names or the shader parameter it needs. A new
 * field therefore needs one line in that walk, plus a visitor method in all three visitors if its
 * type is new.
 */
#include "Core/Render/Water/WaterDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Texture/TextureId.h"

namespace
{
constexpr const char* kWaterDefReflectionGroup = "WaterDef";

// The one list of the fields, each with its data name, its reflected name and the shader
// parameter it sets: reading, writing, the editors and the shaders all walk it.
template <typename Visitor, typename Def>
void VisitWaterDefFields(Visitor& visitor, Def& def)
{
    // Text fields carry no shader parameter, so Text takes one argument fewer than the other
    // visitor methods. Def is deduced as const WaterDef when called from ApplyShaderParams and as
    // plain WaterDef otherwise, which is why the shader visitor takes its values by const
    // reference or by value.
    visitor.Text("waterHeightMapTextureName", "WaterHeightMapTextureName", def.waterHeightMapTextureName);
    visitor.Text("waterNormalMapTextureName", "WaterNormalMapTextureName", def.waterNormalMapTextureName);
    visitor.Vector3("waterLightDirection", "WaterLightDirection", ShaderParam::WaterLightDirection,
                    def.waterLightDirection);
    visitor.Float("waterMaxWaveAmplitude", "WaterMaxWaveAmplitude", ShaderParam::WaterMaxWaveAmplitude,
                  def.waterMaxWaveAmplitude);
    visitor.Float("waterWaveScale", "WaterWaveScale", ShaderParam::WaterWaveScale, def.waterWaveScale);
    visitor.Float("waterSpeed", "WaterSpeed", ShaderParam::WaterSpeed, def.waterSpeed);
    visitor.Float("waterShoreHardness", "WaterShoreHardness", ShaderParam::WaterShoreHardness, def.waterShoreHardness);
    visitor.Float("waterRefractionStrength", "WaterRefractionStrength", ShaderParam::WaterRefractionStrength,
                  def.waterRefractionStrength);
    visitor.Float("waterRefractionConstant", "WaterRefractionConstant", ShaderParam::WaterRefractionConstant,
                  def.waterRefractionConstant);
    visitor.Float("waterReflectionDisplace", "WaterReflectionDisplace", ShaderParam::WaterReflectionDisplace,
                  def.waterReflectionDisplace);
    visitor.Float("waterShininess", "WaterShininess", ShaderParam::WaterShininess, def.waterShininess);
    visitor.Float("waterNormalScale", "WaterNormalScale", ShaderParam::WaterNormalScale, def.waterNormalScale);
    visitor.Float("waterBeginAlpha", "WaterBeginAlpha", ShaderParam::WaterBeginAlpha, def.waterBeginAlpha);
    visitor.Float("waterEndAlpha", "WaterEndAlpha", ShaderParam::WaterEndAlpha, def.waterEndAlpha);
    visitor.Float("waterDepthAtEndAlpha", "WaterDepthAtEndAlpha", ShaderParam::WaterDepthAtEndAlpha,
                  def.waterDepthAtEndAlpha);
    visitor.Vector2("waterWindDirection", "WaterWindDirection", ShaderParam::WaterWindDirection,
                    def.waterWindDirection);
}

// Reading and writing through the field reader or writer, under the data names.
template <typename Fields>
struct WaterDefArchiveVisitor
{
    // Visit instantiates this with a reference type, so the visitor works on the caller's reader
    // or writer and not on a copy.
    Fields fields;
    void Text(const char* dataName, const char*, FixedString<WaterDef::kTextureNameCapacity>& text)
    {
        // The buffer is passed with its capacity, as the same call fills it when reading.
        fields.String(dataName, text.GetBuffer(), text.Capacity());
    }
    // The leading :: is needed because inside the struct the plain name Vector3 means this method.
    void Vector3(const char* dataName, const char*, ShaderParam, ::Vector3& value) { fields.Vector3(dataName, value); }
    void Float(const char* dataName, const char*, ShaderParam, float& value) { fields.Float(dataName, value); }
    void Vector2(const char* dataName, const char*, ShaderParam, ::Vector2& value) { fields.Vector2(dataName, value); }
};

// Passes the address of each field rather than its value, so the WaterDef has to stay in place
// while anything uses those addresses.
struct WaterDefReflectionVisitor
{
    ReflectionValueList& list;
    void Text(const char*, const char* reflectedName, FixedString<WaterDef::kTextureNameCapacity>& text)
    {
        list.AddString(reflectedName, kWaterDefReflectionGroup, text.GetBuffer(), text.Capacity());
    }
    void Vector3(const char*, const char* reflectedName, ShaderParam, ::Vector3& value)
    {
        list.AddVector3(reflectedName, kWaterDefReflectionGroup, &value);
    }
    void Float(const char*, const char* reflectedName, ShaderParam, float& value)
    {
        list.AddFloat(reflectedName, kWaterDefReflectionGroup, &value);
    }
    void Vector2(const char*, const char* reflectedName, ShaderParam, ::Vector2& value)
    {
        list.AddVector2(reflectedName, kWaterDefReflectionGroup, &value);
    }
};

// A setter skips a parameter the effect lacks. The textures are bound by the water's resources, not here.
struct WaterDefShaderVisitor
{
    Shader& shader;
    // Empty but required: the shared walk calls Text on each visitor, so it would not compile
    // without it.
    void Text(const char*, const char*, const FixedString<WaterDef::kTextureNameCapacity>&) {}
    void Vector3(const char*, const char*, ShaderParam param, const ::Vector3& value)
    {
        shader.SetVector3(param, value);
    }
    void Float(const char*, const char*, ShaderParam param, float value) { shader.SetFloat(param, value); }
    void Vector2(const char*, const char*, ShaderParam param, const ::Vector2& value)
    {
        shader.SetVector2(param, value);
    }
};
}

DEFINE_READ_WRITE_THROUGH_VISIT(WaterDef)

template <typename Io>
void WaterDef::Visit(Io& io)
{
    // One visitor type serves both directions; whether a field is read or written is up to io.
    WaterDefArchiveVisitor<Io&> visitor{io};
    VisitWaterDefFields(visitor, *this);
    if (io.IsReading())
    {
        // Done after all the fields are read, so the data may give the direction at another
        // length: (0, 3, 4) becomes (0, 0.6, 0.8). Writing leaves the stored value as it is.
        waterLightDirection.Normalize();
    }
    else if (io.archive.IsMeta())
    {
        // Reached only when writing a meta archive. The lines follow the fields and cover the two
        // texture names, the only references to textures among them.
        WriteTextureIdMetaLine(io.archive, waterHeightMapTextureName);
        WriteTextureIdMetaLine(io.archive, waterNormalMapTextureName);
    }
}

// Not const, unlike ApplyShaderParams, because the list receives pointers through which the fields
// can be changed.
void WaterDef::AddValues(ReflectionValueList& list)
{
    WaterDefReflectionVisitor visitor{list};
    VisitWaterDefFields(visitor, *this);
}

// Sets each numeric field on every call, with no record of what the shader already holds, so a
// changed value takes effect at the next call.
void WaterDef::ApplyShaderParams(Shader& shader) const
{
    WaterDefShaderVisitor visitor{shader};
    VisitWaterDefFields(visitor, *this);
}
