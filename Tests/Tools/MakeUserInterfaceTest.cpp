// The user-interface generator writes the shipped "userInterface" section and the brushes, brush
// animations and textures it names: run over a copy of the data, it leaves every file as committed,
// byte for byte, so the committed files are what the generator makes; the fuzz corpus holds the
// section as shipped.
#include "Support/ReadWholeFile.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(MakeUserInterfaceTest, TheGeneratorWritesTheSectionAndWhatItNamesAsCommitted)
{
    const ScopedTempFolder output;
    const std::filesystem::path data = TestPaths::DataDir();
    // What the generator reads and writes.
    for (const char* folder : {"WorldConst", "Brush", "BrushAnimation", "Texture", "String", "Font", "Sound", "Effect"})
        std::filesystem::copy(data / folder, std::filesystem::path(output.Path()) / folder,
                              std::filesystem::copy_options::recursive);
    const std::string command = "python3 '" + std::string(TestPaths::SourceDir()) + "/Tools/make-user-interface.py' '" +
                                output.Path() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int32_t fileCount = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(output.Path())))
    {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), output.Path());
        EXPECT_TRUE(std::filesystem::exists(data / relative)) << relative << " is not committed";
        EXPECT_TRUE(ReadWholeFile(entry.path().string()) == ReadWholeFile((data / relative).string()))
            << relative << " differs";
        ++fileCount;
    }
    EXPECT_GT(fileCount, 0);
    // The fuzz corpus keeps the section behind the byte that picks it among the world constants.
    const std::string corpus =
        ReadWholeFile(std::string(TestPaths::SourceDir()) + "/Tests/Fuzz/Corpus/WorldConstants/shipped-userInterface");
    EXPECT_TRUE(corpus ==
                std::string(1, '\x07') + ReadWholeFile((data / "WorldConst/userInterface.worldConst").string()));
}
