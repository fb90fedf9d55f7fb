/*
 * Checks SdlClipboard by writing text or raw bytes and reading them back, once also through SDL's
 * own clipboard call. The fixture keeps an output capture and an SDL video scope alive around each
 * of its tests, and each test makes its own clipboard. The capture then shows which asserts,
 * errors or prints the calls caused. The last test goes without the fixture, because it needs the
 * video subsystem to be down.
 */
#include "CorePlatform/Sdl/SdlClipboard.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedSdlVideo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The buffer starts full of '#', so stale content would show in the result. The string ends at the
// first null, so GetText has to write a terminator for every size passed here, which must be at
// least 1.
std::u16string ReadText(SdlClipboard& clipboard, int32_t bufferSize)
{
    std::vector<char16_t> buffer(static_cast<size_t>(bufferSize), u'#');
    clipboard.GetText(buffer.data(), bufferSize, true);
    return std::u16string(buffer.data());
}

class SdlClipboardTest : public testing::Test
{
protected:
    // Declared before the video scope, so it is built first and destroyed last and spans the
    // video's start and end.
    OutputCapture capture;
    ScopedSdlVideo video;
};

TEST_F(SdlClipboardTest, TextRoundTripsThroughTheSystemClipboard)
{
    SdlClipboard clipboard;
    // U+1F600 lies outside the basic plane: two UTF-16 units here, four UTF-8 bytes in the string
    // SDL returns below.
    const std::u16string text = u"Grüße, \u4e16\u754c \U0001F600";
    clipboard.SetText(text.c_str(), true);
    EXPECT_EQ(text, ReadText(clipboard, 64));
    char* utf8 = SDL_GetClipboardText();
    EXPECT_STREQ("Grüße, \u4e16\u754c \U0001F600", utf8);
    SDL_free(utf8);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SdlClipboardTest, TextIsCutToTheBuffer)
{
    SdlClipboard clipboard;
    clipboard.SetText(u"abcdef", true);
    // The size counts the terminator: 4 leaves room for three characters, 1 for none.
    EXPECT_EQ(u"abc", ReadText(clipboard, 4));
    EXPECT_EQ(u"", ReadText(clipboard, 1));
    EXPECT_TRUE(capture.IsClean());

    char16_t unused = u'#';
    clipboard.GetText(&unused, 0, true);
    EXPECT_EQ((std::vector<std::string>{"bufferSize > 0"}), capture.Asserts());
}

TEST_F(SdlClipboardTest, AnEmptyTextEmptiesTheClipboard)
{
    SdlClipboard clipboard;
    clipboard.SetText(u"kept", true);
    clipboard.SetText(u"", true);
    EXPECT_EQ(u"", ReadText(clipboard, 16));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SdlClipboardTest, DataOfANamedFormatIsCopiedOutAndCounted)
{
    SdlClipboard clipboard;
    // The zero in the middle shows that the length comes from the size passed, not from a
    // terminator.
    const char bytes[] = {1, 2, 3, 0, 5};
    clipboard.SetData("KestuUnitGroup", bytes, sizeof(bytes));

    void* data = nullptr;
    // Starts at -1 so that the 0 expected below must have been written by GetData.
    int32_t size = -1;
    clipboard.GetData("OtherFormat", data, size);
    EXPECT_EQ(nullptr, data);
    EXPECT_EQ(0, size);

    clipboard.GetData("KestuUnitGroup", data, size);
    ASSERT_NE(nullptr, data);
    ASSERT_EQ(5, size);
    EXPECT_EQ(0, std::memcmp(bytes, data, sizeof(bytes)));
    EXPECT_EQ(1, clipboard.CreatedDataCount());
    clipboard.FreeData(data);
    // Freeing null is allowed and leaves the count alone: it goes from 1 to 0, not to -1.
    clipboard.FreeData(nullptr);
    EXPECT_EQ(0, clipboard.CreatedDataCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SdlClipboardTest, TextAndDataReplaceEachOther)
{
    SdlClipboard clipboard;
    clipboard.SetText(u"text", true);
    const char byte = 7;
    clipboard.SetData("Format", &byte, 1);
    EXPECT_EQ(u"", ReadText(clipboard, 16));

    clipboard.SetText(u"text", true);
    void* data = nullptr;
    int32_t size = 0;
    clipboard.GetData("Format", data, size);
    EXPECT_EQ(nullptr, data);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SdlClipboardTest, ABlockNotFreedIsReportedAtDestruction)
{
    // Declared outside the block so that the pointer outlives the clipboard.
    void* data = nullptr;
    {
        SdlClipboard clipboard;
        const char byte = 7;
        clipboard.SetData("Format", &byte, 1);
        int32_t size = 0;
        clipboard.GetData("Format", data, size);
    }
    EXPECT_EQ((std::vector<std::string>{"createdDataCount == 0"}), capture.Asserts());
    // The destroyed clipboard only reported the block, so the test releases it itself, as the byte
    // array it is.
    delete[] static_cast<uint8_t*>(data);
}

TEST(SdlClipboardWithoutVideoTest, FailuresAreErrorsOnlyWhenAskedFor)
{
    OutputCapture capture;
    ASSERT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
    SdlClipboard clipboard;
    clipboard.SetText(u"x", true);
    // The last argument picks the channel: SetText with true reports an error, GetText with false
    // only prints the same message with a line break. The old content must still be cut at its
    // first character.
    char16_t buffer[4] = u"old";
    clipboard.GetText(buffer, 4, false);
    EXPECT_EQ(u'\0', buffer[0]);
    const std::string failure = "OpenClipboard() failed. SDL video subsystem is not initialised";
    EXPECT_EQ((std::vector<std::string>{failure}), capture.Errors());
    ASSERT_EQ(1u, capture.Prints().size());
    EXPECT_EQ(failure + "\n", capture.Prints()[0]);

    // Both start with other values, to show that a failed GetData resets them.
    void* data = &buffer;
    int32_t size = 1;
    clipboard.GetData("Format", data, size);
    EXPECT_EQ(nullptr, data);
    EXPECT_EQ(0, size);
    EXPECT_EQ("OpenClipboard() failed.\n", capture.Prints().back());
}
}
