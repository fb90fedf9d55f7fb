/*
 * Tests SdlCursor with the calls to the video driver replaced by a recorder, so that the exact
 * order of create, set, show, hide and free can be compared. The fixture writes two good icon
 * images and one broken one to a data folder and gives the cursor a GL device. Most tests then
 * load icons, select them and take the cursor through set-up, device loss, reset and teardown. Two
 * tests need no cursor object and check only the conversion of image bytes to icon pixels.
 */
#include "CorePlatform/Sdl/SdlCursor.h"

#include "Core/Render/CursorIcon.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlDevice.h"
#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Pixels are 32-bit words with alpha in the top byte, then red, green and blue.
constexpr uint32_t kCursorTestBlack = 0xFF000000u;
constexpr uint32_t kCursorTestWhite = 0xFFFFFFFFu;
constexpr uint32_t kCursorTestRed = 0xFFFF0000u;

// The video driver's side as a driver with colour cursors (or, switched off, one without) would
// take it, every call kept in order.
class RecordingSdlCursor final : public SdlCursor
{
public:
    using SdlCursor::SdlCursor;

    // Switched off before icons are loaded, it makes every creation return null.
    bool hasColorCursors = true;
    std::vector<std::string> calls;
    std::vector<uint32_t> lastPixels;
    Point lastHotSpot;

    // Finds a cursor's number by comparing addresses with the handle slots; a pointer that was not
    // handed out here, null included, is "unknown".
    std::string NameOf(const SDL_Cursor* cursor) const
    {
        for (size_t i = 0; i < handles.size(); ++i)
            if (cursor == reinterpret_cast<const SDL_Cursor*>(&handles[i]))
                return "cursor" + std::to_string(i);
        return "unknown";
    }

protected:
    SDL_Cursor* CreateColorCursor(SDL_Surface* surface, int32_t hotX, int32_t hotY) override
    {
        // Hot spot and pixels are recorded before the decision to fail, so they are there even
        // when no cursor comes back.
        lastHotSpot = Point(hotX, hotY);
        const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
        // Copies width times height pixels in one run, which needs 32-bit pixels and rows without
        // padding.
        lastPixels.assign(pixels, pixels + surface->w * surface->h);
        if (!hasColorCursors || made == handles.size())
        {
            calls.push_back("create none");
            return nullptr;
        }
        // The address of a slot serves as the cursor and is never read through. The slot number
        // only rises, so a freed cursor's name is not used again: after cursor0 and cursor1 the
        // next one is cursor2.
        SDL_Cursor* cursor = reinterpret_cast<SDL_Cursor*>(&handles[made++]);
        calls.push_back("create " + NameOf(cursor));
        return cursor;
    }
    void FreeCursor(SDL_Cursor* cursor) override { calls.push_back("free " + NameOf(cursor)); }
    void SetCursorProperties(SDL_Cursor* cursor) override { calls.push_back("set " + NameOf(cursor)); }
    void ShowCursor(bool show) override { calls.push_back(show ? "show" : "hide"); }

private:
    // Only the addresses matter, not the contents; sixteen cursors can be made per recorder.
    std::array<char, 16> handles = {};
    size_t made = 0;
};

// A 16 x 16 icon: opaque black but for a red pixel at (3, 5) and a white one at (15, 15).
std::vector<uint32_t> CursorTestIconPixels()
{
    std::vector<uint32_t> pixels(16 * 16, kCursorTestBlack);
    // Rows follow each other, so (x, y) is at y * 16 + x: (3, 5) is index 83.
    pixels[5 * 16 + 3] = kCursorTestRed;
    pixels[15 * 16 + 15] = kCursorTestWhite;
    return pixels;
}

class SdlCursorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.IsCreated());
        // Both files hold the same picture in different encodings, so either icon can be checked
        // against the same pixel values.
        data.Write("Texture/pointer.tga", TextureFileBytes::Tga(16, 16, 32, false, true, CursorTestIconPixels()));
        data.Write("Texture/grab.tga", TextureFileBytes::Tga(16, 16, 24, true, false, CursorTestIconPixels()));
        data.Write("Texture/broken.tga", std::string("not an image"));
    }

    void TearDown() override
    {
        // Icons go before Teardown, which asserts if some are still loaded. A test that destroys
        // one itself must set its pointer to null, or it would be destroyed twice.
        for (CursorIcon* icon : {pointer, grab})
            if (icon != nullptr)
                cursor.DestroyIcon(icon);
        cursor.Teardown();
    }

    void LoadBoth()
    {
        // The hot spot (3, 5) is the place of the red pixel in the source image.
        pointer = cursor.LoadIcon("pointer", Point(3, 5), "Texture", "SdlCursorTest");
        grab = cursor.LoadIcon("grab", Point(8, 8), "Texture", "SdlCursorTest");
        ASSERT_NE(pointer, nullptr);
        ASSERT_NE(grab, nullptr);
    }

    // The order of these members matters: the cursor uses the device and so comes after it and is
    // destroyed before it, while the output capture outlives them all.
    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ScopedGlDevice device;
    RecordingSdlCursor cursor{device.GetGl()};
    CursorIcon* pointer = nullptr;
    CursorIcon* grab = nullptr;
};

using CursorCalls = std::vector<std::string>;

// The first assertion or error reported, for a failure's message.
std::string FirstCursorProblem(const OutputCapture& output)
{
    // Asserts take precedence over errors.
    if (!output.Asserts().empty())
        return output.Asserts().front();
    return output.Errors().empty() ? "" : output.Errors().front();
}
}

// Scaling doubles each pixel without blending: the red one at (3, 5) covers columns 6 and 7 of
// rows 10 and 11, and the white one at (15, 15) ends at (31, 31).
TEST(SdlCursorIconPixelsTest, OpaqueBlackTurnsTransparentAndTheImageIsScaledToThirtyTwo)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"32-bit top first", TextureFileBytes::Tga(16, 16, 32, false, true, CursorTestIconPixels())},
        {"24-bit run-length bottom first", TextureFileBytes::Tga(16, 16, 24, true, false, CursorTestIconPixels())}};
    for (const Case& c : cases)
    {
        std::vector<uint32_t> pixels;
        const char* error = "";
        ASSERT_TRUE(SdlCursor::MakeIconPixels(c.bytes.data(), c.bytes.size(), pixels, error)) << c.name << error;
        ASSERT_EQ(pixels.size(), 32u * 32u) << c.name;
        // Each source pixel covers 2 x 2 icon pixels.
        EXPECT_EQ(pixels[10 * 32 + 6], kCursorTestRed) << c.name;
        EXPECT_EQ(pixels[11 * 32 + 7], kCursorTestRed) << c.name;
        EXPECT_EQ(pixels[31 * 32 + 31], kCursorTestWhite) << c.name;
        // Black becomes zero in the whole word, not just in its alpha.
        EXPECT_EQ(pixels[0], 0u) << c.name;
        // Column 8 belongs to the next source pixel, (4, 5), so the red must not reach it.
        EXPECT_EQ(pixels[10 * 32 + 8], 0u) << c.name;
    }
    const std::string garbage = "no TGA here";
    std::vector<uint32_t> pixels;
    const char* error = "";
    EXPECT_FALSE(SdlCursor::MakeIconPixels(garbage.data(), garbage.size(), pixels, error));
    EXPECT_STRNE(error, "");
}

TEST(SdlCursorIconPixelsTest, TheShippedCursorsAreOpaqueWhereTheyPointAndClearAround)
{
    int32_t imageCount = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TestPaths::DataDir()) / "Cursor"))
    {
        if (entry.path().extension() != ".tga")
            continue;
        ++imageCount;
        const std::string name = entry.path().filename().string();
        std::ifstream file(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this line from being parsed as a
        // function declaration.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<uint32_t> pixels;
        const char* error = "";
        ASSERT_TRUE(SdlCursor::MakeIconPixels(bytes.data(), bytes.size(), pixels, error)) << name << ": " << error;
        int32_t opaque = 0;
        // Counts the pixels whose alpha is full.
        for (uint32_t pixel : pixels)
            opaque += (pixel >> 24) == 0xFF ? 1 : 0;
        // The picture must cover more than 40 but fewer than 512 of the 1024 pixels, so neither an
        // empty nor a solid square passes.
        EXPECT_GT(opaque, 40) << name;
        EXPECT_LT(opaque, 32 * 32 / 2) << name;
    }
    // Without this an empty folder would pass with nothing checked.
    EXPECT_GT(imageCount, 0);
}

TEST_F(SdlCursorTest, AMissingOrUnreadableIconFileGivesNoCursor)
{
    cursor.Setup();
    // The two failures differ: a missing file gives no icon at all, while an unreadable image
    // gives an icon that has no cursor and reports an error naming the file.
    EXPECT_EQ(cursor.LoadIcon("absent", Point(0, 0), "Texture", "SdlCursorTest"), nullptr);
    EXPECT_EQ(cursor.GetIconCount(), 0);
    CursorIcon* broken = cursor.LoadIcon("broken", Point(0, 0), "Texture", "SdlCursorTest");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(SdlCursor::HasSdlCursor(broken));
    ASSERT_FALSE(output.Errors().empty());
    EXPECT_NE(output.Errors().back().find("broken.tga"), std::string::npos) << output.Errors().back();
    // The set-up's pass hides the cursor, as nothing is selected; so does an icon without cursor.
    cursor.SelectIcon(broken);
    EXPECT_EQ(cursor.calls, CursorCalls({"hide", "hide"}));
    cursor.SelectIcon(nullptr);
    // The fixture's TearDown knows only the pointer and grab icons, so this one is destroyed here.
    cursor.DestroyIcon(broken);
}

TEST_F(SdlCursorTest, SelectingShowsTheIconOnceAndDestroyingTheSelectedOneHidesItFirst)
{
    cursor.Setup();
    LoadBoth();
    EXPECT_EQ(cursor.calls, CursorCalls({"hide", "create cursor0", "create cursor1"}));
    // The recorder keeps the last creation, that of the grab icon. Its hot spot arrives as given,
    // not doubled along with the image.
    EXPECT_EQ(cursor.lastHotSpot, Point(8, 8));
    EXPECT_EQ(cursor.lastPixels[10 * 32 + 6], kCursorTestRed);
    cursor.calls.clear();

    cursor.SelectIcon(pointer);
    // Selecting the icon that is already selected makes no driver calls.
    cursor.SelectIcon(pointer);
    EXPECT_EQ(cursor.calls, CursorCalls({"set cursor0", "show"}));
    cursor.SetPosition(100, 200);
    int32_t x = 0;
    int32_t y = 0;
    cursor.GetPositionWithHotSpot(x, y);
    // The selected icon's hot spot is added to the position: 100 + 3 and 200 + 5.
    EXPECT_EQ(Point(x, y), Point(103, 205));

    cursor.calls.clear();
    cursor.DestroyIcon(pointer);
    pointer = nullptr;
    // Hiding comes first so that the driver is not left showing a cursor that has been freed.
    EXPECT_EQ(cursor.calls, CursorCalls({"hide", "free cursor0"}));
    EXPECT_EQ(cursor.GetSelectedIcon(), nullptr);
    cursor.GetPositionWithHotSpot(x, y);
    // With nothing selected there is no hot spot to add.
    EXPECT_EQ(Point(x, y), Point(100, 200));
    EXPECT_TRUE(output.IsClean()) << FirstCursorProblem(output);
}

TEST_F(SdlCursorTest, WithoutADeviceIconsWaitForTheResetToGetTheirCursors)
{
    // Before Setup the cursor has no device to make cursors on.
    LoadBoth();
    // The selection is remembered although it can only hide for now; Setup then makes the cursors
    // in the order of loading and shows the selected one.
    cursor.SelectIcon(grab);
    EXPECT_EQ(cursor.calls, CursorCalls({"hide"}));
    cursor.calls.clear();
    cursor.Setup();
    EXPECT_EQ(cursor.calls, CursorCalls({"create cursor0", "create cursor1", "set cursor1", "show"}));

    // A loss frees every cursor; selecting then hides, and the next reset makes them anew.
    cursor.calls.clear();
    cursor.LoseDeviceObjects(device.GetGl());
    cursor.SelectIcon(pointer);
    // The loss itself only frees; the "hide" comes from the selection after it.
    EXPECT_EQ(cursor.calls, CursorCalls({"free cursor0", "free cursor1", "hide"}));
    EXPECT_FALSE(SdlCursor::HasSdlCursor(pointer));
    cursor.calls.clear();
    cursor.ResetDeviceObjects(device.GetGl());
    // The selection made during the loss counts: cursor2 is the pointer icon's new cursor.
    EXPECT_EQ(cursor.calls, CursorCalls({"create cursor2", "create cursor3", "set cursor2", "show"}));
    cursor.SelectIcon(nullptr);
    EXPECT_TRUE(output.IsClean()) << FirstCursorProblem(output);
}

TEST_F(SdlCursorTest, ADriverWithoutColourCursorsHidesTheCursorForEveryIcon)
{
    cursor.hasColorCursors = false;
    cursor.Setup();
    LoadBoth();
    EXPECT_FALSE(SdlCursor::HasSdlCursor(pointer));
    // Drops the failed creations, so that only the selections are compared.
    cursor.calls.clear();
    cursor.SelectIcon(pointer);
    cursor.SelectIcon(grab);
    // The two icons differ, so each selection is a change and hides anew.
    EXPECT_EQ(cursor.calls, CursorCalls({"hide", "hide"}));
    cursor.SelectIcon(nullptr);
    EXPECT_TRUE(output.IsClean()) << FirstCursorProblem(output);
}

TEST_F(SdlCursorTest, TheOffscreenDriverMakesNoColourCursorSoTheDeviceCursorStaysHidden)
{
    // A plain SdlCursor, not the recorder, so the calls reach SDL's real driver.
    SdlCursor plain(device.GetGl());
    plain.SetUseDeviceCursor(true);
    plain.Setup();
    CursorIcon* icon = plain.LoadIcon("pointer", Point(1, 1), "Texture", "SdlCursorTest");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(SdlCursor::HasSdlCursor(icon));
    plain.SelectIcon(icon);
    EXPECT_FALSE(device.GetGl().IsCursorShown());
    plain.SelectIcon(nullptr);
    plain.DestroyIcon(icon);
    plain.Teardown();
    // Teardown also switches the device cursor off again on the GL device.
    EXPECT_FALSE(device.GetGl().IsUsingDeviceCursor());
    EXPECT_TRUE(output.IsClean()) << FirstCursorProblem(output);
}

TEST_F(SdlCursorTest, TeardownWithAnIconStillLoadedIsReported)
{
    cursor.Setup();
    LoadBoth();
    cursor.SelectIcon(grab);
    cursor.Teardown();
    // The selection is checked before the icon list, and one failed check does not stop the other.
    ASSERT_EQ(output.Asserts().size(), 2u);
    EXPECT_NE(output.Asserts()[0].find("selectedIcon == NULL"), std::string::npos);
    EXPECT_NE(output.Asserts()[1].find("icons.Count() == 0"), std::string::npos);
    // The icons outlive this first Teardown: the fixture's TearDown still destroys both and then
    // calls Teardown again.
    cursor.SelectIcon(nullptr);
}
