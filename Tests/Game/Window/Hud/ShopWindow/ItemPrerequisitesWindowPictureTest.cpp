// The recipe tree as the program draws it: a recipe of three levels (a parent of three components,
// one of them a composite of its own) selected, in the shipped arrow, ring and frame brushes and the
// shipped items' icons, on a headless device, compared with a kept picture.
#include "Core/Window/RootWindow.h"
#include "Game/Window/Hud/ShopWindow/ItemPrerequisitesWindow.h"
#include "Support/RecipeItemWorld.h"
#include "Support/ScopedGlobal.h"
#include "Support/ShippedGlPainter.h"
#include "Support/TestPaths.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Only the size differs from the small window the other options come from. The width of 240 has
// room for the first row of components, which runs from 24 to 216 with the offsets set below.
RenderDeviceOptions RecipePictureWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(240, 180);
    return options;
}

class ItemPrerequisitesWindowPictureTest : public RecipeItemWorld
{
protected:
    void SetUp() override
    {
        drawing = std::make_unique<ShippedGlPainter>(RecipePictureWindow());
        // A failed setup ends SetUp here and skips the test body, but googletest still calls
        // TearDown, so the clean-up has to cope with a half-built fixture.
        ASSERT_TRUE(drawing->Setup());
        ItemPrerequisitesWindowDef& def = tree.GetDef();
        def.layout = WholeAreaLayout();
        def.rootItemLayout = WholeAreaLayout();
        def.rootItemLayout.margins.left = 96;
        def.rootItemLayout.margins.top = 8;
        def.itemAreaSize = Point(48, 48);
        def.verticalStride = 64;
        def.verticalArrowWidth = 4;
        def.horizontalArrowHeight = 4;
        def.horizontalArrowWidthAdjust = 4;
        def.itemIconLayout = WholeAreaLayout();
        def.itemSelectedOverlayLayout = WholeAreaLayout();
        // One brush serves the stem, the drops and the bar, so the picture tells these pieces
        // apart only by their place and size.
        for (BrushId* arrow : {&def.verticalArrowTopIcon, &def.verticalArrowBottomIcon, &def.horizontalArrowIcon})
            arrow->SetName("ShopRecipe_Arrow");
        def.selectedItemOverlay.SetName("ShopRecipe_Selected");
        // The entry for a count of n sits at index n - 1 and centres n components under their
        // parent. For three, the first starts at -(72 * 2) / 2 = -72 and the others follow at 0
        // and 72, while a single component keeps its parent's left edge.
        for (int32_t level = 0; level < ItemPrerequisitesWindowDef::kLevelCount; ++level)
            for (int32_t count = 1; count <= ItemPrerequisitesWindowDef::kMaxOffsetsPerLevel; ++count)
            {
                ItemLayoutOffset& offset = def.layoutOffsets[level].PushBack();
                offset.horizontalStride = 72;
                offset.leftOffset = -(72 * (count - 1)) / 2;
            }
        shop.itemCommonDef.normalOverlay.SetName("HudButton_Frame");
        // No player: the front end's tree, without costs.
        shop.activePlayer = nullptr;
        shop.context = ShopWindowContext::FrontEnd;
        // Four icons cover the five nodes, because R_L1 stands in the tree twice.
        for (const auto& [item, icon] : {std::pair<const char*, const char*>{"R_Three", "EntityIcon_Item_Warblade"},
                                         {"R_L1", "EntityIcon_Item_IronBlade"},
                                         {"R_Mid", "EntityIcon_Item_ThornGuard"},
                                         {"R_L2", "EntityIcon_Item_MarshTonic"}})
            ItemDef(item).icon.SetName(icon);
        // The root takes its size from the painter, so the painter must exist by now. The layout
        // is refreshed last, once the tree is a child and can get its area from the root.
        root.SetArea(Rect(0, 0, drawing->width, drawing->height));
        root.AddChild(tree);
        root.RefreshLayoutRecursive();
    }
    void TearDown() override
    {
        // The tree lets go of its nodes and leaves the root before the device goes down, so no
        // window is still attached when the painter is destroyed.
        tree.Clear();
        root.RemoveAllChildren();
        if (drawing != nullptr)
            drawing->Teardown();
        drawing.reset();
    }

    std::unique_ptr<ShippedGlPainter> drawing;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
    ItemPrerequisitesWindow tree{shop};
};
} // namespace

TEST_F(ItemPrerequisitesWindowPictureTest, ARecipeOfThreeLevelsLooksAsKept)
{
    // The first call builds the tree with the root selected, and the second moves the selection to
    // node 2, R_Mid. The ring is thus drawn on a composite inside the tree.
    tree.SetItem(Item("R_Three"), -1);
    tree.SetItem(Item("R_Three"), 2);
    ASSERT_EQ(tree.Nodes().Count(), 5);
    // The cursor is outside the window, so no node is drawn as hovered.
    const RenderedImage image = drawing->DrawFrame(root, tree, Point(-1, -1));
    const std::string reference =
        std::string(TestPaths::SourceDir()) + "/Tests/Game/Window/Hud/ShopWindow/Fixtures/ItemPrerequisitesWindow.bmp";
    EXPECT_EQ("", image.Differences(RenderedImage::LoadBmp(reference)))
        << "drawn: " << image.SaveToTemp("ItemPrerequisitesWindow-drawn.bmp");
    // The streamed part is evaluated only when the expectation fails, so the first element is read
    // only when the list has one.
    EXPECT_TRUE(drawing->shaders.capture.Asserts().empty()) << drawing->shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing->shaders.capture.Errors().empty()) << drawing->shaders.capture.Errors()[0];
}
