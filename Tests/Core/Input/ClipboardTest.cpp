/*
 * Checks that Clipboard passes text on to the PlatformClipboard in g_platformClipboard and copes
 * when there is none. A fake implementation keeps the text in memory and notes the report flag of
 * each text call.
 */
#include "Core/Input/Clipboard.h"

#include "Core/Input/PlatformClipboard.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class FakeClipboard : public PlatformClipboard
{
public:
    void SetText(const char16_t* text, bool report) override
    {
        stored = text;
        reports.push_back(report);
    }
    void GetText(char16_t* buffer, int32_t bufferSize, bool report) override
    {
        // Leaves room for the closing zero, so bufferSize must be at least 1: a size of 4 gives
        // three characters.
        const std::u16string cut = stored.substr(0, static_cast<size_t>(bufferSize - 1));
        std::copy(cut.begin(), cut.end(), buffer);
        buffer[cut.size()] = u'\0';
        reports.push_back(report);
    }
    void SetData(const char*, const void*, int32_t) override {}
    // Answers as a clipboard without data would.
    void GetData(const char*, void*& data, int32_t& size) override
    {
        data = nullptr;
        size = 0;
    }
    void FreeData(void*) override {}

    std::u16string stored;
    std::vector<bool> reports;
};

class ClipboardTest : public testing::Test
{
protected:
    // The fakes are locals of the tests, so the global must not keep pointing to one afterwards.
    ~ClipboardTest() override { g_platformClipboard = nullptr; }
    OutputCapture capture;
};

TEST_F(ClipboardTest, WithoutAClipboardNothingIsCopiedAndPastingIsEmpty)
{
    g_platformClipboard = nullptr;
    Clipboard::SetText(u"lost");
    // Old content in the buffer shows that pasting without a clipboard really empties it.
    char16_t buffer[8] = u"old";
    Clipboard::GetText(buffer, 8);
    EXPECT_EQ(u'\0', buffer[0]);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ClipboardTest, TextPassesThroughWithoutErrorReports)
{
    FakeClipboard clipboard;
    g_platformClipboard = &clipboard;
    Clipboard::SetText(u"abcdef");
    char16_t buffer[4] = {};
    Clipboard::GetText(buffer, 4);
    EXPECT_EQ(std::u16string(u"abc"), std::u16string(buffer));
    // One entry for setting and one for getting, both false: neither call asks the platform to
    // report errors.
    EXPECT_EQ((std::vector<bool>{false, false}), clipboard.reports);
}

TEST_F(ClipboardTest, ABufferWithoutRoomIsRefused)
{
    FakeClipboard clipboard;
    g_platformClipboard = &clipboard;
    char16_t buffer[1] = {u'x'};
    Clipboard::GetText(buffer, 0);
    // With a size of 0 there is no room even for the closing zero, so the buffer stays untouched
    // and the platform is not called.
    EXPECT_EQ(u'x', buffer[0]);
    EXPECT_TRUE(clipboard.reports.empty());
    EXPECT_EQ((std::vector<std::string>{"bufferSize > 0"}), capture.Asserts());
}
}
