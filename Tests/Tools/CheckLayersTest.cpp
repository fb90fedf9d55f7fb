// The layer check passes on the tree as it stands and fails, naming the file, on a copy of the tree
// with one violation of each of its rules planted in it.
#include "Support/ChildProcess.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// A copy of the folders the check reads and of the check itself, so violations can be planted.
class CheckLayersTest : public testing::Test
{
protected:
    // Each test gets a fresh fixture, so each planted violation meets an otherwise unchanged copy
    // and none is left over for the next test.
    void SetUp() override
    {
        // A failure here leaves SetUp at once, and googletest then skips the test body, so nothing
        // runs against a missing folder.
        ASSERT_TRUE(copy.IsValid());
        const std::filesystem::path source(TestPaths::SourceDir());
        // Makes the tree folder along with Tools inside it. Both must exist first: the recursive
        // copy below creates a folder but not its missing parents, and copy_file creates no
        // folders.
        std::filesystem::create_directories(tree / "Tools");
        for (const char* folder : {"Core", "CorePlatform", "Game"})
            std::filesystem::copy(source / folder, tree / folder, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(source / "Tools/check-layers.sh", tree / "Tools/check-layers.sh");
    }

    // The check's exit code on the copy; its output in output.
    int Check(std::string& output)
    {
        ChildProcess check;
        // A check that cannot be started gives -1 and leaves the output untouched; neither test
        // takes -1 for an answer, as one expects 0 and the other 1.
        if (!check.Start("/bin/bash", {(tree / "Tools/check-layers.sh").string(), tree.string()}, {}, tree.string()))
            return -1;
        const int code = check.Wait(std::chrono::seconds(120));
        output = check.Output();
        return code;
    }

    // Append mode creates a file that is not there yet, so an entry can also plant a new source
    // file. Its folder must already be in the copy, since the stream makes none.
    void Append(const std::string& file, const std::string& text)
    {
        std::ofstream out(tree / file, std::ios::app);
        // The leading line break keeps the text on a line of its own even when the file does not
        // end in one.
        out << "\n" << text << "\n";
    }

    // Must stay declared before the tree, whose initializer reads its path; members are
    // initialized in the order of their declaration.
    ScopedTempFolder copy;
    const std::filesystem::path tree = std::filesystem::path(copy.Path()) / "tree";
};

struct PlantedViolation
{
    // Also the source of the test's name, so two rules must still differ once everything but
    // letters and digits is dropped.
    const char* rule;
    // The file changed or made, relative to the tree; the check's output names it.
    const char* file;
    // Appended to the file; nothing for a file that is removed instead.
    const char* text;
};

const PlantedViolation kViolations[] = {
    {"Core includes a platform header", "Core/Math/Vector3.h", "#include <SDL2/SDL.h>"},
    {"Game includes a POSIX-only header", "Game/Window/Hud/HudEnums.h", "#include <unistd.h>"},
    {"a Core interface names an SDL type", "Core/Input/InputSystem.h", "void Take(const SDL_KeyboardEvent& event);"},
    {"Core includes the game", "Core/Render/Color.h", "#include \"Game/Terrain/TerrainSurface.h\""},
    {"the platform includes the game", "CorePlatform/Sdl/SdlInputSystem.cpp", "#include \"Game/World/World.h\""},
    {"the simulation includes the online service's records", "Game/World/World.h", "#include \"Game/Qor/QorClient.h\""},
    {"the simulation includes Steam", "Game/Entity/Entity.h", "#include \"Game/Steam/Steam.h\""},
    {"the records between the simulation and the service include the service", "Game/ServiceRecords/HeroKit.h",
     "#include \"Game/Qor/QorClient.h\""},
    {"the simulation includes the view's implementation", "Game/Command/Command.h",
     "#include \"Game/Render/MainView.h\""},
    {"a new simulation source includes the concrete client", "Game/AI/BotSenses.cpp",
     "#include \"Game/WorldClient/WorldClient.h\""},
    {"the simulation includes the concrete host", "Game/World/Lobby/Lobby.cpp",
     "#include \"Game/WorldServer/WorldServer.h\""},
    {"the simulation reads the game's settings", "Game/Entity/Unit/UnitFloatingText.cpp",
     "#include \"Game/Core/GameSettings.h\""},
    {"the simulation includes a folder of Game the check has never heard of", "Game/World/WorldConst.h",
     "#include \"Game/Hologram/HologramView.h\""},
    {"an admitted interface gains a source file of its own", "Game/Render/UserInterfaceOrderBillboards.cpp",
     "#include \"Game/Render/UserInterfaceOrderBillboards.h\""},
    {"an admitted record includes the view's implementation", "Game/Render/UserInterfaceBillboardDef.h",
     "#include \"Game/Render/MainView.h\""},
    {"an admitted interface includes the client", "Game/Render/UserInterfaceAbilityDecals.h",
     "#include \"Game/WorldClient/WorldClient.h\""},
    {"an admitted host role includes the host", "Game/WorldServer/WorldServerRoles.h",
     "#include \"Game/WorldServer/WorldServer.h\""},
    {"an admitted header is gone", "Game/Render/MainViewFloatingTextEnums.h", nullptr},
};
} // namespace

// The baseline for the planted cases: an exit code of 1 there points to the violation only while
// the unchanged copy gives 0.
TEST_F(CheckLayersTest, TheTreeAsItStandsPasses)
{
    std::string output;
    EXPECT_EQ(Check(output), 0) << output;
}

class CheckLayersViolationTest : public CheckLayersTest, public testing::WithParamInterface<PlantedViolation>
{
};

TEST_P(CheckLayersViolationTest, APlantedViolationFailsTheCheckNamingItsFile)
{
    const PlantedViolation& violation = GetParam();
    // Removing a file that is not there returns false and fails the test, so an entry whose header
    // was renamed or deleted in the source does not go unnoticed.
    if (violation.text != nullptr)
        Append(violation.file, violation.text);
    else
        ASSERT_TRUE(std::filesystem::remove(tree / violation.file));

    std::string output;
    // Exactly 1 is asked for, so a check that did not start or ended with another code does not
    // count as having found the violation.
    EXPECT_EQ(Check(output), 1) << output;
    EXPECT_NE(output.find(violation.file), std::string::npos) << output;
}

// Googletest takes only letters, digits and underscores in these names, so each rule is joined
// into capitalized words: "Game includes a POSIX-only header" becomes
// "GameIncludesAPOSIXOnlyHeader".
INSTANTIATE_TEST_SUITE_P(EachRule, CheckLayersViolationTest, testing::ValuesIn(kViolations),
                         [](const testing::TestParamInfo<PlantedViolation>& info) {
                             std::string name;
                             bool upper = true;
                             for (const char* c = info.param.rule; *c != '\0'; ++c)
                             {
                                 // The cast matters because isalnum and toupper are undefined for
                                 // negative values, which a plain char can hold.
                                 if (std::isalnum(static_cast<unsigned char>(*c)) == 0)
                                 {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                                 upper = false;
                             }
                             return name;
                         });
