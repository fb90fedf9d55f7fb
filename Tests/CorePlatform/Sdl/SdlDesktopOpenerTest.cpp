/*
 * Checks how paths become file addresses, which texts count as web addresses, and how an existing
 * path is opened. The first two are plain tables of input and expected result. The last uses a
 * fake opener that records what it was started with, so both a launch and its absence can be
 * checked.
 */
#include "CorePlatform/Sdl/SdlDesktopOpener.h"

#include "Support/FakeDesktopOpener.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Letters, digits, '-', '_', '.', '~' and the slash stay as they are; other bytes become '%' and
// two upper-case hex digits. Encoding works on bytes, not characters: an accented e in UTF-8 is C3
// A9 and gives "%C3%A9".
TEST(SdlDesktopOpenerTest, FileAddressesEncodeEveryByteButThePlainOnes)
{
    const struct
    {
        const char* path;
        const char* address;
    } cases[] = {
        {"/home/a/Notes-1_2.txt~", "file:///home/a/Notes-1_2.txt~"},
        {"/tmp/two words/100%", "file:///tmp/two%20words/100%25"},
        {"/tmp/a?b#c&d;e", "file:///tmp/a%3Fb%23c%26d%3Be"},
        {"/tmp/line\nbreak", "file:///tmp/line%0Abreak"},
        {"/tmp/\xC3\xA9t\xC3\xA9", "file:///tmp/%C3%A9t%C3%A9"},
    };
    for (const auto& item : cases)
        EXPECT_EQ(SdlDesktopOpener::MakeFileAddress(item.path), item.address) << item.path;
}

// The scheme is compared without regard to case, must stand at the very start and be followed by
// "://" and at least one more character.
TEST(SdlDesktopOpenerTest, OnlyHttpAndHttpsAddressesAreWebAddresses)
{
    const struct
    {
        const char* text;
        bool isWebAddress;
    } cases[] = {
        {"http://example.invalid", true},
        {"HTTPS://example.invalid/a?b", true},
        {"http://", false},
        {"https:example.invalid", false},
        {"file:///etc", false},
        {"/usr/bin/env", false},
        {"", false},
        {"ftp://example.invalid", false},
        {"xhttp://example.invalid", false},
    };
    for (const auto& item : cases)
        EXPECT_EQ(SdlDesktopOpener::IsWebAddress(item.text), item.isWebAddress) << item.text;
}

TEST(SdlDesktopOpenerTest, AnExistingPathIsOpenedAsTheFileAddressOfItsRealPath)
{
    OutputCapture capture;
    FakeDesktopOpener opener;
    ScopedTempFolder folder;
    std::filesystem::create_directory(folder / "my docs");
    std::ofstream(folder / "my docs/read me.txt") << "text";
    std::filesystem::create_symlink(folder / "my docs", folder / "link");
    // The expected path is made canonical too, as the temporary folder may itself lie behind a
    // link.
    const std::string real = std::filesystem::canonical(folder / "my docs").string();

    // The way through "link/.." and back checks that links and dots are resolved before the
    // address is made.
    EXPECT_TRUE(SdlDesktopOpener::OpenExistingPath((folder / "link/../link/read me.txt").c_str()));
    EXPECT_EQ(opener.WaitForArguments(), SdlDesktopOpener::MakeFileAddress(real + "/read me.txt") + "|");
    EXPECT_TRUE(capture.IsClean());

    // Clears the record of the launch above, so that HasRun at the end speaks only of the failed
    // attempts.
    opener.Forget();
    const std::string missing = folder / "missing.txt";
    EXPECT_FALSE(SdlDesktopOpener::OpenExistingPath(missing.c_str()));
    EXPECT_FALSE(SdlDesktopOpener::OpenExistingPath(""));
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Failed to open " + missing + ": no such file or folder.",
                                                          "Failed to open : no such file or folder."}));
    EXPECT_FALSE(opener.HasRun());
}
