/*
 * Pins down the text form of an archive: a line per value, made of a label and the value, with
 * nested blocks indented by tabs. Writing tests run a TextStreamArchive over an empty MemoryStream
 * and compare the text; reading tests put hand-written lines into a TextReader and check values,
 * checksums, line numbers and reports. Round trips join the two, and one compares the checksum
 * with that of the binary form. Reading moves forward through the stream, so fields are asked for
 * in file order, and an OutputCapture has to be created before the calls whose reports it should
 * hold.
 */
#include "Core/Archive/TextStreamArchive.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Math/Point.h"
#include "Core/Math/Vector3.h"
#include "Core/String/StringLib.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/StringHash.h"
#include "Support/EveryValueRecord.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace
{
std::string TextStreamArchiveWritten(const MemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

// A text archive over the given lines, for reading.
class TextReader
{
public:
    // The stream is built from the buffer of data and the archive from the stream. Members are
    // constructed in the order of their declaration, not of this list, so the three declarations
    // below must keep their order.
    explicit TextReader(std::string text, bool floatBits = false)
        : data(std::move(text))
        , stream(data.data(), static_cast<uint32_t>(data.size()))
        , archive(&stream, floatBits)
    {
    }

    TextStreamArchive& Archive() { return archive; }
    int32_t Checksum()
    {
        int32_t checksum = 0;
        archive.GetChecksum(checksum);
        return checksum;
    }

private:
    std::string data;
    MemoryStream stream;
    TextStreamArchive archive;
};

// The reader's reports of a field name the field's own line.
const char* const kLocation = "MemoryStream(1) : ";

// Fits only a report about the first line; tests that expect a later line spell the location out.
std::string Located(const std::string& message)
{
    return kLocation + message;
}

struct Leaf : public Archivable
{
    int32_t value = 0;
    void Read(Archive& archive) override { archive.ReadInt("value", value); }
    void Write(Archive& archive) override { archive.WriteInt("value", value); }
};

// A chain of objects depth levels deep with a leaf at the bottom.
struct Chain : public Archivable
{
    int32_t depth = 0;
    void Read(Archive&) override {}
    // Each call writes one head and recurses through WriteObject, so a chain of depth 2 writes two
    // level heads and then the leaf.
    void Write(Archive& archive) override
    {
        if (depth == 0)
        {
            archive.WriteInt("leaf", 1);
            return;
        }
        Chain inner;
        inner.depth = depth - 1;
        archive.WriteObject("level", inner);
    }
};
}

TEST(TextStreamArchiveTest, WritesOneLabelledLinePerValueWithTabsAndCrLf)
{
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    EveryValueRecord record;
    record.Fill();
    record.Write(archive);
    EXPECT_EQ(0, archive.GetIndentLevel());
    // Quotes inside a string are not escaped, a char is written as a number, and a whole float
    // keeps one decimal, as in -2.0. Matrix rows have no label of their own and sit one tab below
    // the matrix's label.
    const std::string expected = "intValue -123456\r\n"
                                 "int64Value -5000000000\r\n"
                                 "floatValue 1.5\r\n"
                                 "boolValue true\r\n"
                                 "charValue -7\r\n"
                                 "dynamicString \"a \"quoted\" word\"\r\n"
                                 "bufferString \"caf\xC3\xA9\"\r\n"
                                 "color ffff0000\r\n"
                                 "rect 10, 20, 100, 50\r\n"
                                 "size 640, 480\r\n"
                                 "point -3, 4\r\n"
                                 "vector2 0.25, -2.0\r\n"
                                 "vector3 1.0, 2.5, -3.0\r\n"
                                 "vector4 0.5, 0.125, 8.0, -1.0\r\n"
                                 "matrix33\r\n"
                                 "\t1.0, 2.0, 3.0\r\n"
                                 "\t4.0, 5.0, 6.0\r\n"
                                 "\t7.0, 8.0, 9.0\r\n"
                                 "matrix44\r\n"
                                 "\t-4.0, -3.5, -3.0, -2.5\r\n"
                                 "\t-2.0, -1.5, -1.0, -0.5\r\n"
                                 "\t0.0, 0.5, 1.0, 1.5\r\n"
                                 "\t2.0, 2.5, 3.0, 3.5\r\n"
                                 "int4 -150, -50, 50, 150\r\n"
                                 "nested\r\n"
                                 "\tlevel 3\r\n"
                                 "\tname \"inner\"\r\n"
                                 "nameCount 3\r\n"
                                 "name \"first\"\r\n"
                                 "name \"\"\r\n"
                                 "name \"third one\"\r\n";
    EXPECT_EQ(expected, TextStreamArchiveWritten(stream));
}

TEST(TextStreamArchiveTest, FloatBitsWriteTheBitPattern)
{
    MemoryStream stream;
    TextStreamArchive archive(&stream, true);
    archive.WriteFloat("f", 1.0f);
    archive.WriteVector2("v", Vector2(-2.0f, 0.0f));
    // 1.0f has the bit pattern 0x3F800000, which is 1065353216 in decimal; -2.0f is 0xC0000000,
    // printed as a signed int and therefore negative.
    EXPECT_EQ("f 1065353216\r\nv -1073741824, 0\r\n", TextStreamArchiveWritten(stream));

    // Read back through an archive without the flag, the pattern is a huge decimal number.
    TextReader plain("f 1065353216\r\n");
    float value = 0.0f;
    plain.Archive().ReadFloat("f", value);
    EXPECT_EQ(1065353216.0f, value);
    TextReader bits("f 1065353216\r\n", true);
    bits.Archive().ReadFloat("f", value);
    EXPECT_EQ(1.0f, value);
}

TEST(TextStreamArchiveTest, RoundTripsEveryValueTypeWithTheSameChecksumAsBinary)
{
    EveryValueRecord original;
    original.Fill();

    int32_t checksums[3] = {};
    // Form 0 is decimal text, form 1 is text with float bits and form 2 is binary.
    for (int form = 0; form < 3; ++form)
    {
        SCOPED_TRACE(form);
        OutputCapture capture;
        MemoryStream writeStream;
        {
            // Both archives sit on the same stream but only the chosen one is used, so creating
            // the other must not add a byte.
            TextStreamArchive text(&writeStream, form == 1);
            BinaryStreamArchive binary(&writeStream);
            Archive& writer = form == 2 ? static_cast<Archive&>(binary) : static_cast<Archive&>(text);
            original.Write(writer);
            int32_t writeChecksum = -1;
            writer.GetChecksum(writeChecksum);
            EXPECT_EQ(0, writeChecksum); // writes never add to the checksum
        }
        MemoryStream readStream(writeStream.GetWrittenBytes(), writeStream.GetWrittenSize());
        TextStreamArchive text(&readStream, form == 1);
        BinaryStreamArchive binary(&readStream);
        Archive& reader = form == 2 ? static_cast<Archive&>(binary) : static_cast<Archive&>(text);
        EveryValueRecord copy;
        copy.Read(reader);
        EXPECT_TRUE(copy == original);
        // Bytes left over would mean that the reader and the writer disagree on the layout.
        EXPECT_EQ(0u, readStream.GetReadRemaining());
        reader.GetChecksum(checksums[form]);
        EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
    }
    // Rules out that the checksums below agree merely because nothing was ever added.
    EXPECT_NE(0, checksums[0]);
    EXPECT_EQ(checksums[0], checksums[1]);
    EXPECT_EQ(checksums[0], checksums[2]);
}

TEST(TextStreamArchiveTest, FloatBitsRoundTripFloatsThatDecimalTextLoses)
{
    const float values[] = {0.1f, 1e-7f, -3.4028235e38f, 1.17549435e-38f, 123456.789f};
    for (float original : values)
    {
        MemoryStream writeStream;
        TextStreamArchive writer(&writeStream, true);
        writer.WriteFloat("f", original);
        MemoryStream readStream(writeStream.GetWrittenBytes(), writeStream.GetWrittenSize());
        TextStreamArchive reader(&readStream, true);
        float copy = 0.0f;
        reader.ReadFloat("f", copy);
        // Comparing bytes asks for the exact bit pattern, which a float comparison does not: 0.0f
        // equals -0.0f although their bits differ.
        EXPECT_EQ(0, std::memcmp(&original, &copy, sizeof(float))) << original;
    }
}

TEST(TextStreamArchiveTest, ChecksumAddsTheValuesRead)
{
    TextReader reader("a 5\r\nb true\r\nc \"abc\"\r\nd 1.0\r\ne -1\r\n");
    int32_t a = 0;
    bool b = false;
    DynamicString c;
    float d = 0.0f;
    char e = 0;
    reader.Archive().ReadInt("a", a);
    reader.Archive().ReadBool("b", b);
    reader.Archive().ReadString("c", c);
    reader.Archive().ReadFloat("d", d);
    reader.Archive().ReadChar("e", e);
    // The terms follow the reads: 5, 1 for true, the hash of abc, a term for 1.0f that is not its
    // plain bit pattern 0x3F800000, and the char -1 widened with its sign to 0xFFFFFFFF. The sum
    // is unsigned so that it may wrap, here to 0x269E9550.
    const uint32_t expected = 5u + 1u + 0xE71E55CBu + 0x3F803F80u + 0xFFFFFFFFu;
    EXPECT_EQ(static_cast<int32_t>(expected), reader.Checksum());
}

TEST(TextStreamArchiveTest, IntTextRules)
{
    struct Case
    {
        const char* text;
        int32_t value;
        bool isReported;
    };
    // Parsing stops at the first character that is no digit, so 12abc gives 12, and a number too
    // large is clamped to INT32_MAX without a report. A result of 0 is judged by its text: 0 and
    // -0 pass, while 00 and abc are reported.
    const Case cases[] = {
        {"0", 0, false},
        {"-0", 0, false},
        {"00", 0, true},
        {"12abc", 12, false},
        {"+7", 7, false},
        {"abc", 0, true},
        {"-2147483648", INT32_MIN, false},
        {"99999999999", INT32_MAX, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        OutputCapture capture;
        TextReader reader(std::string("n ") + c.text + "\r\n");
        // No case expects 55, so a read that stored nothing would be noticed.
        int32_t value = 55;
        reader.Archive().ReadInt("n", value);
        EXPECT_EQ(c.value, value);
        if (c.isReported)
            EXPECT_EQ((std::vector<std::string>{Located("Read int failure. Unable to parse n")}), capture.Errors());
        else
            EXPECT_TRUE(capture.IsClean());
    }
}

TEST(TextStreamArchiveTest, BoolAndCharTextRules)
{
    OutputCapture capture;
    // Bool text is case-sensitive: True is reported and gives false. 200 parses but lies outside a
    // signed char, which raises an assert and not an error, and is then cut to -56. The x does not
    // parse, so it is reported and the char becomes 0.
    TextReader reader("b True\r\nc 200\r\nd x\r\n");
    bool b = true;
    reader.Archive().ReadBool("b", b);
    EXPECT_FALSE(b);
    char c = 0;
    reader.Archive().ReadChar("c", c);
    EXPECT_EQ(static_cast<char>(200 - 256), c); // cut to 8 bits after the report
    char d = 5;
    reader.Archive().ReadChar("d", d);
    EXPECT_EQ(0, d);
    EXPECT_EQ((std::vector<std::string>{"MemoryStream(1) : Read bool failure. Unable to parse b",
                                        "MemoryStream(3) : Read char failure. Unable to parse d"}),
              capture.Errors());
    EXPECT_EQ((std::vector<std::string>{"value >= CHAR_MIN && value <= CHAR_MAX"}), capture.Asserts());
}

TEST(TextStreamArchiveTest, StringTextRules)
{
    OutputCapture capture;
    // A run of spaces inside the quotes shrinks to one, and blanks around the quotes are dropped.
    // A lone quote does not count as a quoted string; it and the unquoted word are reported, and
    // their targets keep what they held.
    TextReader reader("a \"a  b\"\r\nb \"\"\r\nc \"\r\nd  \"x\" \r\ne unquoted\r\n");
    DynamicString a, b, c, d, e;
    c.Append("kept");
    e.Append("also kept");
    reader.Archive().ReadString("a", a);
    reader.Archive().ReadString("b", b);
    reader.Archive().ReadString("c", c);
    reader.Archive().ReadString("d", d);
    reader.Archive().ReadString("e", e);
    EXPECT_STREQ("a b", a);
    EXPECT_STREQ("", b);
    EXPECT_STREQ("kept", c);
    EXPECT_STREQ("x", d);
    EXPECT_STREQ("also kept", e);
    EXPECT_EQ(
        (std::vector<std::string>{"MemoryStream(3) : Read string failure. Unable to parse c. (String must be quoted)",
                                  "MemoryStream(5) : Read string failure. Unable to parse e. (String must be quoted)"}),
        capture.Errors());
}

TEST(TextStreamArchiveTest, EveryStringWrittenReadsBackAndTheNextFieldWithIt)
{
    OutputCapture capture;
    // "s " and the quotes leave 2044 characters of a 2048-character line; one more does not fit.
    const std::string longest(2044, 'w');
    const std::string tooLong(2045, 'w');
    MemoryStream stream;
    {
        TextStreamArchive writer(&stream, false);
        writer.WriteString("s", longest.c_str(), static_cast<int32_t>(longest.size()) + 1);
        writer.WriteInt("n", 1);
        writer.WriteString("s", tooLong.c_str(), static_cast<int32_t>(tooLong.size()) + 1);
        writer.WriteInt("n", 2);
    }
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{"MemoryStream(1) : Write string failure. s is 2045 characters, too long for "
                                       "one line"});
    capture.Clear();

    TextReader reader(TextStreamArchiveWritten(stream));
    DynamicString first;
    DynamicString second;
    // Old content, so that the empty result further down proves the line was read and stored
    // rather than skipped.
    second.Append("kept");
    int32_t n1 = 0;
    int32_t n2 = 0;
    reader.Archive().ReadString("s", first);
    reader.Archive().ReadInt("n", n1);
    reader.Archive().ReadString("s", second);
    reader.Archive().ReadInt("n", n2);
    EXPECT_EQ(std::string(first), longest);
    EXPECT_EQ(n1, 1);
    EXPECT_STREQ(second, "");
    EXPECT_EQ(n2, 2);
    EXPECT_TRUE(capture.IsClean());
}

TEST(TextStreamArchiveTest, LinesOfEveryLengthReadWholeWhereverTheyFallInTheFile)
{
    // Lines up to the longest that fits, in a file many times the size of what the reader looks
    // ahead at once, so that line ends and labels fall at every offset of what it holds.
    const size_t lengths[] = {0, 1, 2044, 7, 2043, 300, 2044, 2044, 19};
    std::vector<std::string> texts;
    MemoryStream stream;
    {
        TextStreamArchive writer(&stream, false);
        for (int32_t i = 0; i < 60; ++i)
        {
            // Nine lengths and 26 letters repeat out of step, so neighbouring texts differ and a
            // mixed-up line shows. The 60 texts add up to more than 55000 characters.
            const size_t length = lengths[static_cast<size_t>(i) % std::size(lengths)];
            texts.push_back(std::string(length, static_cast<char>('a' + i % 26)));
            writer.WriteString("s", texts.back().c_str(), static_cast<int32_t>(length) + 1);
            writer.WriteInt("n", i);
        }
    }
    // Created after the writing, so it judges the reading alone.
    OutputCapture capture;
    TextReader reader(TextStreamArchiveWritten(stream));
    for (int32_t i = 0; i < 60; ++i)
    {
        DynamicString text;
        int32_t n = -1;
        reader.Archive().ReadString("s", text);
        reader.Archive().ReadInt("n", n);
        EXPECT_EQ(std::string(text), texts[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(n, i);
    }
    // Sixty rounds of two lines make 120; the line number names the next one.
    EXPECT_EQ(reader.Archive().GetLineNumber(), 121);
    EXPECT_TRUE(capture.IsClean());
}

TEST(TextStreamArchiveTest, EveryTextRoundTripsWhateverItsLineBreaksSpacesAndBackslashes)
{
    const char* const texts[] = {
        "Seat\r\nName", "two\nlines\n",        "\r",        "a  b",       "   ", " lead and trail ",
        "C:\\new\\",    "\\n kept as written", "tab\there", "\"quoted\"",
    };
    // A raw line break would end the field and a raw run of spaces would shrink, so the writer has
    // to encode both. It must encode a backslash where needed too, or the text that really holds a
    // backslash followed by n would come back as a line break.
    for (const char* text : texts)
    {
        OutputCapture capture;
        MemoryStream stream;
        {
            TextStreamArchive writer(&stream, false);
            writer.WriteString("s", text, static_cast<int32_t>(std::strlen(text)) + 1);
            writer.WriteInt("n", 7);
        }
        TextReader reader(TextStreamArchiveWritten(stream));
        DynamicString read;
        char buffer[64] = {};
        int32_t n = 0;
        reader.Archive().ReadString("s", read);
        // Together with the clean capture this shows that the text before it stayed on one line.
        reader.Archive().ReadInt("n", n);
        EXPECT_STREQ(text, read) << text;
        EXPECT_EQ(7, n) << text;
        // A fresh reader, because the first is already past the text; it also keeps the checksum
        // to this one string.
        TextReader bufferReader(TextStreamArchiveWritten(stream));
        bufferReader.Archive().ReadString("s", buffer, sizeof(buffer));
        EXPECT_STREQ(text, buffer) << text;
        EXPECT_EQ(static_cast<int32_t>(ComputeStringHash(text)), bufferReader.Checksum()) << text;
        EXPECT_TRUE(capture.IsClean()) << text;
    }
}

TEST(TextStreamArchiveTest, BackslashesOtherThanTheEscapesReadAsWritten)
{
    TextReader reader("s \"Second \\t line\\ end\\\"\r\n");
    DynamicString text;
    reader.Archive().ReadString("s", text);
    EXPECT_STREQ("Second \\t line\\ end\\", text);
}

TEST(TextStreamArchiveTest, StringIntoSmallBufferIsCut)
{
    OutputCapture capture;
    TextReader reader("s \"abcdefgh\"\r\n");
    char buffer[5] = "zzzz";
    reader.Archive().ReadString("s", buffer, sizeof(buffer));
    // Five bytes hold four characters and the terminator. The checksum below is that of the cut
    // text, not of the eight characters on the line.
    EXPECT_STREQ("abcd", buffer);
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed."));
    EXPECT_EQ(static_cast<int32_t>(ComputeStringHash("abcd")), reader.Checksum());
}

TEST(TextStreamArchiveTest, ArrayTextRules)
{
    struct Case
    {
        const char* value;
        std::vector<std::string> errors;
    };
    // Three floats are wanted. Blanks and tabs around a number are ignored, and the empty item in
    // 1.0,,2.0,3.0 is passed over, so that line still yields exactly three.
    const Case cases[] = {
        {"1.0, 2.0", {Located("Read array failure. 3 elements expected. Only 2 found.")}},
        {"1.0, 2.0, 3.0, 4.0", {Located("Read array failure. 3 elements expected. Too many found.")}},
        // The token is reported as it stands, its leading blank included.
        {"1.0, x, y", {Located("Read array failure. Failed to parse:  x")}},
        {"1.0,2.0,\t3.0 ", {}},
        {"1.0,,2.0,3.0", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        OutputCapture capture;
        TextReader reader(std::string("v ") + c.value + "\r\n");
        Vector3 v(9.0f, 9.0f, 9.0f);
        reader.Archive().ReadVector3("v", v);
        EXPECT_EQ(c.errors, capture.Errors());
        if (c.errors.empty())
        {
            EXPECT_EQ(1.0f, v.x);
            EXPECT_EQ(2.0f, v.y);
            EXPECT_EQ(3.0f, v.z);
        }
        else
        {
            // A failed array adds nothing to the checksum, not even for the numbers parsed before
            // the failure.
            EXPECT_EQ(0, reader.Checksum());
        }
    }
}

TEST(TextStreamArchiveTest, ValuesBeforeAFailedOneAreStored)
{
    OutputCapture capture;
    TextReader reader("p 1, x\r\nv 1.5, y, 3\r\n");
    Point p(7, 8);
    Vector3 v(9.0f, 9.0f, 9.0f);
    reader.Archive().ReadPoint("p", p);
    reader.Archive().ReadVector3("v", v);
    // The first item was stored before the second failed, so the point is half new: 1 from the
    // line and the old 8.
    EXPECT_EQ(Point(1, 8), p);
    EXPECT_EQ(1.5f, v.x);
    EXPECT_EQ(9.0f, v.y);
    EXPECT_EQ(9.0f, v.z);
    EXPECT_EQ((std::vector<std::string>{"MemoryStream(1) : Read array failure. Failed to parse:  x",
                                        "MemoryStream(2) : Read array failure. Failed to parse:  y"}),
              capture.Errors());
    EXPECT_EQ(0, reader.Checksum());
}

TEST(TextStreamArchiveTest, ColorTextRules)
{
    OutputCapture capture;
    TextReader reader("c ff0000ff\r\nd nothex\r\n");
    Color c;
    reader.Archive().ReadColor("c", c);
    // The digits run alpha, red, green, blue, so ff 00 00 ff is opaque blue. The checksum takes
    // the packed value as it stands.
    EXPECT_EQ(1.0f, c.a);
    EXPECT_EQ(0.0f, c.r);
    EXPECT_EQ(0.0f, c.g);
    EXPECT_EQ(1.0f, c.b);
    EXPECT_EQ(static_cast<int32_t>(0xFF0000FFu), reader.Checksum());
    Color d(0.5f, 0.5f, 0.5f, 0.5f);
    reader.Archive().ReadColor("d", d);
    // Text that is not hex gives opaque white, whereas a wrong label leaves the old colour, as
    // LabelFailuresLeaveTheDocumentedFallbacks shows.
    EXPECT_EQ(1.0f, d.r);
    EXPECT_EQ(1.0f, d.g);
    EXPECT_EQ(1.0f, d.b);
    EXPECT_EQ(1.0f, d.a);
    EXPECT_EQ((std::vector<std::string>{"MemoryStream(2) : Read color failure. Unable to parse d"}), capture.Errors());
}

TEST(TextStreamArchiveTest, RectIsWrittenWithWidthAndHeight)
{
    OutputCapture capture;
    TextReader reader("r 5, 6, 10, 20\r\ns 0, 0, -1, 2\r\n");
    Rect r;
    reader.Archive().ReadRect("r", r);
    // The line holds a width and a height, the Rect its far edges: 5 + 10 = 15 and 6 + 20 = 26.
    EXPECT_EQ(Rect(5, 6, 15, 26), r);
    Rect s;
    reader.Archive().ReadRect("s", s);
    EXPECT_EQ((std::vector<std::string>{"width >= 0"}), capture.Asserts());
}

TEST(TextStreamArchiveTest, MatrixRowsMustHoldData)
{
    struct Case
    {
        const char* secondRow;
        const char* report;
    };
    const Case cases[] = {
        {"", "MemoryStream(3) : Read line failure. No data found."},
        // The numbers a short row lacks are the matrix's own, which are finite, whatever the stack held.
        {"\t0, 1", "MemoryStream(3) : Read array failure. 3 elements expected. Only 2 found."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.secondRow);
        OutputCapture capture;
        TextReader reader(std::string("m\r\n\t1, 0, 0\r\n") + c.secondRow + "\r\n\t0, 0, 1\r\nnext 4\r\n");
        Matrix33 m;
        // A mark in the first row, whose line parses well in both cases. It must survive, so a
        // reader may not store the matrix row by row.
        m.m[0][0] = 7.0f;
        reader.Archive().ReadMatrix33("m", m);
        EXPECT_EQ(7.0f, m.m[0][0]); // an incomplete matrix is left as it was
        int32_t next = 0;
        reader.Archive().ReadInt("next", next);
        // The third row has to be consumed even though the second failed; otherwise this read
        // would meet a row of numbers and add a second report.
        EXPECT_EQ(4, next);
        EXPECT_EQ(std::vector<std::string>{c.report}, capture.Errors());
    }
}

TEST(TextStreamArchiveTest, LabelFailuresLeaveTheDocumentedFallbacks)
{
    OutputCapture capture;
    // Every read meets a line of another label.
    std::string text;
    for (int i = 0; i < 9; ++i)
        text += "other 1\r\n";
    TextReader reader(text);
    TextStreamArchive& archive = reader.Archive();
    int32_t i = 5;
    int64_t i64 = 5;
    float f = 5.0f;
    bool b = true;
    char c = 5;
    DynamicString s;
    s.Append("text");
    char buffer[8] = "text";
    Color color(0.5f, 0.5f, 0.5f, 0.5f);
    Point point(5, 5);
    archive.ReadInt("i", i);
    archive.ReadInt64("i64", i64);
    archive.ReadFloat("f", f);
    archive.ReadBool("b", b);
    archive.ReadChar("c", c);
    archive.ReadString("s", s);
    archive.ReadString("buffer", buffer, sizeof(buffer));
    archive.ReadColor("color", color);
    archive.ReadPoint("point", point);
    // The fallbacks differ by type: both ints, the float, the bool and the dynamic string are
    // cleared, while the char, the char buffer, the colour and the point keep what they had.
    EXPECT_EQ(0, i);
    EXPECT_EQ(0, i64);
    EXPECT_EQ(0.0f, f);
    EXPECT_FALSE(b);
    EXPECT_EQ(5, c);
    EXPECT_STREQ("", s);
    EXPECT_STREQ("text", buffer);
    EXPECT_EQ(0.5f, color.r);
    EXPECT_EQ(Point(5, 5), point);
    EXPECT_EQ(0, reader.Checksum());
    ASSERT_EQ(9u, capture.Errors().size());
    EXPECT_EQ("MemoryStream(1) : Read line failure. Mismatched labels.\n\nNeeded: i\nFound:  other",
              capture.Errors()[0]);
}

TEST(TextStreamArchiveTest, LineWithoutTokensReportsMissingLabel)
{
    OutputCapture capture;
    TextReader reader("   \r\nx 1\r\n");
    int32_t value = 3;
    reader.Archive().ReadInt("x", value);
    // The failed read uses up the blank line, so the second read of x finds its own line, and the
    // line number ends at 3.
    EXPECT_EQ(0, value);
    reader.Archive().ReadInt("x", value);
    EXPECT_EQ(1, value);
    EXPECT_EQ((std::vector<std::string>{"MemoryStream(1) : Read line failure. Label not found: x"}), capture.Errors());
    EXPECT_EQ(3, reader.Archive().GetLineNumber());
}

TEST(TextStreamArchiveTest, LabelsWithSpacesAreAsserted)
{
    OutputCapture capture;
    TextReader reader("a b 1\r\n");
    int32_t value = 0;
    // A label on a line ends at the first space, so one that contains a space cannot match. The
    // assert is aimed at the label the caller passed, not at the data.
    reader.Archive().ReadInt("a b", value);
    EXPECT_EQ((std::vector<std::string>{"StringFind(label, \" \") == NULL"}), capture.Asserts());
}

TEST(TextStreamArchiveTest, ValueKeepsSingleSpacesBetweenItsWords)
{
    // Neither the tabs in front nor the extra blanks around the value matter here, even though the
    // field is read outside any object.
    TextReader reader("\t\tname   \"a   b\"   \r\n");
    DynamicString name;
    reader.Archive().ReadString("name", name);
    EXPECT_STREQ("a b", name);
}

TEST(TextStreamArchiveTest, ObjectHeadWithValueIsReportedAndFieldsStillRead)
{
    OutputCapture capture;
    // The extra word is reported, but the block under the head is still entered, so the value
    // comes from the second line.
    TextReader reader("leaf extra\r\n\tvalue 9\r\n");
    Leaf leaf;
    reader.Archive().ReadObject("leaf", leaf);
    EXPECT_EQ(9, leaf.value);
    EXPECT_EQ(
        (std::vector<std::string>{Located("Read Archivable Object failure. Unexpected data found after label: leaf")}),
        capture.Errors());
}

TEST(TextStreamArchiveTest, AFieldMissingAtTheEndOfARecordLeavesTheNextRecordWhole)
{
    OutputCapture capture;
    TextReader reader("leaf\r\nleaf\r\n\tvalue 2\r\n");
    Leaf first;
    first.value = 5;
    Leaf second;
    reader.Archive().ReadObject("leaf", first);
    reader.Archive().ReadObject("leaf", second);
    EXPECT_EQ(0, first.value);
    EXPECT_EQ(2, second.value);
    EXPECT_EQ((std::vector<std::string>{
                  "MemoryStream(2) : Read line failure. Mismatched labels.\n\nNeeded: value\nFound:  leaf"}),
              capture.Errors());
    // The read goes on, but what the first record kept is not what was written: a data file so
    // read counts as damaged, a state so read is refused.
    EXPECT_FALSE(reader.Archive().HasFailed());
    EXPECT_TRUE(reader.Archive().HasRefusedData());
}

TEST(TextStreamArchiveTest, IndentationStopsAtTenTabs)
{
    OutputCapture capture;
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    Chain chain;
    // With the head written by the call below, depth 11 gives twelve level heads, at indent levels
    // 0 to 11, and the leaf at level 12. The last head and the leaf therefore go past ten tabs and
    // are written with ten.
    chain.depth = 11;
    archive.WriteObject("level", chain);
    const std::string text = TextStreamArchiveWritten(stream);
    EXPECT_NE(std::string::npos, text.find("\r\n" + std::string(10, '\t') + "level\r\n"));
    EXPECT_NE(std::string::npos, text.find("\r\n" + std::string(10, '\t') + "leaf 1\r\n"));
    EXPECT_EQ(std::string::npos, text.find(std::string(11, '\t')));
    // The 11th level (the last head) and the leaf under it, one level deeper still.
    EXPECT_EQ(3u, capture.Errors().size());
    // The level is back at 0, so levels past the limit were still left as often as they were
    // entered.
    EXPECT_EQ(0, archive.GetIndentLevel());
}

TEST(TextStreamArchiveTest, MetaArchiveWritesOnlyRawLines)
{
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    archive.SetMeta(true);
    Leaf leaf;
    archive.WriteObject("leaf", leaf);
    archive.WriteInt("x", 1);
    archive.WriteRawLine("StringId,hello");
    EXPECT_EQ("StringId,hello\r\n", TextStreamArchiveWritten(stream));
}

TEST(TextStreamArchiveTest, BytesAreUnsupported)
{
    OutputCapture capture;
    TextReader reader("x 1\r\n");
    char bytes[2] = {1, 2};
    reader.Archive().ReadBytes("x", bytes, 2);
    EXPECT_EQ(1, bytes[0]);
    EXPECT_EQ((std::vector<std::string>{"false"}), capture.Asserts());
}

TEST(TextStreamArchiveTest, EndOfDataIsReportedOnce)
{
    OutputCapture capture;
    TextReader reader("intValue 4\r\n");
    EveryValueRecord record;
    record.Read(reader.Archive());
    EXPECT_EQ(4, record.intValue);
    // Running out of data fails the archive, unlike a mismatched label, and the fields after the
    // first missing one are then read without further reports.
    EXPECT_TRUE(reader.Archive().HasFailed());
    EXPECT_EQ((std::vector<std::string>{"MemoryStream(2) : Read line failure. Label not found: int64Value"}),
              capture.Errors());
    EXPECT_TRUE(record.names.empty());
}

TEST(TextStreamArchiveTest, CountBeyondTheDataLeftIsRefused)
{
    OutputCapture capture;
    TextReader reader("nameCount 50\r\nname \"a\"\r\n");
    int32_t count = -1;
    reader.Archive().ReadElementCount("nameCount", count, ElementCountOptions());
    // A refused count becomes 0 instead of keeping the -1, so a loop over it does nothing. The 10
    // bytes left are the second line: four for name, a space, three for the quoted a and two for
    // the line end.
    EXPECT_EQ(0, count);
    EXPECT_EQ((std::vector<std::string>{
                  "MemoryStream(1) : nameCount element count exceeds the data left. requested = 50 , bytes left = 10"}),
              capture.Errors());
}

TEST(TextStreamArchiveTest, LocationNamesStreamAndNextLine)
{
    TextReader reader("a 1\r\nb 2\r\n");
    char location[kArchiveLocationCapacity];
    EXPECT_STREQ("MemoryStream(1)", reader.Archive().GetLocation(location));
    int32_t a = 0;
    reader.Archive().ReadInt("a", a);
    EXPECT_STREQ("MemoryStream(2)", reader.Archive().GetLocation(location));
}

TEST(TextStreamArchiveTest, ARefusedValueIsReportedAtItsOwnLine)
{
    // The location names the next line once a field is read; the refusal of the value names the
    // line that holds it, and a report after it the next line again.
    OutputCapture capture;
    TextReader reader("a 1\r\nb 7\r\nc nan\r\n");
    int32_t a = 0;
    int32_t b = 0;
    float c = 0.0f;
    reader.Archive().ReadIntInRange("a", a, 0, 5);
    reader.Archive().ReadIntInRange("b", b, 0, 5);
    reader.Archive().ReadFloat("c", c);
    reader.Archive().ReportError("after");
    EXPECT_EQ((std::vector<std::string>{"MemoryStream(2) : b is out of range. value = 7 , allowed = [0, 5]",
                                        "MemoryStream(3) : c is not a finite number. value = nan",
                                        "MemoryStream(4) : after"}),
              capture.Errors());
    EXPECT_EQ(1, a);
    EXPECT_EQ(0, b);
}

TEST(TextStreamArchiveTest, ArbitraryBytesNeverFault)
{
    // Bytes drawn mostly from what the text form is made of, so that lines, labels and numbers
    // almost parse; the sanitizers watch every read.
    const char alphabet[] = "intValue name Count 0123456789-+.,\" \t\r\n\xC3\xA9\xFF"
                            "abcdef";
    // The fixed start and unsigned arithmetic, which wraps by definition, give the same 300 inputs
    // on each run, so a failure can be repeated.
    uint32_t state = 12345;
    for (int iteration = 0; iteration < 300; ++iteration)
    {
        OutputCapture capture;
        std::string bytes;
        state = state * 1664525u + 1013904223u;
        // Upper bits are used because the low bits of such a generator repeat in short cycles.
        // Lengths run from 0 to 599, so empty input is within range.
        const uint32_t length = (state >> 8) % 600;
        for (uint32_t i = 0; i < length; ++i)
        {
            state = state * 1664525u + 1013904223u;
            // The size less one leaves out the literal's terminator. The literal is written in two
            // pieces because \xFF directly before abcdef would take those letters as further hex
            // digits.
            bytes.push_back(alphabet[(state >> 16) % (sizeof(alphabet) - 1)]);
        }
        // Odd rounds read floats as bit patterns, so both ways of parsing a float meet these
        // bytes.
        TextReader reader(bytes, (iteration & 1) != 0);
        EveryValueRecord record;
        record.Read(reader.Archive());
        // Each name takes a line of at least one byte.
        EXPECT_LE(record.names.size(), bytes.size());
    }
}
