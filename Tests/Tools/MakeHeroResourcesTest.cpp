// The hero resource generator rewrites the heroes' resource lists and its abilities' cost types in
// place: run on a copy of the shipped units and abilities it leaves both as committed, byte for byte,
// so a resource changed in the data by hand, not through the generator, shows here.
#include "Support/ReadWholeFile.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(MakeHeroResourcesTest, TheGeneratorRewritesTheHeroesAndAbilitiesAsCommitted)
{
    const ScopedTempFolder copy;
    const std::filesystem::path data(TestPaths::DataDir());
    const std::filesystem::path folder(copy.Path());
    std::filesystem::create_directories(folder / "Entity");
    for (const char* file : {"Entity/Units.entity", "Entity/Abilities.entity"})
        std::filesystem::copy_file(data / file, folder / file);

    const std::string command = "python3 '" + std::string(TestPaths::SourceDir()) + "/Tools/make-hero-resources.py' '" +
                                copy.Path() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const char* file : {"Entity/Units.entity", "Entity/Abilities.entity"})
    {
        const std::string committed = ReadWholeFile((data / file).string());
        EXPECT_FALSE(committed.empty()) << file;
        EXPECT_TRUE(ReadWholeFile((folder / file).string()) == committed) << file << " differs";
    }
}
