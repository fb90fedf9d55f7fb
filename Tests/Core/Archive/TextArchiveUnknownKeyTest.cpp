// A line whose label the reader does not ask for, at each place a hand edit or
// an obsolete field leaves one in a definition file, must be reported with its
// file, line and label and read as if it were not there: the fields and the
// records after it keep their values.
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/Data/DataSystem.h"
#include "Core/File/MemoryStream.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
struct Reach : public Archivable
{
    float radius = 0.0f;
    int32_t steps = 0;

    template <typename Io>
    void Visit(Io&& io)
    {
        io.Float("radius", radius);
        io.Int("steps", steps);
    }
    void Read(Archive& archive) override { Visit(FieldReader{archive}); }
    void Write(Archive& archive) override { Visit(FieldWriter{archive}); }
    bool operator==(const Reach& other) const { return radius == other.radius && steps == other.steps; }
};

// A small definition: plain fields around a nested block.
struct Sample : public Archivable
{
    char name[16] = {};
    int32_t level = 0;
    Reach reach;
    bool isRanged = false;

    template <typename Io>
    void Visit(Io&& io)
    {
        io.String("name", name, sizeof(name));
        io.Int("level", level);
        io.Object("reach", reach);
        io.Bool("isRanged", isRanged);
    }
    void Read(Archive& archive) override { Visit(FieldReader{archive}); }
    void Write(Archive& archive) override { Visit(FieldWriter{archive}); }
    bool operator==(const Sample& other) const
    {
        return std::strcmp(name, other.name) == 0 && level == other.level && reach == other.reach &&
               isRanged == other.isRanged;
    }
};

// A file of definitions: a title, then a counted list of records under one head label.
struct SampleFile : public Archivable
{
    static constexpr int32_t kCapacity = 3;
    char title[16] = {};
    int32_t count = 0;
    Sample samples[kCapacity];

    void Read(Archive& archive) override
    {
        archive.ReadString("title", title, sizeof(title));
        archive.ReadInt("sampleCount", count);
        for (int32_t i = 0; i < count && i < kCapacity; ++i)
            archive.ReadObject("sample", samples[i]);
    }
    void Write(Archive& archive) override
    {
        archive.WriteString("title", title, sizeof(title));
        archive.WriteInt("sampleCount", count);
        for (int32_t i = 0; i < count; ++i)
            archive.WriteObject("sample", samples[i]);
    }
    bool operator==(const SampleFile& other) const
    {
        if (std::strcmp(title, other.title) != 0 || count != other.count)
            return false;
        for (int32_t i = 0; i < kCapacity; ++i)
        {
            if (!(samples[i] == other.samples[i]))
                return false;
        }
        return true;
    }
};

SampleFile MakeSampleFile()
{
    SampleFile file;
    std::strcpy(file.title, "Samples");
    file.count = SampleFile::kCapacity;
    const char* const names[] = {"Ash", "Birch", "Cedar"};
    for (int32_t i = 0; i < SampleFile::kCapacity; ++i)
    {
        Sample& sample = file.samples[i];
        std::strcpy(sample.name, names[i]);
        sample.level = i + 1;
        sample.reach.radius = 1.5f + static_cast<float>(i);
        sample.reach.steps = 2 + i;
        sample.isRanged = i == 1;
    }
    return file;
}

// The body of the sample file as the writer lays it out, by line number, each record's fields one
// tab deeper than its head:
//  1         title
//  2         sampleCount
//  3, 10, 17 sample
//  4, 11, 18   name
//  5, 12, 19   level
//  6, 13, 20   reach
//  7, 14, 21     radius
//  8, 15, 22     steps
//  9, 16, 23   isRanged
std::vector<std::string> SampleLines()
{
    SampleFile file = MakeSampleFile();
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    file.Write(archive);
    const std::string text(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();)
    {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The first word after the indentation.
std::string LabelOf(const std::string& line)
{
    const size_t start = line.find_first_not_of('\t');
    return line.substr(start, line.find(' ', start) - start);
}

// The lines after the data file's header, which itself takes two: "TXT" and "versionNumber".
constexpr int32_t kHeaderLineCount = 2;

class TextArchiveUnknownKeyTest : public ::testing::Test
{
protected:
    // Writes the body below the data-file header, reads it through the data system as a program's
    // loader does, and closes it, which checks what was left unread.
    SampleFile Load(const std::vector<std::string>& bodyLines)
    {
        std::string bytes = "TXT\r\nversionNumber 0\r\n";
        for (const std::string& line : bodyLines)
            bytes += line + "\r\n";
        path = folder.Write("Samples.sample", bytes);
        Stream* stream = folder.GetDataSystem().OpenFileStreamToRead(path.c_str());
        EXPECT_NE(nullptr, stream);
        Archive* archive = folder.GetDataSystem().OpenArchiveToRead(stream, false, 0, false);
        SampleFile file;
        if (archive == nullptr)
            return file;
        file.Read(*archive);
        folder.GetDataSystem().CloseArchive(archive);
        return file;
    }

    std::string UnknownLabelReport(int32_t bodyLine, const std::string& label) const
    {
        return path + "(" + std::to_string(kHeaderLineCount + bodyLine) +
               ") : Read line failure. Unknown label skipped: " + label;
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder folder;
    std::string path;
};
}

TEST_F(TextArchiveUnknownKeyTest, TheFileWithoutStrayLinesReadsWhole)
{
    const SampleFile file = Load(SampleLines());
    EXPECT_TRUE(file == MakeSampleFile());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(TextArchiveUnknownKeyTest, AStrayLineAnywhereIsReportedAndReadAsIfAbsent)
{
    struct Case
    {
        const char* place;
        int32_t afterLine; // the body line it follows; 0 puts it first
        std::vector<std::string> stray;
    };
    const Case cases[] = {
        {"before the file's first field", 0, {"legacy 1"}},
        {"before a record's first field", 10, {"\tcolour ff00ff00"}},
        {"between fields, misspelt", 11, {"\tlevle 7"}},
        {"between fields, naming a later field", 4, {"\tisRanged true"}},
        {"between fields, with a block naming the record's own fields",
         11,
         {"\tupgrade", "\t\tlevel 9", "\t\tname \"Oak\""}},
        {"between fields, with a block holding a record", 4, {"\tupgrade", "\t\treach", "\t\t\tradius 9.0"}},
        {"inside a nested block", 14, {"\t\tspread 0.5"}},
        {"after a nested block's last field", 15, {"\t\tspread 0.5"}},
        {"after a record's last field", 16, {"\tcost 100"}},
        {"after a record's last field, with a block", 16, {"\tupgrade", "\t\tlevel 9", "\t\tisRanged false"}},
        {"between records", 9, {"obsolete true"}},
        {"between records, naming the record head", 16, {"sampleCount 4"}},
        {"last line of the file", 23, {"legacy 1"}},
        {"last line of the file, inside the last record", 23, {"\tcost 100"}},
        {"last lines of the file, with a block", 23, {"legacy", "\tsteps 4"}},
    };
    const std::vector<std::string> clean = SampleLines();
    ASSERT_EQ(23u, clean.size());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.place);
        capture.Clear();
        std::vector<std::string> lines = clean;
        lines.insert(lines.begin() + c.afterLine, c.stray.begin(), c.stray.end());
        const SampleFile file = Load(lines);
        EXPECT_TRUE(file == MakeSampleFile());
        EXPECT_EQ(std::vector<std::string>{UnknownLabelReport(c.afterLine + 1, LabelOf(c.stray[0]))}, capture.Errors());
        EXPECT_TRUE(capture.Asserts().empty());
    }
}

TEST_F(TextArchiveUnknownKeyTest, EveryStrayLineOfARunIsReported)
{
    std::vector<std::string> lines = SampleLines();
    // After "isRanged" of the first record: two of its own depth, then one at the file's depth.
    lines.insert(lines.begin() + 9, {"\tcost 100", "\tupgrade", "\t\tlevel 9", "obsolete true"});
    const SampleFile file = Load(lines);
    EXPECT_TRUE(file == MakeSampleFile());
    EXPECT_EQ((std::vector<std::string>{UnknownLabelReport(10, "cost"), UnknownLabelReport(11, "upgrade"),
                                        UnknownLabelReport(13, "obsolete")}),
              capture.Errors());
}

TEST_F(TextArchiveUnknownKeyTest, AStrayLineWrittenOddlyIsReportedByItsLabel)
{
    struct Case
    {
        const char* form;
        std::string stray;
        const char* label;
    };
    const Case cases[] = {
        {"blanks around its words", "\t  cost   100 \t ", "cost"},
        {"a label alone", "\tcost", "cost"},
        {"a tab inside its label", "\tco\tst 100", "co\tst"},
        {"a zero byte inside its label", std::string("\tco\0st 100", 10), "co"},
        {"a value as long as a line holds", "\tcost " + std::string(2000, '9'), "cost"},
    };
    const std::vector<std::string> clean = SampleLines();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.form);
        capture.Clear();
        std::vector<std::string> lines = clean;
        // Between the first record's "level" and "reach".
        lines.insert(lines.begin() + 5, c.stray);
        const SampleFile file = Load(lines);
        EXPECT_TRUE(file == MakeSampleFile());
        EXPECT_EQ(std::vector<std::string>{UnknownLabelReport(6, c.label)}, capture.Errors());
    }
}

TEST_F(TextArchiveUnknownKeyTest, LinesLeftAfterTheLastFieldAreReportedOncePerBlock)
{
    std::vector<std::string> lines = SampleLines();
    // The file's reader asks for two records of three: the third is left over, and so are the lines after it.
    lines[1] = "sampleCount 2";
    lines.push_back("  trailer 1  ");
    lines.push_back("");
    lines.push_back("\tnested 2");
    SampleFile expected = MakeSampleFile();
    expected.count = 2;
    expected.samples[2] = Sample();
    const SampleFile file = Load(lines);
    EXPECT_TRUE(file == expected);
    EXPECT_EQ((std::vector<std::string>{UnknownLabelReport(17, "sample"), UnknownLabelReport(24, "trailer")}),
              capture.Errors());
}
