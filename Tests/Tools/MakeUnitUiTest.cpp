// The unit interface generator rewrites every unit's "ui" block and the units' texts in place: run
// on a copy of the shipped units and string tables it leaves each of them as committed, byte for
// byte, so a unit added to the data without the generator's values shows here.
#include "Support/ReadWholeFile.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

TEST(MakeUnitUiTest, TheGeneratorRewritesTheUnitsAndTheirTextsAsCommitted)
{
    const ScopedTempFolder copy;
    const std::filesystem::path data(TestPaths::DataDir());
    const std::filesystem::path folder(copy.Path());
    std::vector<std::string> files = {"Entity/Units.entity"};
    for (const auto& entry : std::filesystem::directory_iterator(data / "String"))
        if (entry.path().extension() == ".string")
            files.push_back("String/" + entry.path().filename().string());
    for (const std::string& file : files)
    {
        std::filesystem::create_directories((folder / file).parent_path());
        std::filesystem::copy_file(data / file, folder / file);
    }

    const std::string command = "python3 '" + std::string(TestPaths::SourceDir()) + "/Tools/make-unit-ui.py' '" +
                                copy.Path() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const std::string& file : files)
    {
        const std::string committed = ReadWholeFile((data / file).string());
        EXPECT_FALSE(committed.empty()) << file;
        EXPECT_TRUE(ReadWholeFile((folder / file).string()) == committed) << file << " differs";
    }
}
