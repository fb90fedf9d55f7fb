// The shop as the program draws it: a match of five a side in the shipped map's mode that sells items, the HUD's
// shipped definitions over the shipped styles on a headless device at a third of the HUD's design size, the shop opened
// over its catalogue in the list view, and compared, cut to its dialog frame, with a small kept picture.
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Window/Hud/ShopWindow/ShopWindow.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScoreHudScreen.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedHudFiles.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
RenderDeviceOptions ShopPictureWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(640, 360);
    return options;
}

class ShopWindowPictureTest : public ScoreHudScreen
{
protected:
    // The game first, from the shipped data; then the device, whose data folder holds the shipped
    // brushes, fonts, textures and window definitions the HUD reads.
    void StartDrawing()
    {
        // The mode that sells the shipped items.
        StartGame(5, {}, DebugWorldState(), "Classic");
        if (HasFatalFailure())
            return;
        drawing = std::make_unique<ShippedGlPainter>(ShopPictureWindow());
        ASSERT_TRUE(drawing->Setup());
        strings.LoadTable(ShippedEnglishStrings());
        for (const std::string& name : ShippedHudFileNames())
        {
            const std::string file = "Window/" + name + WindowDefSystem::kExtension;
            drawing->shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        registrations = std::make_unique<WindowDefRegistrations>(styles.defs);
        hud = std::make_unique<Hud>(&client);
        hud->RegisterDefs(*registrations);
        styles.Load(drawing->shaders.data);
        root.SetArea(Rect(0, 0, drawing->width, drawing->height));
        hud->SetupWindows();
        root.AddChild(*hud);
        // As the program does once its windows are attached: the definitions were read before.
        root.NotifyDefsLoadedRecursive();
        root.RefreshLayoutRecursive();
    }

    void TearDown() override
    {
        root.RemoveAllChildren();
        hud.reset();
        registrations.reset();
        styles.Teardown();
        if (drawing != nullptr)
            drawing->Teardown();
        drawing.reset();
    }

    ScopedStringSystem strings;
    ShippedScreenLibrary styles;
    std::unique_ptr<ShippedGlPainter> drawing;
    std::unique_ptr<WindowDefRegistrations> registrations;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
} // namespace

TEST_F(ShopWindowPictureTest, TheOpenShopOverAMatchLooksAsKept)
{
    StartDrawing();
    ASSERT_FALSE(HasFatalFailure());
    ShopWindow& shop = hud->GetShopWindow();
    shop.Open();
    ASSERT_TRUE(shop.IsVisible());
    ASSERT_GT(shop.GetShopItemListBox().ItemCount(), 0) << "the catalogue of the shipped map's mode";
    root.RefreshLayoutRecursive();
    const RenderedImage frame = drawing->DrawFrame(root, shop, Point(-1, -1));
    const Rect& area = shop.DialogFrame().Area();
    const RenderedImage image = frame.Cropped(area.left, area.top, area.right, area.bottom);
    ASSERT_GT(image.size.width, 0) << "the shop's frame lies outside the picture";
    const std::string reference =
        std::string(TestPaths::SourceDir()) + "/Tests/Game/Window/Hud/ShopWindow/Fixtures/ShopWindow.bmp";
    EXPECT_EQ("", image.Differences(RenderedImage::LoadBmp(reference)))
        << "drawn: " << image.SaveToTemp("ShopWindow-drawn.bmp");
    EXPECT_TRUE(drawing->shaders.capture.Asserts().empty()) << drawing->shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing->shaders.capture.Errors().empty()) << drawing->shaders.capture.Errors()[0];
}
