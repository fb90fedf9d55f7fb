/*
 * Checks how ExeVersion turns text into four numbers and back, how it passes through an archive,
 * and how a version is taken from a folder path. The helper Text renders a version as a
 * std::string, the form in which the tests compare results. The folder tests also look at the
 * captured prints, whose number shows how far the search through the path got.
 */
#include "Core/Utility/ExeVersion.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string Text(const ExeVersion& version)
{
    return version.ToString().GetBuffer();
}
}

TEST(ExeVersionTest, DefaultIsZeroAndPrintsDotted)
{
    EXPECT_EQ(Text(ExeVersion()), "0.0.0.0");
    ExeVersion version;
    version.majorVersion = 12;
    version.minorVersion = -3;
    version.releaseVersion = 0;
    version.buildVersion = 2147483647;
    EXPECT_EQ(Text(version), "12.-3.0.2147483647");
}

TEST(ExeVersionTest, FromStringTable)
{
    struct Case
    {
        const char* text;
        bool accepted;
        const char* result; // the version afterwards, starting from 9.9.9.9
    };
    // The number of parts is checked before anything is stored, so "1.2.3" changes nothing.
    // "1.2.3." has an empty fourth part: it passes that check, stores three numbers and then
    // fails. A part may have trailing letters or be "-0", but "00" is refused.
    const Case cases[] = {
        {"1.2.3.4", true, "1.2.3.4"},
        {"1.0.3.4", true, "1.0.3.4"},
        {"1.-0.3.4", true, "1.0.3.4"},
        {"1.2a.3.4", true, "1.2.3.4"},
        {" 7.8.9.10", true, "7.8.9.10"},
        {"1.2.3", false, "9.9.9.9"},
        {"1.2.3.4.5", false, "9.9.9.9"},
        {"", false, "9.9.9.9"},
        // A bad part stops the reading; the parts before it keep their new values.
        {"1.x.3.4", false, "1.9.9.9"},
        {"1.2.00.4", false, "1.2.9.9"},
        {"1..3.4", false, "1.9.9.9"},
        {"1.2.3.", false, "1.2.3.9"},
    };
    for (const Case& test : cases)
    {
        ExeVersion version;
        // Starting from nines separates a part that was left alone from one that was set to zero.
        version.majorVersion = version.minorVersion = version.releaseVersion = version.buildVersion = 9;
        EXPECT_EQ(version.FromString(test.text), test.accepted) << test.text;
        EXPECT_EQ(Text(version), test.result) << test.text;
    }
}

TEST(ExeVersionTest, ArchivesFourLabelledInts)
{
    ExeVersion version;
    version.FromString("4.3.2.1");
    RecordingArchive archive;
    version.Write(archive);
    EXPECT_EQ(archive.Labels(),
              (std::vector<std::string>{"majorVersion", "minorVersion", "releaseVersion", "buildVersion"}));

    ExeVersion readBack;
    // Goes back to the start so that the same archive can be read. Being at its end afterwards
    // shows that Read takes as many values as Write stored.
    archive.Rewind();
    readBack.Read(archive);
    EXPECT_EQ(Text(readBack), "4.3.2.1");
    EXPECT_TRUE(archive.IsAtEnd());
}

TEST(ExeVersionTest, VersionFromTheFolderAboveThePlatformFolder)
{
    OutputCapture capture;
    EXPECT_EQ(Text(ParseVersionFromDirectory("/games/kestu/1.0.0.7/bin")), "1.0.0.7");
    EXPECT_EQ(capture.Prints(), (std::vector<std::string>{
                                    "Parsing Version from working directory : '/games/kestu/1.0.0.7/bin'\n",
                                    "Found platform leaf : '/bin'\n",
                                    "Found version leaf : '/1.0.0.7'\n",
                                }));
    EXPECT_TRUE(capture.IsClean());

    // Folders from data use backslashes.
    capture.Clear();
    EXPECT_EQ(Text(ParseVersionFromDirectory("C:\\Game\\1.2.3.4\\bin")), "1.2.3.4");
}

TEST(ExeVersionTest, NoVersionFolder)
{
    OutputCapture capture;
    // Once the platform folder is taken off, nothing remains to search. That makes two prints and
    // no error, since a missing version folder is not a failure.
    EXPECT_EQ(Text(ParseVersionFromDirectory("/bin")), "0.0.0.0");
    EXPECT_EQ(capture.Prints().size(), 2u);
    EXPECT_TRUE(capture.IsClean());

    capture.Clear();
    // Here a folder is found, which adds the third print, but its name is no version. The result
    // is the default, and the error names the folder.
    EXPECT_EQ(Text(ParseVersionFromDirectory("/games/latest/bin")), "0.0.0.0");
    EXPECT_EQ(capture.Prints().size(), 3u);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Failed to parse version from '/latest'"});
}

TEST(ExeVersionTest, WorkingDirectoryIsTheSource)
{
    OutputCapture capture;
    ParseVersionFromWorkingDirectory();
    ASSERT_FALSE(capture.Prints().empty());
    // A result of 0 from rfind at position 0 means the text starts with this prefix. The rest
    // depends on where the tests are run, so neither the version nor the errors are checked.
    EXPECT_EQ(capture.Prints()[0].rfind("Parsing Version from working directory : '/", 0), 0u);
}
