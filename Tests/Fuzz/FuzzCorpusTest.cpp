// Replays every input kept in Tests/Fuzz/Corpus/<target>/ through its fuzz
// entry function, so an input that once found a fault keeps it fixed.
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzTargetList.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

// Failed cases name their target.
void PrintTo(const FuzzTarget& target, std::ostream* out)
{
    *out << target.name;
}

namespace
{
// Name of the corpus file being replayed. It is global because the failure handler is handed only
// a source position and a text.
std::string g_currentInput;

void FailCurrentInput(const char* file, int line, const char* text)
{
    ADD_FAILURE_AT(file, line) << "input " << g_currentInput << ": " << text;
}

std::vector<std::filesystem::path> CorpusFiles(const char* targetName)
{
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder =
        std::filesystem::path(TestPaths::SourceDir()) / "Tests/Fuzz/Corpus" / targetName;
    // With the error code, a missing folder gives an empty range instead of an exception, and the
    // test then reports the missing corpus itself.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the replay order the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzCorpusTest : public testing::TestWithParam<FuzzTarget>
{
protected:
    void SetUp() override { SetFuzzFailureHandler(FailCurrentInput); }
    // Without this the handler would stay set for later tests in the same process.
    void TearDown() override { SetFuzzFailureHandler(nullptr); }
};

TEST_P(FuzzCorpusTest, EveryKeptInputPasses)
{
    const FuzzTarget& target = GetParam();
    const std::vector<std::filesystem::path> files = CorpusFiles(target.name);
    ASSERT_FALSE(files.empty()) << "no corpus for " << target.name;
    for (const std::filesystem::path& path : files)
    {
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file.is_open()) << path;
        // The extra parentheses keep this from being read as a function declaration. An empty file
        // gives size 0 and possibly a null pointer, which the target has to accept.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        g_currentInput = path.filename().string();
        target.function(bytes.data(), bytes.size());
    }
}

// The target's name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest, testing::ValuesIn(kFuzzTargets, kFuzzTargets + kFuzzTargetCount),
                         [](const testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });
}
