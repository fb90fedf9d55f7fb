// The analysis report on a known set of pools, counters, textures and mesh resources: its nine
// sections in order, pools by allocated size, one group line per run of counters of a group, the
// mesh tables by vertex content and size, the size text, and nothing at all while the setting is off.
#include "Game/Core/GameAnalyze.h"

#include "Core/Debug/Counters.h"
#include "Core/Debug/IntCounter.h"
#include "Core/File/File.h"
#include "Core/Type/Pool.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedPlatformSystems.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The paths of the entries whose names begin with "Analyze-", in whatever order the directory
// gives them. A folder that does not exist yet counts as holding none, which is what the test with
// the setting off may meet.
std::vector<fs::path> AnalyzeFilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (!fs::exists(folder))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        // rfind with position 0 can match at the start alone, so this is a prefix test.
        if (entry.path().filename().string().rfind("Analyze-", 0) == 0)
            files.push_back(entry.path());
    }
    return files;
}

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps the line breaks and the byte-order mark as they stand in the file. A file
    // that cannot be opened reads as empty text.
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    // Text files begin with the byte-order mark of UTF-8.
    const std::string bytes = text.str();
    return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
}

size_t Find(const std::string& text, const std::string& part)
{
    return text.find(part);
}

// Puts a small known set of pools and counters in place of the program's own state, so that the
// report's rows can be predicted. The counters list is swapped through the global g_counters and
// put back in the destructor.
class GameAnalyzeTest : public ::testing::Test
{
protected:
    GameAnalyzeTest()
        : previousCounters(g_counters)
    {
        g_counters = &counters;
        // 4 blocks of 16 bytes make 64 bytes and 100 blocks of 64 make 6400. The smaller pool is
        // set up first, so a report in order of setup would not pass the sorting test.
        smallPool.Setup(16, 4);
        largePool.Setup(64, 100);
        // One of the four blocks stays in use during the test, which gives the 25% in the pool's
        // row.
        memory = smallPool.Allocate(16);
        // The order matters: Frame, Frame, Net, Frame. The last one returns to an earlier group
        // and so must open a new run.
        for (IntCounter* counter : {&frameA, &frameB, &netA, &frameC})
            counters.AddCounter(counter);
        frameA.SetValue(7);
        // frameA is the one counter that gets a value and an update; the others keep their unset
        // extremes, which the report has to show as 0.
        frameA.Update(0.1f);
    }

    ~GameAnalyzeTest() override
    {
        // The counters leave the list while it still exists and before the global is restored;
        // likewise the block goes back to its pool before that pool is torn down.
        for (IntCounter* counter : {&frameA, &frameB, &netA, &frameC})
            counters.RemoveCounter(counter);
        g_counters = previousCounters;
        smallPool.Release(memory);
        smallPool.Teardown();
        largePool.Teardown();
    }

    // Turns the setting on, writes the report and returns its text. It expects exactly one report
    // in the folder, so a test should call it once. Without a file it returns empty text, and the
    // caller's own checks then fail.
    std::string WriteEnabledReport()
    {
        analyze.isEnabled.SetValue(true);
        analyze.WriteReport();
        const std::vector<fs::path> files = AnalyzeFilesIn(platform.UserFolder("Diagnostics"));
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? std::string() : ReadText(files.front());
    }

    ScopedPlatformSystems platform;
    OutputCapture capture;
    FakeTextureSystem textures;
    Counters counters;
    // Initialized in the constructor's initializer list, before the body overwrites g_counters.
    Counters* previousCounters;
    Pool smallPool{"Analyze-Small", false};
    Pool largePool{"Analyze-Large", false};
    void* memory = nullptr;
    IntCounter frameA{"Frame", "Alpha", Counter::kDisplayInteger, 10.0f};
    IntCounter frameB{"Frame", "Beta", Counter::kDisplayInteger, 10.0f};
    IntCounter netA{"Net", "Gamma", Counter::kDisplayInteger, 10.0f};
    IntCounter frameC{"Frame", "Delta", Counter::kDisplayInteger, 10.0f};
    GameAnalyze analyze;
};

TEST_F(GameAnalyzeTest, OffByDefaultItWritesAndLogsNothing)
{
    EXPECT_FALSE(analyze.isEnabled.GetValue());
    // The setup marks are called too, since they must stay as silent as the report while the
    // setting is off.
    analyze.MarkSetupStart();
    analyze.MarkSetupEnd();
    analyze.WriteReport();
    EXPECT_TRUE(AnalyzeFilesIn(platform.UserFolder("Diagnostics")).empty());
    EXPECT_TRUE(capture.Prints().empty());
}

TEST_F(GameAnalyzeTest, TheSizeTextShowsMegabytesThenBytes)
{
    // The byte count is padded to five places, so 0 gets four spaces in front.
    EXPECT_STREQ(GameAnalyze::SizeText(0).GetBuffer(), "0.0  [    0]");
    // 1572864 / 1048576 = 1.5. The seven digits exceed the padding and are written in full.
    EXPECT_STREQ(GameAnalyze::SizeText(1572864).GetBuffer(), "1.5  [1572864]");
    // 12345 bytes are about 0.01 megabytes, which rounds to 0.0; the bytes in brackets still tell
    // such sizes apart.
    EXPECT_STREQ(GameAnalyze::SizeText(12345).GetBuffer(), "0.0  [12345]");
}

TEST_F(GameAnalyzeTest, TheReportHoldsItsNineSectionsInOrder)
{
    Texture* dynamic = textures.CreateDynamicTexture(8, 4);
    ASSERT_NE(dynamic, nullptr);
    dynamic->CreateResourceNow();
    const std::string text = WriteEnabledReport();
    // Released as soon as the report is written, ahead of the ASSERT checks that could leave the
    // test early.
    textures.ReleaseTexture(dynamic);

    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind("Print Log File: ", 0), 0u);
    const std::vector<std::string> inOrder = {
        "Time\n----\n\n\n\n",
        "Memory\n------\n\nAlloced during Initial Setup : 0.0  [    0]\nAlloced during World Setup   : 0.0  [    "
        "0]\n\n",
        "Sizeof\n------\n\nEntity Defs...\n\n",
        "Entities...\n\n",
        "WorldActionAtomics...\n\n",
        "WorldActionEntityOperatorAtomics...\n\n",
        "WorldActionPointOperatorAtomics...\n\n",
        "Pools ",
        "Counters ",
        "Textures-All ",
        "Textures-Debug ",
        "Textures-Font ",
        "Meshes(OnlyVertexCount) ",
        "Meshes(ThinVertices) ",
        "Meshes(FullVertices) ",
        "Sounds: CurrentMemory:0 MaxMemory:0\n",
    };
    // Each search starts behind the previous match, so a section that is present but out of order
    // is reported as missing.
    size_t at = 0;
    for (const std::string& part : inOrder)
    {
        const size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found + part.size();
    }
    // The last line's rule is as long as the line with its break, and ends the file.
    EXPECT_EQ(text.substr(at), std::string(inOrder.back().size(), '-') + "\n");
    const std::vector<std::string> lines = capture.PrintedLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().rfind("Writing Analyze Results: ", 0), 0u);
    EXPECT_NE(lines.front().find("/Diagnostics/Analyze-"), std::string::npos);
    EXPECT_EQ(lines.front().substr(lines.front().size() - 4), ".txt");

    // Every entity and action type has its row; a player definition takes space.
    EXPECT_NE(Find(text, "\nPlayer               "), std::string::npos);
    EXPECT_NE(Find(text, "\nMission              "), std::string::npos);
    EXPECT_NE(Find(text, "\nUsePointOperatorsAtPointsInRadiusOfEntity "), std::string::npos);
    EXPECT_NE(Find(text, "\nSetPriorityAutoAttackTarget "), std::string::npos);
    EXPECT_NE(Find(text, "\nTeleportEntity "), std::string::npos);

    // The dynamic texture appears under "All" with its kind, size, format and mip levels.
    const size_t all = Find(text, "Textures-All ");
    // Starting from the "Textures-All" heading keeps an earlier part of the report from supplying
    // the row.
    const size_t row = text.find("<Dynamic> ", all);
    ASSERT_NE(row, std::string::npos);
    const std::string rowLine = text.substr(row, text.find('\n', row) - row);
    EXPECT_NE(rowLine.find("8 x 4"), std::string::npos) << rowLine;
    EXPECT_NE(rowLine.find("A8R8G8B8   [32]"), std::string::npos) << rowLine;
}

TEST_F(GameAnalyzeTest, PoolsComeLargestFirstWithTheirFigures)
{
    const std::string text = WriteEnabledReport();
    const size_t large = Find(text, "\nAnalyze-Large ");
    const size_t small = Find(text, "\nAnalyze-Small ");
    ASSERT_NE(large, std::string::npos);
    ASSERT_NE(small, std::string::npos);
    EXPECT_LT(large, small);
    // Skips the break that Find matched and stops before the next one, leaving the row alone for
    // an exact comparison.
    const std::string smallLine = text.substr(small + 1, text.find('\n', small + 1) - small - 1);
    char expected[512];
    // The columns hold the allocated size (16 x 4 = 64 bytes), the block size, the block count,
    // the blocks in use and their share, 1 of 4 = 25%.
    std::snprintf(expected, sizeof(expected), "%-60s %-20s %-20s %-20s %-20s %-4s", "Analyze-Small", "0.0  [   64]",
                  "16", "4", "1", "25%");
    EXPECT_EQ(smallLine, expected);
    EXPECT_NE(Find(text, "\n\nTotal Pool Size = "), std::string::npos);
}

TEST_F(GameAnalyzeTest, EachRunOfAGroupGetsItsGroupLineAndUnsetExtremesShowZero)
{
    const std::string text = WriteEnabledReport();
    const size_t counters = Find(text, "Counters ");
    const size_t end = text.find("Textures-All", counters);
    // Cut off at the texture heading, so that the searches below cannot match text of another
    // section.
    const std::string section = text.substr(counters, end - counters);
    char frameLine[128];
    // A group line is the padded name alone between two breaks.
    std::snprintf(frameLine, sizeof(frameLine), "\n%-60s\n", "Frame");
    char netLine[128];
    std::snprintf(netLine, sizeof(netLine), "\n%-60s\n", "Net");
    const size_t firstFrame = section.find(frameLine);
    ASSERT_NE(firstFrame, std::string::npos);
    const size_t net = section.find(netLine, firstFrame);
    ASSERT_NE(net, std::string::npos);
    // Frame again after Net: a second group line; Alpha and Beta shared the first.
    const size_t secondFrame = section.find(frameLine, net);
    ASSERT_NE(secondFrame, std::string::npos);
    // The next Frame line after the first is the one after Net, so Beta, in the same run as Alpha,
    // did not get a line of its own.
    EXPECT_EQ(section.find(frameLine, firstFrame + 1), secondFrame);
    const size_t delta = section.find("   Delta");
    ASSERT_NE(delta, std::string::npos);
    EXPECT_GT(delta, secondFrame);

    char alpha[128];
    // Counter names are indented by three spaces under their group. The one update with 7 makes
    // both columns 7.
    std::snprintf(alpha, sizeof(alpha), "%-60s %-20s %-20s\n", "   Alpha", "7", "7");
    EXPECT_NE(section.find(alpha), std::string::npos);
    char beta[128];
    std::snprintf(beta, sizeof(beta), "%-60s %-20s %-20s\n", "   Beta", "0", "0");
    EXPECT_NE(section.find(beta), std::string::npos);
}

// A mesh file of vertexCount vertices (one triangle over the first three).
MeshDef MeshOfVertices(int32_t vertexCount)
{
    // Needs a vertexCount of at least 3, because the triangle refers to vertices 1 and 2. The y
    // values alternate between 0 and 1, so the first three points (0,0), (1,1) and (2,0) are not
    // on one line and the triangle has an area.
    MeshDef mesh;
    mesh.materials.PushBack();
    for (int32_t i = 0; i < vertexCount; ++i)
        mesh.vertices.PushBack().p = Vector3(float(i), float(i % 2), 0.0f);
    mesh.vertexCount = vertexCount;
    MeshTriangle& triangle = mesh.triangles.PushBack();
    triangle.v1 = 1;
    triangle.v2 = 2;
    return mesh;
}

std::string MeshRow(const char* name, const char* size, int32_t vertices, const char* textureMemory)
{
    char row[512];
    std::snprintf(row, sizeof(row), "%-60s %-20s %-20d %-20s\n", name, size, vertices, textureMemory);
    return row;
}

// The text of the mesh table of the content: from its heading to the end of its total's line.
std::string MeshTable(const std::string& text, const char* content)
{
    // If the heading is absent, start is npos and the search for the total finds nothing either;
    // the result is then empty text, which fails the caller's comparison.
    const size_t start = Find(text, std::string("Meshes(") + content + ")");
    const size_t total = text.find("Total Mesh Size", start);
    if (start == std::string::npos || total == std::string::npos)
        return std::string();
    return text.substr(start, text.find('\n', total) + 1 - start);
}

TEST_F(GameAnalyzeTest, EachVertexContentListsItsMeshResourcesLargestFirst)
{
    ScopedMeshSystems meshes;
    // The vertex counts go into real mesh files, since the report's vertex column comes from what
    // is loaded.
    for (const auto& [name, vertexCount] : {std::pair("Rock", 3), std::pair("Tower", 40), std::pair("Hero", 12)})
    {
        MeshDef def = MeshOfVertices(vertexCount);
        meshes.WriteMesh(name, def);
    }
    const auto load = [&](const char* name, MeshResourceVertexContent content, int64_t bytes, float textures) {
        MeshResource* resource = meshes.resources.FindOrLoadMeshResource(
            content, MakeTextureQualityGroup(0), name, "GameAnalyzeTest", kMeshQualityKindNone, false);
        // Sets the sizes by hand, so the expected megabytes do not depend on how much memory a
        // mesh of 3 or 40 vertices takes.
        RecordingMeshResourceSystem::Recording(resource)->sizeInBytes = bytes;
        RecordingMeshResourceSystem::Recording(resource)->textureMegabytes = textures;
    };
    // Listed in the order of loading, smallest first: the report sorts them.
    load("Rock", MeshResourceVertexContent::ThinVertices, 524288, 0.3f);
    load("Tower", MeshResourceVertexContent::ThinVertices, 3145728, 2.0f);
    load("Hero", MeshResourceVertexContent::FullVertices, 1048576, 1.5f);
    const std::string text = WriteEnabledReport();

    char heading[256];
    std::snprintf(heading, sizeof(heading), "%-60s %-20s %-20s %-20s\n", "Meshes(ThinVertices)", "Size", "Vertices",
                  "Texture Memory");
    const std::string thin = MeshTable(text, "ThinVertices");
    // The rule counts the heading's break as well: 123 characters and the break make 124 dashes.
    // The total is 3145728 + 524288 = 3670016 bytes, or 3.5 megabytes.
    const std::string expectedThin = std::string(heading) + std::string(std::strlen(heading), '-') + "\n" +
                                     MeshRow("Tower", "3.0", 40, "2.0") + MeshRow("Rock", "0.5", 3, "0.3") +
                                     "\n\nTotal Mesh Size = 3.500000 Mb\n";
    EXPECT_EQ(thin, expectedThin);
    const std::string full = MeshTable(text, "FullVertices");
    EXPECT_NE(full.find(MeshRow("Hero", "1.0", 12, "1.5")), std::string::npos) << full;
    EXPECT_NE(full.find("\n\nTotal Mesh Size = 1.000000 Mb\n"), std::string::npos) << full;
    // Nothing was loaded with this content, yet its table is still written, with a total of zero.
    const std::string none = MeshTable(text, "OnlyVertexCount");
    EXPECT_EQ(none.find("Rock"), std::string::npos) << "each content lists only its own resources";
    EXPECT_NE(none.find("\n\nTotal Mesh Size = 0.000000 Mb\n"), std::string::npos) << none;
}

TEST_F(GameAnalyzeTest, AVertexContentOutsideTheThreeIsReportedAndWritesNoTable)
{
    const std::string path = platform.Folder().Path() + "/table.txt";
    File* file = g_fileSystem->OpenFile(path.c_str(), FileAccess::Write, FileTranslation::Text);
    ASSERT_NE(file, nullptr);
    // The count is the first value past the valid contents. The table is called directly, since a
    // normal report would not pass such a value.
    analyze.WriteMeshTable(*file, static_cast<MeshResourceVertexContent>(kMeshResourceVertexContentCount));
    // Closed before ReadText opens the same path, so that everything written is in the file.
    g_fileSystem->CloseFile(file);
    ASSERT_EQ(capture.Asserts().size(), 1u);
    EXPECT_EQ(capture.Asserts().front(), "false");
    EXPECT_EQ(ReadText(path).find("Meshes("), std::string::npos);
}
} // namespace
