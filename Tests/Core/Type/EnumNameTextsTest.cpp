// Every name table against the texts that data files, settings and logs were written with: the
// count, the name of -1, the answer for a number without a name and each name in value order.
// A change to any of them must be made in the fixture as well, on purpose.
#include "Support/EnumNameTableList.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char* DescribeText(const char* text)
{
    return text == nullptr ? "null" : text[0] == '\0' ? "empty" : text;
}

// One heading line a table, then one line a value: "<number> <name>".
std::vector<std::string> DescribeEveryTable()
{
    std::vector<std::string> lines;
    for (const NamedEnumTable& entry : EveryEnumNameTable())
    {
        const EnumNames& table = entry.table;
        lines.push_back(std::string(entry.enumName) + " count " + std::to_string(table.count) + " invalidName " +
                        DescribeText(table.invalidName) + " unnamedText " + DescribeText(table.unnamedText));
        for (int32_t value = 0; value < table.count; ++value)
        {
            if (IsEnumValueNamed(table, value))
                lines.push_back(std::to_string(value) + " " + table.names[value]);
        }
    }
    return lines;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
}

TEST(EnumNameTextsTest, EveryTableKeepsItsTexts)
{
    const std::vector<std::string> expected =
        ReadLines(std::string(TestPaths::SourceDir()) + "/Tests/Core/Type/Fixtures/EnumNameTexts.txt");
    const std::vector<std::string> actual = DescribeEveryTable();
    ASSERT_FALSE(expected.empty()) << "the fixture could not be read";
    // The first lines that differ say more than two thousand lines side by side.
    int differences = 0;
    for (size_t line = 0; line < expected.size() && line < actual.size() && differences < 10; ++line)
    {
        if (expected[line] != actual[line])
        {
            ADD_FAILURE() << "line " << line + 1 << ": expected \"" << expected[line] << "\", got \"" << actual[line]
                          << "\"";
            ++differences;
        }
    }
    EXPECT_EQ(expected.size(), actual.size());
}
