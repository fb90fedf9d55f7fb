/*
 * Checks a water definition from its defaults through archiving, reflection and shader parameters
 * to the textures loaded from it. One sample definition with distinct values feeds most of the
 * tests, so a lost or swapped field shows up as a wrong number. A recording shader turns parameter
 * calls into text that can be compared as a list. The last test hands the definition to
 * WaterResources and follows the reference count of a texture through two loads and a release.
 */
#include "Core/Render/Water/WaterDef.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Water/WaterResources.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The twelve numbers in field order.
std::vector<float*> WaterDefNumbers(WaterDef& def)
{
    // The pointers lead into the caller's definition, so they are valid only as long as it lives,
    // and writing through them changes it. The order matters: the sample values are derived from
    // the position in this list, and the shader test expects them as literal numbers.
    return {&def.waterMaxWaveAmplitude,   &def.waterWaveScale,          &def.waterSpeed,
            &def.waterShoreHardness,      &def.waterRefractionStrength, &def.waterRefractionConstant,
            &def.waterReflectionDisplace, &def.waterShininess,          &def.waterNormalScale,
            &def.waterBeginAlpha,         &def.waterEndAlpha,           &def.waterDepthAtEndAlpha};
}

// A definition with every field set apart from its neighbours.
WaterDef MakeWaterDef()
{
    WaterDef def;
    // This name has a folder and the other has none. The tests below expect plain lakeHeight both
    // in the meta output and as the texture's name, so the folder part must be dropped on the way.
    def.waterHeightMapTextureName = "Water/lakeHeight";
    def.waterNormalMapTextureName = "lakeNormal";
    // The direction already has length 1. Reading normalises it, so any other length would come
    // back changed and the round trip would fail.
    def.waterLightDirection = Vector3(0.0f, 0.0f, 1.0f);
    const std::vector<float*> numbers = WaterDefNumbers(def);
    // Values run from 0.25 for the wave amplitude to 3.0 for the depth at the end alpha. Quarters
    // are exact in binary and short in decimal, so they survive a text form and can be compared
    // with ==.
    for (size_t i = 0; i < numbers.size(); ++i)
        *numbers[i] = 0.25f * float(i + 1);
    // Set apart from the list because it is a vector. The differing signs and sizes reveal swapped
    // components.
    def.waterWindDirection = Vector2(0.5f, -1.5f);
    return def;
}

bool AreWaterDefsEqual(const WaterDef& a, const WaterDef& b)
{
    // Names are compared by content and the numbers exactly. A field added to WaterDef has to be
    // added here too, or the round trip test will not notice when it is lost.
    return std::strcmp(a.waterHeightMapTextureName, b.waterHeightMapTextureName) == 0 &&
           std::strcmp(a.waterNormalMapTextureName, b.waterNormalMapTextureName) == 0 &&
           a.waterLightDirection.IsEqual(b.waterLightDirection) && a.waterMaxWaveAmplitude == b.waterMaxWaveAmplitude &&
           a.waterWaveScale == b.waterWaveScale && a.waterSpeed == b.waterSpeed &&
           a.waterShoreHardness == b.waterShoreHardness && a.waterRefractionStrength == b.waterRefractionStrength &&
           a.waterRefractionConstant == b.waterRefractionConstant &&
           a.waterReflectionDisplace == b.waterReflectionDisplace && a.waterShininess == b.waterShininess &&
           a.waterNormalScale == b.waterNormalScale && a.waterBeginAlpha == b.waterBeginAlpha &&
           a.waterEndAlpha == b.waterEndAlpha && a.waterDepthAtEndAlpha == b.waterDepthAtEndAlpha &&
           a.waterWindDirection.x == b.waterWindDirection.x && a.waterWindDirection.y == b.waterWindDirection.y;
}

// Records the parameters set on it, in order; it has every parameter but the one it lacks.
class WaterRecordingShader : public Shader
{
public:
    // The base class gets a fixed identity and an empty address, as nothing is loaded from a file.
    // The one varying input is the parameter to be treated as absent.
    explicit WaterRecordingShader(ShaderParam lacking_)
        : Shader(ShaderId::WaterUltra, "recording", DataAddress())
        , lacking(lacking_)
    {
    }
    bool IsLoaded() const override { return true; }
    bool IsStarted() const override { return false; }
    void Start(ShaderTechnique) override {}
    void Stop() override {}
    bool HasParam(ShaderParam param) const override { return param != lacking; }
    // The setters all end in Note, so they share one rule for absent parameters and one list.
    // Those the water test does not expect record only a kind word, which is enough for a stray
    // call to break the comparison.
    bool SetMatrixArray(ShaderParam param, const Matrix44*, int32_t) override { return Note(param, "matrices"); }
    bool SetVector2Array(ShaderParam param, const Vector2*, int32_t) override { return Note(param, "vector2s"); }
    bool SetVector2(ShaderParam param, const Vector2& vector) override
    {
        // std::to_string prints a float with six decimals, so 0.5 is recorded as 0.500000. The
        // expected strings depend on that form.
        return Note(param, "vector2 " + std::to_string(vector.x) + " " + std::to_string(vector.y));
    }
    bool SetVector3(ShaderParam param, const Vector3& vector) override
    {
        return Note(param, "vector3 " + std::to_string(vector.x) + " " + std::to_string(vector.y) + " " +
                               std::to_string(vector.z));
    }
    bool SetTexture(ShaderParam param, Texture*) override { return Note(param, "texture"); }
    bool SetVector4Array(ShaderParam param, const Vector4*, int32_t) override { return Note(param, "vector4s"); }
    bool SetColor(ShaderParam param, const Color&) override { return Note(param, "color"); }
    bool SetMatrix(ShaderParam param, const Matrix44&) override { return Note(param, "matrix"); }
    bool SetInt(ShaderParam param, int32_t) override { return Note(param, "int"); }
    bool SetFloatArray(ShaderParam param, const float*, int32_t) override { return Note(param, "floats"); }
    bool SetFloat(ShaderParam param, float value) override { return Note(param, "float " + std::to_string(value)); }
    bool SetBool(ShaderParam param, bool) override { return Note(param, "bool"); }
    bool SetDeviceTexture(ShaderParam param, DeviceTexture*) override { return Note(param, "device texture"); }
    bool SetBlackTexture(ShaderParam param) override { return Note(param, "black"); }
    void CommitParamChanges() override {}
    void BeginPass(int32_t) override {}
    void EndPass() override {}

    // Entries keep the order of the calls, so comparing the whole list also checks the sequence
    // and catches repeated or extra parameters.
    std::vector<std::string> set;

private:
    // As an effect does: a parameter it lacks is not set.
    bool Note(ShaderParam param, const std::string& value)
    {
        // The check comes before the recording, so a refused parameter leaves no trace in the list
        // and the caller gets false.
        if (!HasParam(param))
            return false;
        // The entry starts with the parameter's own name, so a right value sent to a wrong
        // parameter is still caught.
        set.push_back(std::string(ToString(param)) + " " + value);
        return true;
    }

    ShaderParam lacking;
};

TEST(WaterDefTest, ANewDefinitionHasNoNamesAndZeros)
{
    WaterDef def;
    // A new definition must give an empty string, not a null pointer: AreWaterDefsEqual passes
    // these names straight to strcmp.
    EXPECT_STREQ(def.waterHeightMapTextureName, "");
    EXPECT_STREQ(def.waterNormalMapTextureName, "");
    for (float* number : WaterDefNumbers(def))
        EXPECT_EQ(*number, 0.0f);
    EXPECT_TRUE(def.waterLightDirection.IsEqual(Vector3(0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(def.waterWindDirection.x, 0.0f);
    EXPECT_EQ(def.waterWindDirection.y, 0.0f);
}

TEST(WaterDefTest, TheLightDirectionIsNormalisedOnReading)
{
    WaterDef def;
    // The direction (0, 2, 0) has length 2 and must come back as (0, 1, 0). The numbers count up
    // from 1 to 12 in field order, so a reader that skipped or repeated a line would not find 12
    // in the last one. The checks pick late fields for that reason.
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"waterHeightMapTextureName \"h\"", "waterNormalMapTextureName \"n\"",
                          "waterLightDirection 0, 2, 0", "waterMaxWaveAmplitude 1", "waterWaveScale 2", "waterSpeed 3",
                          "waterShoreHardness 4", "waterRefractionStrength 5", "waterRefractionConstant 6",
                          "waterReflectionDisplace 7", "waterShininess 8", "waterNormalScale 9", "waterBeginAlpha 10",
                          "waterEndAlpha 11", "waterDepthAtEndAlpha 12", "waterWindDirection 1, -1"}),
        def);
    EXPECT_TRUE(result.IsClean());
    EXPECT_TRUE(result.consumedAll);
    EXPECT_TRUE(def.waterLightDirection.IsEqual(Vector3(0.0f, 1.0f, 0.0f)));
    EXPECT_STREQ(def.waterNormalMapTextureName, "n");
    EXPECT_EQ(def.waterDepthAtEndAlpha, 12.0f);
    EXPECT_EQ(def.waterWindDirection.y, -1.0f);
}

TEST(WaterDefTest, EveryFormReadsBackWhatWasWritten)
{
    ExpectRoundTrip(MakeWaterDef(), AreWaterDefsEqual);
}

TEST(WaterDefTest, AMetaArchiveGetsBothTexturesAsReferences)
{
    ScopedDataFolder data;
    MemoryStream stream;
    {
        TextStreamArchive archive(&stream, false);
        // Meta mode has to be set before Write. In this mode the output is just the two texture
        // references, with none of the numbers or directions.
        archive.SetMeta(true);
        WaterDef def = MakeWaterDef();
        def.Write(archive);
    }
    // The length is passed explicitly, so the string does not depend on a terminating zero in the
    // stream's buffer.
    const std::string text(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
    EXPECT_EQ(text, "TextureId,lakeHeight\r\nTextureId,lakeNormal\r\n");
}

TEST(WaterDefTest, TheEditorsSeeTheFieldsUnderTheirReflectedNames)
{
    WaterDef def;
    ReflectionValueList list(&def);
    def.AddValues(list);
    // The reflected names begin with a capital letter, unlike the archive labels used in the
    // reading test above. Order counts here as well, since entries are compared by index.
    const char* const names[] = {"WaterHeightMapTextureName",
                                 "WaterNormalMapTextureName",
                                 "WaterLightDirection",
                                 "WaterMaxWaveAmplitude",
                                 "WaterWaveScale",
                                 "WaterSpeed",
                                 "WaterShoreHardness",
                                 "WaterRefractionStrength",
                                 "WaterRefractionConstant",
                                 "WaterReflectionDisplace",
                                 "WaterShininess",
                                 "WaterNormalScale",
                                 "WaterBeginAlpha",
                                 "WaterEndAlpha",
                                 "WaterDepthAtEndAlpha",
                                 "WaterWindDirection"};
    // Two texture names, the light direction, twelve numbers and the wind direction make 16. A
    // wrong count stops the test before the loop can index past the end of the list.
    ASSERT_EQ(list.Count(), 16);
    for (int32_t i = 0; i < 16; ++i)
    {
        EXPECT_STREQ(list[i]->GetName(), names[i]);
        EXPECT_STREQ(list[i]->GetGroupName(), "WaterDef");
    }
}

TEST(WaterDefTest, ShaderParametersAreSetInFieldOrderSkippingOneTheEffectLacks)
{
    // Speed sits in the middle of the sequence, so the test shows that a missing parameter does
    // not stop those after it. Its value would be 0.75, hence the expected list goes from 0.5
    // straight to 1.0.
    WaterRecordingShader shader(ShaderParam::WaterSpeed);
    MakeWaterDef().ApplyShaderParams(shader);
    // Thirteen entries remain of the fourteen fields that are not names. The list has no texture
    // entry, so ApplyShaderParams must leave the textures alone.
    const std::vector<std::string> expected = {
        "WaterLightDirection vector3 0.000000 0.000000 1.000000",
        "WaterMaxWaveAmplitude float 0.250000",
        "WaterWaveScale float 0.500000",
        "WaterShoreHardness float 1.000000",
        "WaterRefractionStrength float 1.250000",
        "WaterRefractionConstant float 1.500000",
        "WaterReflectionDisplace float 1.750000",
        "WaterShininess float 2.000000",
        "WaterNormalScale float 2.250000",
        "WaterBeginAlpha float 2.500000",
        "WaterEndAlpha float 2.750000",
        "WaterDepthAtEndAlpha float 3.000000",
        "WaterWindDirection vector2 0.500000 -1.500000",
    };
    EXPECT_EQ(shader.set, expected);
}

TEST(WaterDefTest, ResourcesTakeBothTexturesForTheEffectPoolAndGiveThemBack)
{
    OutputCapture output;
    ScopedDataFolder data;
    // Declared before the resources, so it is destroyed after them and the texture system outlives
    // the object holding its textures.
    FakeTextureSystem textures;
    const WaterDef def = MakeWaterDef();
    WaterResources resources;
    resources.Load(def);
    // Textures are handed out although their files are missing. These checks are fatal because the
    // pointers are dereferenced right after.
    ASSERT_NE(resources.GetHeightMapTexture(), nullptr);
    ASSERT_NE(resources.GetNormalMapTexture(), nullptr);
    EXPECT_STREQ(resources.GetHeightMapTexture()->GetName(), "lakeHeight");
    EXPECT_STREQ(resources.GetNormalMapTexture()->GetName(), "lakeNormal");
    EXPECT_EQ(resources.GetHeightMapTexture()->GetPool(), &textures.GetPool(TexturePoolType::Effect));
    EXPECT_EQ(resources.GetNormalMapTexture()->GetPool(), &textures.GetPool(TexturePoolType::Effect));
    // The files are missing here: the report names the water as the caller.
    ASSERT_EQ(output.Errors().size(), 2u);
    EXPECT_NE(output.Errors()[0].find("D3D9Water"), std::string::npos) << output.Errors()[0];

    // A second load keeps what the first took, so no reference is lost.
    Texture* heightMap = resources.GetHeightMapTexture();
    // Loading again without a release raises one assertion for each texture. The pointer must stay
    // the same and its count must stay at 1: replacing it would lose the first reference, and
    // taking it again would leave the count at 2.
    resources.Load(def);
    EXPECT_EQ(output.Asserts(),
              (std::vector<std::string>{"waterHeightMapTexture == NULL", "waterNormalMapTexture == NULL"}));
    EXPECT_EQ(resources.GetHeightMapTexture(), heightMap);
    EXPECT_EQ(heightMap->RefCount(), 1);

    resources.Release();
    EXPECT_EQ(resources.GetHeightMapTexture(), nullptr);
    EXPECT_EQ(resources.GetNormalMapTexture(), nullptr);
    // The count is read through the pointer saved earlier, as the resources have already cleared
    // theirs. This relies on the texture object outliving its last reference.
    EXPECT_EQ(heightMap->RefCount(), 0);
}
}
