// The meta-data dump on small folders of its own: the counts and the "String" files of an empty
// folder, the deletion of an earlier dump directly inside the output folder and nowhere else, the
// extensions compared in lower case, the skipped and the unknown ones, and ids from data refused
// where they would name a file outside the output folder.
#include "Game/Core/GameMetaData.h"

#include "Core/Render/Mesh/MeshDef.h"
#include "Core/String/StringSystem.h"
#include "Support/ChildProcess.h"
#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingMeshResourceSystem.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The stringCount line has to agree with the number of string blocks below it, here 2. Each block
// gives one "String" meta file in every dump of this fixture.
constexpr const char* kEnglishTable = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nstringCount 2\r\n"
                                      "string\r\n\tid \"Menu_Play\"\r\n\tvalue \"Play\"\r\n"
                                      "string\r\n\tid \"Menu_Quit\"\r\n\tvalue \"Quit 100%\"\r\n";

// Read in binary so that "\r\n" survives, because the tests compare the dump's line breaks too. A
// missing file reads as empty text.
std::string ReadFile(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The names directly in the folder, including subfolders and links, without descending into them.
// They are sorted because a directory is listed in no fixed order, and the tests compare whole
// lists.
std::vector<std::string> FileNamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives the dump a data folder with one string table and separate, empty input and output folders.
// A test fills the input, runs Dump and compares the output folder's names and the captured lines.
class GameMetaDataTest : public ::testing::Test
{
protected:
    GameMetaDataTest()
    {
        // Written in the constructor's body, after the string system member is built, so the table
        // can be read no earlier than the calls that follow.
        data.Write("String/en.string", kEnglishTable);
        fs::create_directories(input);
        fs::create_directories(output);
    }

    void WriteInput(const std::string& relativePath, const std::string& bytes = "x") const
    {
        const fs::path path = input / relativePath;
        fs::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // disk before a dump starts.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The output folder comes before the input folder in the call; swapped, the deletion of old
    // meta files would hit the input.
    void Dump() { metaData.Dump("", output.c_str(), input.c_str()); }

    bool Printed(const std::string& line) const
    {
        const std::vector<std::string> lines = capture.PrintedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Members are destroyed in reverse order, so the pool scope, declared first, outlasts
    // everything the other members and the dump create.
    PoolRegistryScope pools;
    OutputCapture capture;
    ScopedDataFolder data;
    ScopedStringSystem strings;
    ScopedTempFolder folder;
    // Built from folder, so both paths must be declared after it.
    fs::path input = fs::path(folder.Path()) / "In";
    fs::path output = fs::path(folder.Path()) / "Out";
    GameMetaData metaData;
};

TEST_F(GameMetaDataTest, AnEmptyFolderCountsNothingAndStillWritesTheEnglishStrings)
{
    Dump();

    EXPECT_TRUE(Printed("Found 0 files in " + input.string() + "."));
    EXPECT_TRUE(Printed("Found 0 files with unknown extensions"));
    // The strings come from the data folder and not from the input, so they are written even when
    // 0 files were found.
    EXPECT_EQ(FileNamesIn(output), (std::vector<std::string>{"String.Menu_Play.meta", "String.Menu_Quit.meta"}));
    const std::string text = ReadFile(output / "String.Menu_Quit.meta");
    EXPECT_NE(text.find("SourceFileName," + data.Path("String/en.string") + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ItemType,String\r\nItemId,Menu_Quit\r\n"), std::string::npos) << text;
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(GameMetaDataTest, ASecondRunDeletesTheOldMetaFilesDirectlyInTheOutputFolderOnly)
{
    WriteInput("Texture/Stone.tga");
    Dump();
    ASSERT_TRUE(fs::exists(output / "Texture.Stone.meta"));
    // With its source gone, the second run cannot write Texture.Stone.meta again; if the file is
    // still there afterwards, it was not deleted.
    fs::remove(input / "Texture/Stone.tga");
    std::ofstream(output / "Notes.txt") << "kept";
    fs::create_directories(output / "Sub");
    std::ofstream(output / "Sub" / "Earlier.meta") << "kept";
    // A link named like a meta file is no file of the dump's, and neither is what it points at.
    const fs::path target = fs::path(folder.Path()) / "Elsewhere.meta";
    std::ofstream(target) << "kept";
    fs::create_symlink(target, output / "Link.meta");
    // Drops the first run's lines, so the message checked below must come from the second.
    capture.Clear();

    Dump();

    // The 3 are Texture.Stone and the two String files of the first run. The link, the text file
    // and the file in the subfolder are not counted.
    EXPECT_TRUE(Printed("Deleting 3 old meta data files from " + output.string() + "."));
    EXPECT_EQ(FileNamesIn(output), (std::vector<std::string>{"Link.meta", "Notes.txt", "String.Menu_Play.meta",
                                                             "String.Menu_Quit.meta", "Sub"}));
    EXPECT_TRUE(fs::exists(output / "Sub" / "Earlier.meta"));
    // Reads the target itself: neither deleting through the link nor writing through it would
    // leave this text.
    EXPECT_EQ(ReadFile(target), "kept");
}

TEST_F(GameMetaDataTest, ExtensionsAreComparedInLowerCaseAndTheUnhandledAreListed)
{
    // Six inputs with three outcomes: the two textures are dumped, the manifest, text and world
    // files are passed over silently, and thing.xyz is counted and listed as unknown.
    WriteInput("Texture/Stone.TGA");
    WriteInput("Texture/Moss.dds");
    WriteInput("Entity/_EntityManifest.entityManifest");
    WriteInput("Docs/readme.txt");
    WriteInput("World/Fen/map.world");
    WriteInput("Misc/thing.xyz");

    Dump();

    EXPECT_TRUE(Printed("Found 6 files in " + input.string() + "."));
    EXPECT_TRUE(Printed("Found 1 files with unknown extensions"));
    EXPECT_TRUE(Printed("! " + (input / "Misc/thing.xyz").string()));
    EXPECT_EQ(FileNamesIn(output), (std::vector<std::string>{"String.Menu_Play.meta", "String.Menu_Quit.meta",
                                                             "Texture.Moss.meta", "Texture.Stone.meta"}));
    const std::string text = ReadFile(output / "Texture.Stone.meta");
    // Lower case serves the comparison alone: the source path keeps ".TGA" as written, and the id
    // is the file name without its extension.
    EXPECT_NE(text.find("SourceFileName," + (input / "Texture/Stone.TGA").string() +
                        "\r\nItemType,Texture\r\n"
                        "ItemId,Stone\r\n"),
              std::string::npos)
        << text;
}

TEST_F(GameMetaDataTest, AMeshFileWritesItsDefinitionAndItsMeshIsDroppedAfterIt)
{
    // Set up before the dump, so that it records the mesh the dump creates and destroys.
    RecordingMeshResourceSystem meshResources;
    MeshDef rock;
    rock.materials.PushBack().diffuseMap = "Rock-c";
    rock.vertexCount = 3;
    for (int32_t i = 0; i < 3; ++i)
        rock.vertices.PushBack().p = Vector3(float(i), float(i % 2), 0.0f);
    MeshTriangle& triangle = rock.triangles.PushBack();
    triangle.v1 = 1;
    triangle.v2 = 2;
    // The upper-case extension must reach the mesh handling too, here with a mesh in its text
    // form.
    WriteInput("Mesh/Rock.MESH", MeshFileBytes::Of(rock, RoundTrip::Form::Text));

    Dump();

    const std::string text = ReadFile(output / "Mesh.Rock.meta");
    EXPECT_NE(text.find("ItemType,Mesh\r\nItemId,Rock\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("TextureId,Rock-c\r\n"), std::string::npos) << text;
    // One created and one destroyed, with none left in the system: the dump does not hold on to a
    // mesh once its file is written.
    EXPECT_EQ(meshResources.createdCount, 1);
    EXPECT_EQ(meshResources.destroyedCount, 1);
    EXPECT_EQ(meshResources.GetResourceCount(MeshResourceVertexContent::OnlyVertexCount), 0);
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(GameMetaDataTest, AnIdThatWouldNameAFileOutsideTheOutputFolderIsRefused)
{
    // Covers a step up, both kinds of slash, the bare parent name and an empty id. Each must give
    // a null file and exactly one error.
    for (const char* id : {"../Escaped", "Sub/Item", "Sub\\Item", "..", ""})
    {
        SCOPED_TRACE(id);
        capture.Clear();
        EXPECT_EQ(metaData.WriteMetaFile(output.c_str(), "Brush/Ui.brush", "Brush", id), nullptr);
        EXPECT_EQ(capture.Errors().size(), 1u);
    }
    EXPECT_TRUE(fs::is_empty(output));
    // "../Escaped" would have landed beside the output folder, so the parent is checked for extra
    // entries as well.
    EXPECT_EQ(FileNamesIn(folder.Path()), (std::vector<std::string>{"In", "Out"}));

    // Removing ".tga" leaves the id "Dots..", which still contains two dots in a row. The refusal
    // reaches ids taken from file names, and the dump goes on to write the strings.
    WriteInput("Texture/Dots...tga");
    Dump();
    EXPECT_FALSE(fs::exists(output / "Texture.Dots...meta"));
    EXPECT_EQ(FileNamesIn(output), (std::vector<std::string>{"String.Menu_Play.meta", "String.Menu_Quit.meta"}));
}
} // namespace

namespace
{
// 240000 ms are four minutes, the most the test waits for the program to dump all the shipped
// data.
constexpr std::chrono::milliseconds kDumpLimit{240000};

// The program itself dumping the shipped data: every system set up as for a game, so each kind of
// file finds its loaded items.
TEST(GameMetaDataProgramTest, TheShippedDataIsDumpedOneFilePerItemWithItsBody)
{
    ScopedTempFolder folder;
    // Made by the dump: a first dump names a folder that does not exist yet.
    const fs::path output = fs::path(folder.Path()) / "MetaData";
    const std::string log = (fs::path(folder.Path()) / "Log.txt").string();
    ChildProcess program;
    // The three paths travel as one argument, joined by semicolons: data folder, output folder,
    // log file. The environment keeps user data inside the temporary folder and lets SDL run
    // without a display.
    ASSERT_TRUE(program.Start(TestPaths::ClientPath(),
                              {"-dumpMetaData", std::string(TestPaths::DataDir()) + ";" + output.string() + ";" + log},
                              {"XDG_DATA_HOME=" + folder.Path() + "/data", "SDL_VIDEODRIVER=offscreen"},
                              folder.Path()));
    // An ASSERT, because the checks below read files that exist just after a successful run; the
    // program's output is shown on failure.
    ASSERT_EQ(program.Wait(kDumpLimit), 0) << program.Output();

    // One file of each kind the program loads. In meta mode an item writes the references it holds
    // (texture, string and definition ids), which is what the indexing tools follow.
    const std::vector<std::string> names = FileNamesIn(output);
    for (const char* prefix : {"Brush.", "EntityDef.", "WorldConst.", "Effect.", "TerrainItem-Material.", "Sound.",
                               "Texture.", "String.", "Mesh."})
    {
        SCOPED_TRACE(prefix);
        EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                [prefix](const std::string& file) { return file.rfind(prefix, 0) == 0; }));
    }
    // Each text must appear as one unbroken piece, so a reference line has to follow directly
    // after the id. The entry for "dirt" ends after "TextureId," and so accepts whichever texture
    // is named there.
    const struct
    {
        const char* file;
        const char* lines;
    } items[] = {
        {"Brush.FrontEnd_Button.meta", "ItemType,Brush\r\nItemId,FrontEnd_Button\r\nTextureId,button_disabled\r\n"},
        {"WorldConst.hero.meta", "ItemType,WorldConst\r\nItemId,hero\r\nBrushId,EntityIcon_HeroRating_AttackPower\r\n"},
        {"Effect.Ember_Rise.meta", "ItemType,Effect\r\nItemId,Ember_Rise\r\nTextureId,ember\r\n"},
        {"TerrainItem-Material.dirt.meta", "ItemType,TerrainItem-Material\r\nItemId,dirt\r\nTextureId,"},
        {"EntityDef.Ability_Ashwarden_Brand.meta", "ItemType,EntityDef\r\nItemId,Ability_Ashwarden_Brand\r\n"},
    };
    for (const auto& item : items)
    {
        SCOPED_TRACE(item.file);
        const std::string text = ReadFile(output / item.file);
        EXPECT_NE(text.find(item.lines), std::string::npos) << text;
    }
    EXPECT_NE(ReadFile(output / "Texture.button_normal.meta").find("ItemId,button_normal\r\n"), std::string::npos);
    const std::string logText = ReadFile(log);
    EXPECT_NE(logText.find("Found "), std::string::npos) << logText;
    EXPECT_NE(logText.find(" files with unknown extensions"), std::string::npos) << logText;
    // The dump can exit with 0 and still have logged a problem, so the log is searched for error
    // and assert lines too.
    EXPECT_EQ(logText.find("): Error - "), std::string::npos) << logText;
    EXPECT_EQ(logText.find("): assert("), std::string::npos) << logText;
}
} // namespace
