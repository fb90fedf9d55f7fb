// The terrain generator writes the shipped map's terrain items: run into a folder of its own, it
// writes every one of them again as committed, byte for byte, so the committed files are what the
// generator makes and a change to one shows here until both agree.
#include "Support/FenWorldPackage.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

TEST(MakeTerrainTest, TheGeneratorWritesEveryTerrainItemOfHighmoorAsCommitted)
{
    const ScopedTempFolder output;
    const std::string source = TestPaths::SourceDir();
    const std::string command =
        "python3 '" + source + "/Tools/make-terrain.py' '" + output.Path() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(output.Path())))
        written.insert(entry.path().filename().string());
    const std::set<std::string> expected = {"terrainSurface.terrainSurface",
                                            "terrainHeightGrid.terrainHeightGrid",
                                            "terrainMaterials.terrainMaterials",
                                            "terrainSplat.terrainSplat",
                                            "propTrianglesForPhysics.propTriangles",
                                            "propTrianglesForDecals.propTriangles",
                                            "propTrianglesForUI.propTriangles",
                                            "terrainWater.terrainWater",
                                            "terrainDecals.terrainDecals",
                                            "terrainProps.terrainProps",
                                            "PropBridge.mesh"};
    EXPECT_EQ(written, expected);
    for (const std::string& name : expected)
    {
        // The bridge's mesh is committed with the other meshes.
        const std::string folder = name == "PropBridge.mesh" ? "/Mesh/" : "/World/Highmoor/";
        const std::string committed = ReadWholeFile(std::string(TestPaths::DataDir()) + folder + name);
        EXPECT_FALSE(committed.empty()) << name;
        EXPECT_TRUE(ReadWholeFile(output.Path() + "/" + name) == committed) << name << " differs";
    }
}
