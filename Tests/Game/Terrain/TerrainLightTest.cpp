/*
 * Checks how a terrain light takes its colours from library definitions by name, turns yaw and
 * pitch into directions, sends its values to the shaders and follows edits of the library. The
 * fixture puts its own library behind the global pointer g_terrainLightLibrary and restores the
 * old pointer at the end. A test sets the light through SetLight or ApplyLight and then compares
 * its getters or the values that recording shaders received. Output is captured as well, so that
 * an expected report and an expected silence both count as results.
 */
#include "Game/Terrain/TerrainLight.h"

#include "Core/Math/MathLib.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Support/ExpectNearBasis.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The tolerance of 1e-4 leaves room for float rounding and for expected values typed with four
// decimals, such as 0.2176.
void ExpectColorNear(const Color& expected, const Color& actual)
{
    EXPECT_NEAR(expected.r, actual.r, 1e-4f);
    EXPECT_NEAR(expected.g, actual.g, 1e-4f);
    EXPECT_NEAR(expected.b, actual.b, 1e-4f);
    EXPECT_NEAR(expected.a, actual.a, 1e-4f);
}

// The shipped light library, loaded from a copy in a temporary data folder so that the library's
// saves after an edit leave the shipped file alone.
class TerrainLightTest : public testing::Test
{
protected:
    // The copy has to be written before Setup, which loads the library from it. The light is
    // handed no library, so the global has to point at this one before a test asks it for a name.
    TerrainLightTest()
        : previousLibrary(g_terrainLightLibrary)
    {
        data.Write("Terrain/Light.terrainLibrary",
                   ReadWholeFile(std::string(TestPaths::DataDir()) + "/Terrain/Light.terrainLibrary"));
        g_terrainLightLibrary = &library;
        // The capture ends with the constructor, so its errors are kept in setupReports, where the
        // first test requires them to be empty.
        OutputCapture capture;
        library.Setup();
        setupReports = capture.Errors();
    }

    ~TerrainLightTest() override
    {
        // This body runs before the members are destroyed, so the global is put back while the
        // library still exists and later tests never meet a dangling pointer.
        library.Teardown();
        g_terrainLightLibrary = previousLibrary;
    }

    // Returns a reference into the library, good only while the item stays there. EXPECT_NE does
    // not leave the function, so an unknown name records a failure and yields a default definition
    // instead of dereferencing null.
    const TerrainLightDef& Shipped(const char* name) const
    {
        const TerrainLightDef* def = library.FindItem(name);
        EXPECT_NE(nullptr, def) << name;
        static const TerrainLightDef none;
        return def != nullptr ? *def : none;
    }

    // Members are destroyed in reverse order, so the pools and the data folder outlive the library
    // and the light.
    PoolRegistryScope pools;
    ScopedDataFolder data;
    TerrainLibrary<TerrainLightDef> library;
    TerrainLight light;
    Strings setupReports;

private:
    TerrainLibrary<TerrainLightDef>* previousLibrary;
};
}

TEST_F(TerrainLightTest, TheDayAndNightCycleBlendsTheShippedNoonIntoMoon)
{
    EXPECT_EQ(Strings(), setupReports);
    EXPECT_TRUE(light.HasLight("Noon"));
    EXPECT_TRUE(light.HasLight("Moon"));
    OutputCapture capture;
    // Asking for a missing or empty name is a quiet question, whereas ApplyLight reports a name it
    // cannot find.
    EXPECT_FALSE(light.HasLight("Dusk"));
    EXPECT_FALSE(light.HasLight(""));
    EXPECT_TRUE(capture.IsClean());

    const TerrainLightDef& noon = Shipped("Noon");
    const TerrainLightDef& moon = Shipped("Moon");
    // Each shipped light has a fog of its own, which the blend carries.
    EXPECT_LT(0.0f, noon.fog.end);
    EXPECT_NE(noon.fog.end, moon.fog.end);

    // Even a light blended with itself is a blend: no library light, but the colours are its.
    light.ApplyLight("Noon", "Noon", 0.0f);
    EXPECT_STREQ("", light.GetName());
    ExpectColorNear(noon.surfaceDiffuseColor, light.GetLight().surfaceDiffuseColor);

    light.ApplyLight("Noon", "Moon", 0.25f);
    // The expected value comes from Lerp with the same weight, so this checks that ApplyLight
    // blends through it, not the arithmetic of Lerp.
    const TerrainLightDef blend = TerrainLightDef::Lerp(noon, moon, 0.25f);
    // The blend is no library light.
    EXPECT_STREQ("", light.GetName());
    ExpectColorNear(blend.surfaceAmbientColor, light.GetLight().surfaceAmbientColor);
    ExpectColorNear(blend.waterSpecularColor, light.GetLight().waterSpecularColor);
    EXPECT_FLOAT_EQ(blend.fog.begin, light.GetLight().fog.begin);
    // Definitions hold degrees while the light hands out radians, hence the factor.
    EXPECT_FLOAT_EQ(blend.defaultYawInDegrees * TerrainLight::kRadiansPerDegree, light.GetYaw());
    EXPECT_FLOAT_EQ(blend.defaultPitchInDegrees * TerrainLight::kRadiansPerDegree, light.GetPitch());
    EXPECT_TRUE(capture.IsClean());

    // A name the library lacks is reported and the light in effect stays.
    light.ApplyLight("Noon", "Dusk", 0.5f);
    EXPECT_EQ(Strings{"Terrain-Light failed to FindItem: Dusk"}, capture.Errors());
    ExpectColorNear(blend.surfaceAmbientColor, light.GetLight().surfaceAmbientColor);
}

TEST_F(TerrainLightTest, AYawOfNinetyDegreesShinesAlongMinusXWhateverThePitch)
{
    // The pitch turns about Z, the axis along which the unturned light shines, so it cannot move
    // the direction. Negative pitches and those past 90 degrees are included to show that the sign
    // and range make no difference.
    for (float pitch : {0.0f, 30.0f, 55.0f, 89.0f, -45.0f, 180.0f})
    {
        SCOPED_TRACE(pitch);
        TerrainLightDef def;
        def.defaultYawInDegrees = 90.0f;
        def.defaultPitchInDegrees = pitch;
        light.SetLight(def);
        ExpectVectorNear(Vector3(-1.0f, 0.0f, 0.0f), light.GetLightDirection(), 1e-5f);
    }
    // Without yaw the pitch turns the light about Z: rotation rows Rz(2 pi - pitch).
    TerrainLightDef def;
    def.defaultPitchInDegrees = 30.0f;
    light.SetLight(def);
    ExpectVectorNear(Vector3(0.0f, 0.0f, -1.0f), light.GetLightDirection(), 1e-5f);
    // For 30 degrees the expected up vector is about (0.5, 0.866, 0), so the pitch shows here
    // although the direction ignores it.
    ExpectVectorNear(Vector3(std::sin(30.0f * 3.14159265f / 180.0f), std::cos(30.0f * 3.14159265f / 180.0f), 0.0f),
                     light.GetLightUp(), 1e-5f);
}

TEST_F(TerrainLightTest, EveryShaderGetsTheTwelveParametersWithTheColoursRaisedToTheGamma)
{
    // ApplyShaderParams takes no shader argument, so the recording system has to exist before the
    // call.
    RecordingShaderSystem shaders;
    TerrainLightDef def = Shipped("Noon");
    def.surfaceAmbientColor = Color(0.5f, 0.5f, 0.5f, 0.8f);
    def.fog.begin = 12.0f;
    light.SetLight(def);
    light.ApplyShaderParams();

    const ShaderParam twelve[] = {ShaderParam::LightDirection,
                                  ShaderParam::AmbientLightColor,
                                  ShaderParam::DiffuseLightColor,
                                  ShaderParam::ShadowColor,
                                  ShaderParam::FOWColor,
                                  ShaderParam::WaterDeepColor,
                                  ShaderParam::WaterShallowColor,
                                  ShaderParam::WaterSpecularColor,
                                  ShaderParam::FogColor,
                                  ShaderParam::FogBegin,
                                  ShaderParam::FogEnd,
                                  ShaderParam::FogDensity};
    // A count of exactly 1 catches both a shader that was left out and a parameter that was set
    // twice.
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        const RecordingShader& shader = shaders.Get(static_cast<ShaderId>(i));
        for (ShaderParam param : twelve)
            EXPECT_EQ(1, shader.SetCount(param)) << shader.GetName() << " " << ToString(param);
    }
    RecordingShader& terrain = shaders.Get(ShaderId::TerrainSurface);
    // 0.5 raised to 2.2 is about 0.2176, while the alpha of 0.8 goes through unchanged.
    ExpectColorNear(Color(0.2176f, 0.2176f, 0.2176f, 0.8f), terrain.colors[ShaderParam::AmbientLightColor]);
    const Color& diffuse = def.surfaceDiffuseColor;
    ExpectColorNear(Color(std::pow(diffuse.r, 2.2f), std::pow(diffuse.g, 2.2f), std::pow(diffuse.b, 2.2f), diffuse.a),
                    terrain.colors[ShaderParam::DiffuseLightColor]);
    // Fog distances and density are no colours: they arrive without the gamma, so exact equality
    // holds.
    EXPECT_EQ(12.0f, terrain.floats[ShaderParam::FogBegin]);
    EXPECT_EQ(def.fog.density, terrain.floats[ShaderParam::FogDensity]);
    ExpectVectorNear(light.GetLightDirection(), terrain.vectors[ShaderParam::LightDirection], 0.0f);
}

TEST_F(TerrainLightTest, ANegativeColourComponentIsReportedAndSentAsZero)
{
    RecordingShaderSystem shaders;
    TerrainLightDef def;
    // A negative base with the exponent 2.2 is a domain error for the power function, which sets
    // errno; that is the condition the expected assert names. Red is then sent as 0, green still
    // becomes 0.2176, and the zero blue raises no report.
    def.shadowColor = Color(-0.25f, 0.5f, 0.0f, 1.0f);
    light.SetLight(def);
    OutputCapture capture;
    light.ApplyShaderParams();
    EXPECT_EQ(Strings{"errno == 0"}, capture.Asserts());
    const Color sent = shaders.Get(ShaderId::Mesh_Static).colors[ShaderParam::ShadowColor];
    EXPECT_EQ(0.0f, sent.r);
    EXPECT_NEAR(0.2176f, sent.g, 1e-4f);
    EXPECT_EQ(0.0f, sent.b);
}

TEST_F(TerrainLightTest, TheLibraryRebindsTheLightByNameAndDetachingLeavesTheDefault)
{
    light.SetLight(Shipped("Noon"));
    light.LibraryAttach();
    EXPECT_EQ(1, library.GetCallbackCount());
    EXPECT_STREQ("Noon", light.GetName());

    // An edit of the light in effect reaches it; removing it falls back to the default, unreported.
    const int32_t noonIndex = static_cast<int32_t>(library.FindItem("Noon") - &library.GetItemAt(0));
    // Writing the field tells nobody. NotifyChanged runs the callback registered by LibraryAttach,
    // through which the light picks up the new yaw.
    library.GetItemAt(noonIndex).defaultYawInDegrees = 90.0f;
    library.NotifyChanged();
    EXPECT_STREQ("Noon", light.GetName());
    ExpectVectorNear(Vector3(-1.0f, 0.0f, 0.0f), light.GetLightDirection(), 1e-5f);
    OutputCapture capture;
    // No NotifyChanged follows here: the removal itself already makes the light drop the name.
    library.RemoveItem(noonIndex);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_STREQ("", light.GetName());
    ExpectColorNear(TerrainLightDef().surfaceAmbientColor, light.GetLight().surfaceAmbientColor);

    // The light fell back to the default above, so it gets a named one again to give the detach
    // something to clear.
    light.SetLight(Shipped("Moon"));
    light.LibraryDetach();
    EXPECT_EQ(0, library.GetCallbackCount());
    EXPECT_STREQ("", light.GetName());
    EXPECT_EQ(0.0f, light.GetYaw());
    ExpectVectorNear(Vector3(0.0f, 0.0f, -1.0f), light.GetLightDirection(), 1e-6f);
}
