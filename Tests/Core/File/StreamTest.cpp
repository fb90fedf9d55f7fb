/*
 * Checks the text helpers of Stream, ReadLine and Print, on memory streams. Each LinesCase gives
 * the raw data and buffer size with the lines, results and reports they should yield, and
 * CheckLines reads the data and compares. The result of ReadLine tells whether a line was well
 * formed, not whether there was more data: at the end it returns true with an empty line.
 */
#include "Core/File/Stream.h"

#include "Core/File/MemoryStream.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct LinesCase
{
    const char* name;
    std::string data;
    int32_t bufferSize;
    std::vector<std::string> lines;
    // Runs parallel to the lines and needs an entry for each of them, since both are read with the
    // same index.
    std::vector<bool> cleanResults;
    std::vector<std::string> errors;
};

// Reads lines.size() lines and checks every line, every result and the reports.
void CheckLines(const LinesCase& c)
{
    SCOPED_TRACE(c.name);
    OutputCapture capture;
    // The case outlives the stream, so its bytes stay valid for all reads.
    MemoryStream stream(c.data.data(), static_cast<uint32_t>(c.data.size()));
    std::vector<char> buffer(static_cast<size_t>(c.bufferSize));
    for (size_t i = 0; i < c.lines.size(); ++i)
    {
        const bool isClean = Stream::ReadLine(stream, buffer.data(), c.bufferSize);
        EXPECT_EQ(c.lines[i], buffer.data()) << "line " << i;
        EXPECT_EQ(c.cleanResults[i], isClean) << "line " << i;
    }
    // Compared after the last read, so number and order of the reports count as well.
    EXPECT_EQ(c.errors, capture.Errors());
}
}

TEST(StreamTest, ReadLineSplitsAtCrLfAndReportsEveryBrokenLineEnd)
{
    // Broken line ends still end the line, with a false result and one report. After a lone
    // carriage return the next byte is swallowed: "ab\rXcd" gives "ab" and "cd" without the X.
    // With a buffer of 4, "abcdefg" arrives as "abc", "def" and "g"; the first two fill the buffer
    // and fail, the last is clean. The long lines of 64, 65 and 129 characters must come back
    // whole.
    const LinesCase cases[] = {
        {"crlf lines", "ab\r\ncd\r\n", 16, {"ab", "cd", ""}, {true, true, true}, {}},
        {"last line without an end", "ab\r\ncd", 16, {"ab", "cd"}, {true, true}, {}},
        {"empty data", "", 16, {""}, {true}, {}},
        {"bare line feed ends the line",
         "ab\ncd\r\n",
         16,
         {"ab", "cd"},
         {false, true},
         {"Bad data in text file. \\n not preceded by \\r. MemoryStream"}},
        {"carriage return before another byte",
         "ab\rXcd\r\n",
         16,
         {"ab", "cd"},
         {false, true},
         {"Bad data in text file. '\\r' not followed by '\\n'. Instead found 'X' : MemoryStream"}},
        {"carriage return at the end",
         "ab\r",
         16,
         {"ab"},
         {false},
         {"Bad data in text file. \\r not followed by \\n. Instead found EOF : MemoryStream"}},
        {"lines as long as a read's run of characters and one past it",
         std::string(64, 'a') + "\r\n" + std::string(65, 'b') + "\r\n" + std::string(129, 'c') + "\r\n",
         256,
         {std::string(64, 'a'), std::string(65, 'b'), std::string(129, 'c'), ""},
         {true, true, true, true},
         {}},
        {"bare line feed after a long line",
         std::string(70, 'd') + "\ne\r\n",
         256,
         {std::string(70, 'd'), "e"},
         {false, true},
         {"Bad data in text file. \\n not preceded by \\r. MemoryStream"}},
        {"overflow splits the physical line",
         "abcdefg\r\n",
         4,
         {"abc", "def", "g"},
         {false, false, true},
         {"Buffer overflow reading text file. 4 chars is not enough to contain a line : MemoryStream",
          "Buffer overflow reading text file. 4 chars is not enough to contain a line : MemoryStream"}},
    };
    for (const LinesCase& c : cases)
        CheckLines(c);
}

TEST(StreamTest, ReadLineHoldsOneCharacterLessThanItsBuffer)
{
    // 2047 characters fit a 2049-character buffer; 2048 overflow it.
    const std::string fits = std::string(2047, 'x') + "\r\n";
    const std::string overflows = std::string(2048, 'x') + "\r\n";
    // The longest clean line is two characters shorter than the buffer.
    CheckLines({"2047", fits, 2049, {std::string(2047, 'x')}, {true}, {}});
    // Here 2048 characters and the closing zero fill the buffer before the line end is seen, so
    // the read counts as an overflow though no character is lost. The next read finds only the
    // line end and returns a clean empty line.
    CheckLines({"2048",
                overflows,
                2049,
                {std::string(2048, 'x'), ""},
                {false, true},
                {"Buffer overflow reading text file. 2049 chars is not enough to contain a line : MemoryStream"}});
}

TEST(StreamTest, PrintWritesTheTextAndCrLf)
{
    MemoryStream stream;
    Stream::Print(stream, "%s=%d", "value", 7);
    // The exact match also shows that no closing zero is written after the line end.
    EXPECT_EQ("value=7\r\n",
              std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize()));
}
