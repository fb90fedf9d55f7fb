/*
 * Checks the record types of the terrain libraries: the keys they write and in what order, their
 * defaults, the blending of lights and the texture ids they put in a meta archive. Records are
 * compared through their written text, so the helpers at the top do most of the work. A round trip
 * writes a copy, reads it into a default record and compares the two texts. The key lists are
 * taken from the top level of the plain text form.
 */
#include "Game/Terrain/TerrainLibraries.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Two records are equal when they write the same float-bits text.
template <typename T>
bool WriteTheSame(const T& a, const T& b)
{
    // Write is handed modifiable copies, since a and b are const. Only what a record writes is
    // compared: a field left out of its archive goes unnoticed here.
    T left = a;
    T right = b;
    return RoundTrip::Write(RoundTrip::Form::TextFloatBits, left) ==
           RoundTrip::Write(RoundTrip::Form::TextFloatBits, right);
}

// Every form reads back what was written, whole and without a report. (The forms' running checksums
// of a mesh reference's text differ, so they are not compared here.)
template <typename T>
void ExpectItemRoundTrip(const T& item)
{
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        T written = item;
        // The target starts from the defaults, so a lost key shows only if the item holds another
        // value for it. A specularExponent of 16, for example, cannot pass for the default 8.
        T read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, written), read);
        // The list is checked before errors[0] is read, so a result that fails without a listed
        // error can still be printed.
        EXPECT_TRUE(result.IsClean()) << (result.errors.empty() ? "" : result.errors[0]);
        // Catches a reader that stops before the end, which the comparison below could miss.
        EXPECT_TRUE(result.consumedAll);
        EXPECT_TRUE(WriteTheSame(item, read));
    }
}

template <typename T>
Strings LabelsOf(T item)
{
    // Labels nested inside a part do not appear, so a light's list ends with fog and says nothing
    // of its begin or end.
    return TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, item));
}
}

TEST(TerrainLibraryItemsTest, EachRecordWritesItsKeysInOrderAndReadsBackEqual)
{
    TerrainMaterialDef material;
    material.uid = 3;
    material.name = "Heather";
    material.toolColor = Color(0.5f, 0.25f, 1.0f, 1.0f);
    material.colorTextureFileName = "Terrain/Heather_Color.dds";
    material.normalTextureFileName = "Terrain/Heather_Normal.dds";
    material.specularExponent = 16.0f;
    // Keys that were never set are expected too: specularColor keeps its default and is still
    // written. A key that is added or moved has to change in this list as well.
    EXPECT_EQ(Strings({"uid", "name", "toolColor", "colorTextureFileName", "normalTextureFileName", "specularExponent",
                       "specularColor"}),
              LabelsOf(material));
    ExpectItemRoundTrip(material);

    TerrainPropDef prop;
    prop.uid = 12;
    prop.name = "Bridge";
    prop.renderMeshId.SetName("Props/Bridge");
    prop.physicsMeshId.SetName("Props/Bridge_Physics");
    prop.shaderId = ShaderId::Mesh_Tree;
    prop.windFactor = 0.5f;
    prop.isShadowBlocker = true;
    prop.defaultScale = 2.0f;
    EXPECT_EQ(Strings({"uid", "name", "renderMeshId", "physicsMeshId", "decalMeshId", "uiMeshId", "shaderId",
                       "windFactor", "isShadowBlocker", "isShadowReceiver", "defaultScale", "defaultYOffset"}),
              LabelsOf(prop));
    ExpectItemRoundTrip(prop);

    TerrainLightDef light;
    light.uid = 1;
    light.name = "Dusk";
    light.defaultYawInDegrees = 90.0f;
    light.fog.begin = 20.0f;
    EXPECT_EQ(Strings({"uid", "name", "surfaceAmbientColor", "surfaceDiffuseColor", "shadowColor", "fowColor",
                       "waterDeepColor", "waterShallowColor", "waterSpecularColor", "defaultPitchInDegrees",
                       "defaultYawInDegrees", "fog"}),
              LabelsOf(light));
    ExpectItemRoundTrip(light);

    TerrainDecalDef decal;
    decal.uid = 7;
    decal.name = "Path";
    decal.dataTextureName = "Decals/Path_Data.dds";
    decal.defaultDepth = 1.5f;
    EXPECT_EQ(Strings({"uid", "name", "diffuseTextureName", "normalTextureName", "dataTextureName", "defaultWidth",
                       "defaultHeight", "defaultDepth"}),
              LabelsOf(decal));
    ExpectItemRoundTrip(decal);

    TerrainWaterDef water;
    water.uid = 2;
    water.name = "Tarn";
    water.waterDef.waterSpeed = 0.25f;
    water.waterDef.waterLightDirection = Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(Strings({"uid", "name", "waterDef"}), LabelsOf(water));
    ExpectItemRoundTrip(water);

    TerrainSkyDef sky;
    sky.uid = 5;
    sky.name = "Overcast";
    sky.meshName.SetName("Sky/Overcast");
    EXPECT_EQ(Strings({"uid", "name", "meshName"}), LabelsOf(sky));
    ExpectItemRoundTrip(sky);
}

TEST(TerrainLibraryItemsTest, DefaultRecordsHaveNoUidNorNameAndThePartsDefaults)
{
    const TerrainMaterialDef material;
    EXPECT_EQ(-1, material.uid);
    EXPECT_TRUE(material.name.IsEmpty());
    EXPECT_EQ(8.0f, material.specularExponent);
    const TerrainPropDef prop;
    EXPECT_EQ(ShaderId::Mesh_Static, prop.shaderId);
    EXPECT_EQ(1.0f, prop.defaultScale);
    EXPECT_TRUE(prop.uiMeshId.IsEmpty());
    const TerrainLightDef light;
    EXPECT_EQ(0.75f, light.surfaceAmbientColor.r);
    EXPECT_EQ(0.7f, light.surfaceDiffuseColor.b);
    EXPECT_EQ(0.25f, light.fowColor.g);
    // A default fog has nothing to blend from.
    EXPECT_EQ(0.0f, light.fog.begin);
    EXPECT_EQ(0.0f, light.fog.end);
    EXPECT_EQ(0.0f, light.fog.density);
    EXPECT_EQ(-1, TerrainDecalDef().uid);
    EXPECT_EQ(-1, TerrainWaterDef().uid);
    EXPECT_TRUE(TerrainSkyDef().meshName.IsEmpty());
}

TEST(TerrainLibraryItemsTest, LightsBlendWithinTheirEndsAndTheBlendHasNoUidNorName)
{
    TerrainLightDef from;
    from.uid = 4;
    from.name = "Noon";
    from.shadowColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    from.defaultPitchInDegrees = 10.0f;
    from.fog.end = 100.0f;
    TerrainLightDef to;
    to.uid = 5;
    to.name = "Dusk";
    to.shadowColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    to.defaultPitchInDegrees = 30.0f;
    to.fog.end = 50.0f;

    // Each value lies midway: pitch 10 + 0.5 * (30 - 10) = 20, shadow green 0.5 * 0.5 = 0.25, fog
    // end 100 - 0.5 * 50 = 75. All are exact in a float, so EXPECT_EQ will do.
    const TerrainLightDef halfway = TerrainLightDef::Lerp(from, to, 0.5f);
    EXPECT_EQ(-1, halfway.uid);
    EXPECT_TRUE(halfway.name.IsEmpty());
    EXPECT_EQ(20.0f, halfway.defaultPitchInDegrees);
    EXPECT_EQ(0.25f, halfway.shadowColor.g);
    EXPECT_EQ(75.0f, halfway.fog.end);

    struct Case
    {
        float t;
        // A reference, so from and to must outlive the table.
        const TerrainLightDef& expected;
    };
    // A factor outside 0 to 1 gives the nearer end: -2 acts as 0 and 1.5 as 1.
    const Case ends[] = {{0.0f, from}, {-2.0f, from}, {1.0f, to}, {1.5f, to}};
    for (const Case& c : ends)
    {
        SCOPED_TRACE(c.t);
        // Copied because the uid and name are reset to what a blend carries; otherwise uid 4 or 5
        // would differ from -1.
        TerrainLightDef expected = c.expected;
        expected.uid = -1;
        expected.name.Clear();
        // The match is on float bits, so a blend that came out merely close to an end would fail.
        EXPECT_TRUE(WriteTheSame(expected, TerrainLightDef::Lerp(from, to, c.t)));
    }
}

TEST(TerrainLibraryItemsTest, AMetaArchiveListsTheTexturesARecordNeeds)
{
    // Texture names are reduced by the file system.
    ScopedDataFolder data;
    TerrainMaterialDef material;
    material.colorTextureFileName = "Terrain/Heather_Color.dds";
    material.normalTextureFileName = "Terrain/Heather_Normal.dds";
    const std::string materialMeta = RoundTrip::WriteMeta(material);
    // The id is the name without folder and extension: Terrain/Heather_Color.dds gives
    // Heather_Color. The whole meta text is printed when the search fails.
    EXPECT_NE(std::string::npos, materialMeta.find("TextureId,Heather_Color")) << materialMeta;
    EXPECT_NE(std::string::npos, materialMeta.find("TextureId,Heather_Normal")) << materialMeta;

    TerrainDecalDef decal;
    decal.diffuseTextureName = "Decals/Path_Diffuse.dds";
    decal.dataTextureName = "Decals/Path_Data.dds";
    const std::string decalMeta = RoundTrip::WriteMeta(decal);
    EXPECT_NE(std::string::npos, decalMeta.find("TextureId,Path_Diffuse")) << decalMeta;
    EXPECT_NE(std::string::npos, decalMeta.find("TextureId,Path_Data")) << decalMeta;
    // A plain archive carries the names only.
    EXPECT_EQ(std::string::npos, RoundTrip::Write(RoundTrip::Form::Text, decal).find("TextureId"));
}
