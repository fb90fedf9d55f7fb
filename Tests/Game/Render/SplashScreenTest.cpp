// The splash screen: the crop that keeps the backdrop's aspect ratio (a wide image on a narrow
// window, a narrow image on a wide one, equal ratios, sizes of nothing), the shipped definition
// and its backdrop, a definition that is missing or damaged, and a binary one whose name is too
// long for the name buffer.
#include "Game/Render/SplashScreen.h"

#include "Core/Render/Texture/Texture.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
TEST(SplashScreenTest, TheCropKeepsTheBackdropsAspectRatioAndTakesEqualStripsOffBothSides)
{
    struct Case
    {
        const char* what;
        Rect viewport;
        Size texture;
        UvRect crop;
    };
    // In the first row the window's ratio is 800/600 = 1.333 and the image's 1600/900 = 1.778. The
    // visible share of the width is 1.333/1.778 = 0.75, and the remaining 0.25 is split into 0.125
    // on each side, giving U from 0.125 to 0.875. The second row is the same sum for the height.
    // The offset viewport is 900 - 100 by 650 - 50, again 800 x 600. Sizes with a zero have no
    // ratio and give the whole image.
    const Case cases[] = {
        {"16:9 on 4:3: full height, the sides cut", Rect(0, 0, 800, 600), Size(1600, 900),
         UvRect(0.125f, 0.0f, 0.875f, 1.0f)},
        {"4:3 on 16:9: full width, top and bottom cut", Rect(0, 0, 1600, 900), Size(800, 600),
         UvRect(0.0f, 0.125f, 1.0f, 0.875f)},
        {"an offset viewport counts by its size", Rect(100, 50, 900, 650), Size(1600, 900),
         UvRect(0.125f, 0.0f, 0.875f, 1.0f)},
        {"equal ratios: uncropped", Rect(0, 0, 1920, 1080), Size(1280, 720), UvRect(0.0f, 0.0f, 1.0f, 1.0f)},
        {"a texture that did not load", Rect(0, 0, 800, 600), Size(0, 0), UvRect(0.0f, 0.0f, 1.0f, 1.0f)},
        {"a texture of no width", Rect(0, 0, 800, 600), Size(0, 64), UvRect(0.0f, 0.0f, 1.0f, 1.0f)},
        {"a viewport of no height", Rect(0, 0, 800, 0), Size(1600, 900), UvRect(0.0f, 0.0f, 1.0f, 1.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so that a size of nothing is also shown to pass without
        // an assert or an error.
        OutputCapture capture;
        const UvRect crop = SplashScreen::ComputeCrop(c.viewport, c.texture);
        EXPECT_NEAR(crop.leftU, c.crop.leftU, 1e-5f);
        EXPECT_NEAR(crop.topV, c.crop.topV, 1e-5f);
        EXPECT_NEAR(crop.rightU, c.crop.rightU, 1e-5f);
        EXPECT_NEAR(crop.bottomV, c.crop.bottomV, 1e-5f);
        EXPECT_TRUE(capture.IsClean()) << ::testing::PrintToString(capture.Asserts());
    }
}

TEST(SplashScreenTest, TheShippedDefinitionNamesABackdropThatIsShipped)
{
    // The text archive's pools report into the registry.
    PoolRegistryScope pools;
    ScopedDataFolder data;
    const std::string shipped = std::string(TestPaths::DataDir()) + "/";
    // Copies the shipped definition into the scoped data folder, where LoadDefinition looks for
    // it.
    data.Write("Window/SplashScreen.window", ReadWholeFile(shipped + "Window/SplashScreen.window"));
    SplashScreen::BackdropTextureName name;
    OutputCapture capture;
    SplashScreen::LoadDefinition(name);
    EXPECT_STREQ(name.GetBuffer(), "SplashScreen_Backdrop");
    EXPECT_TRUE(capture.IsClean()) << ::testing::PrintToString(capture.Errors())
                                   << ::testing::PrintToString(capture.Asserts());
    // The definition gives just a name, so the image file behind it is checked separately.
    EXPECT_FALSE(ReadWholeFile(shipped + "Texture/SplashScreen_Backdrop.tga").empty());

    // Declared before the splash screen, so it is in place when Setup asks for the texture and is
    // destroyed after the splash screen.
    FakeTextureSystem textures;
    SplashScreen splash;
    splash.Setup();
    ASSERT_NE(splash.GetBackdropTexture(), nullptr);
    EXPECT_STREQ(splash.GetBackdropTexture()->GetName(), "SplashScreen_Backdrop");
    // Has to give back the reference Setup took as well as clear the pointer; the held count of 0
    // shows that it does.
    splash.Teardown();
    EXPECT_EQ(splash.GetBackdropTexture(), nullptr);
    EXPECT_EQ(textures.HeldReferences(), 0);
}

TEST(SplashScreenTest, AMissingOrDamagedDefinitionLeavesTheNameAsItWas)
{
    ScopedDataFolder data;
    SplashScreen::BackdropTextureName name;
    // A recognisable value, so that a name left alone can be told from one that was cleared.
    name = "Before";
    {
        OutputCapture capture;
        // Nothing has been written to the data folder yet, so the file is missing.
        SplashScreen::LoadDefinition(name);
        EXPECT_STREQ(name.GetBuffer(), "Before");
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find("File not found"), std::string::npos);
        EXPECT_NE(capture.Errors()[0].find("SplashScreen::LoadDefinition"), std::string::npos) << "the requester";
    }
    {
        data.Write("Window/SplashScreen.window", "not an archive at all");
        OutputCapture capture;
        SplashScreen::LoadDefinition(name);
        EXPECT_STREQ(name.GetBuffer(), "Before");
    }
}
// A binary window definition holding only the name (version 0, the length word little-endian).
std::string BinarySplashDefinition(const std::string& backdropName)
{
    // The zero bytes are made by count, because a literal converted to a string would end at its
    // first zero.
    std::string bytes = std::string("BIN") + std::string(4, '\0');
    const uint32_t length = static_cast<uint32_t>(backdropName.size());
    // Shifting fixes the byte order whatever the machine's own is: a length of 300 (0x12C) is
    // written as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((length >> shift) & 0xFFu);
    return bytes + backdropName;
}

TEST(SplashScreenTest, ABinaryNameLongerThanTheBufferIsRefusedWithAReportAndTheNameKept)
{
    // The whole name is read into a pooled string.
    PoolRegistryScope pools;
    ScopedDataFolder data;
    struct Case
    {
        int32_t length;
        bool isTaken;
    };
    const int32_t longest = SplashScreen::kMaxBackdropTextureNameLength;
    // The limit itself still fits and is taken whole, so it counts the name's characters; one more
    // is refused. The last case is far beyond the buffer and not just one past it.
    for (const Case& c : {Case{longest, true}, Case{longest + 1, false}, Case{4 * longest, false}})
    {
        SCOPED_TRACE(c.length);
        const std::string backdrop(static_cast<size_t>(c.length), 'n');
        data.Write("Window/SplashScreen.window", BinarySplashDefinition(backdrop));
        SplashScreen::BackdropTextureName name;
        // A refused name must leave this value, not a shortened piece of the long one.
        name = "Before";
        OutputCapture capture;
        SplashScreen::LoadDefinition(name);
        // A name that is too long counts as bad data: it is reported as an error and must not trip
        // an assert.
        EXPECT_TRUE(capture.Asserts().empty()) << ::testing::PrintToString(capture.Asserts());
        if (c.isTaken)
        {
            EXPECT_EQ(std::string(name.GetBuffer()), backdrop);
            EXPECT_TRUE(capture.Errors().empty()) << ::testing::PrintToString(capture.Errors());
            continue;
        }
        EXPECT_STREQ(name.GetBuffer(), "Before");
        // The report is read by index below, so the test stops here if there is none.
        ASSERT_FALSE(capture.Errors().empty());
        EXPECT_NE(capture.Errors()[0].find("backdropTextureName"), std::string::npos)
            << ::testing::PrintToString(capture.Errors());
        EXPECT_NE(capture.Errors()[0].find("SplashScreen"), std::string::npos) << "the file";
    }
}
} // namespace
