/*
 * Checks that ReadTextFile appends a file's lines to a string, whatever their line ends, and
 * closes each with a single line feed.
 */
#include "Core/File/ReadTextFile.h"

#include "Core/String/DynamicString.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(ReadTextFileTest, AppendsEveryLineWithALineFeed)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedTempFolder folder;
    PosixFileSystem fileSystem;
    const std::string path = folder / "log.txt";
    const std::string longLine(1500, 'x');
    {
        // Binary mode keeps the mix of line ends, and the block closes the file before it is
        // opened for reading.
        std::ofstream stream(path, std::ios::binary);
        stream << "first\r\nsecond\n" << longLine << "\r\nlast";
    }
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Text);
    ASSERT_NE(nullptr, file);
    DynamicString text;
    // Text already in the string must survive, as the function appends.
    text.Append("before\n");
    ReadTextFile(*file, text);
    fileSystem.CloseFile(file);
    // The long line comes in a piece of 1023 characters and the rest.
    EXPECT_EQ("before\nfirst\nsecond\n" + std::string(1023, 'x') + "\n" + std::string(477, 'x') + "\nlast\n",
              std::string(text.GetBuffer()));
    EXPECT_TRUE(capture.IsClean());
}
