/*
 * Draws brushes through a recording Prim2D and compares the boxes, texture coordinates, colour and
 * texture of the quads with values worked out by hand. A test fills the brush with MakeBrush or
 * sets it up itself, SetTexturePoolType acquires the textures, and Draw renders the Normal state
 * and flushes the batch into prim.quads, which stay readable until the next Draw. Reports are read
 * from an OutputCapture, which has to exist before the call it listens to. Textures are counted
 * references, so a brush that already holds some is released before it is made again.
 */
#include "Core/Render/Brush/Brush.h"

#include "Core/Render/Brush/BrushAtlas.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Four different components, so swapped channels would show, and all exact in binary, so they can
// be compared with EXPECT_EQ.
const Color kTint(0.5f, 0.75f, 1.0f, 0.25f);

// The quads a brush drew, in order, each with the texture bound while it was drawn.
class BrushRecordingPrim2D : public Prim2D
{
public:
    struct Quad
    {
        // Corner 0 is the left top and corner 2 the right bottom of an unrotated quad; Box relies
        // on this order.
        Point corners[4];
        UvRect uv;
        Color colour;
        Texture* texture = nullptr;

        // Takes two opposite corners as they are, with no minimum or maximum, so for a rotated
        // quad this is not its bounding box.
        Rect Box() const { return Rect(corners[0].x, corners[0].y, corners[2].x, corners[2].y); }
    };

    void Setup() override {}
    void Teardown() override {}

    std::vector<Rect> Boxes() const
    {
        std::vector<Rect> boxes;
        for (const Quad& quad : quads)
            boxes.push_back(quad.Box());
        return boxes;
    }

    std::vector<Quad> quads;

protected:
    // Binding and drawing are separate calls, so the texture is remembered here and stamped on the
    // quads of the batches that follow.
    void BindTexture(ShaderId, Texture* texture) override { bound = texture; }
    void BindDeviceTexture(ShaderId, DeviceTexture*) override { bound = nullptr; }
    // Copies the areas out of the batch in their order, because the tests look at them after the
    // batch is finished.
    void RenderBuffers(ShaderId, const Cache& items) override
    {
        for (const FillArea& area : items)
        {
            Quad quad;
            for (int32_t i = 0; i < 4; ++i)
                quad.corners[i] = area.corners[i];
            quad.uv = area.texRect;
            quad.colour = area.color;
            quad.texture = bound;
            quads.push_back(quad);
        }
    }

private:
    Texture* bound = nullptr;
};

// Failure text for a list of boxes; an empty list gives an empty string.
std::string Describe(const std::vector<Rect>& boxes)
{
    std::string text;
    for (const Rect& box : boxes)
        text += "(" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " + std::to_string(box.right) +
                ", " + std::to_string(box.bottom) + ") ";
    return text;
}

// EXPECT_FLOAT_EQ allows a few units in the last place, so it does not matter whether the brush
// divides by the texture size or multiplies by its reciprocal.
void ExpectUv(const UvRect& uv, float leftU, float topV, float rightU, float bottomV)
{
    EXPECT_FLOAT_EQ(leftU, uv.leftU);
    EXPECT_FLOAT_EQ(topV, uv.topV);
    EXPECT_FLOAT_EQ(rightU, uv.rightU);
    EXPECT_FLOAT_EQ(bottomV, uv.bottomV);
}

// One brush with the services it needs; the tests vary its image box, margins, mode and target.
class BrushTest : public ::testing::Test
{
protected:
    // The file only has to exist for the name "image" to be found. Its three bytes are no picture:
    // the size comes from fileTextureSize.
    BrushTest() { data.Write("Texture/image.tga", "tga"); }

    // The body of a destructor runs before the members are destroyed, so the references go back
    // while the texture system is still alive.
    ~BrushTest() override { brush.ReleaseTextures(); }

    // Every state shows the box of "image", a texture of the given size.
    void MakeBrush(const Rect& box, int32_t margin, Size textureSize)
    {
        // Has to be set before the textures are acquired at the end, or they would be created with
        // the size of an earlier case.
        textures.fileTextureSize = textureSize;
        for (BrushStateDef& def : brush.defs)
        {
            def.textureName = "image";
            def.pixelBox = box;
        }
        brush.stretchMargins.left = margin;
        brush.stretchMargins.right = margin;
        brush.stretchMargins.top = margin;
        brush.stretchMargins.bottom = margin;
        // Acquires one texture reference per state from the names set above. A brush that still
        // holds textures asserts here, so callers that loop call ReleaseTextures first.
        brush.SetTexturePoolType(TexturePoolType::BrushMainView, "BrushTest");
    }

    // One draw of the Normal state into the target, the batch flushed.
    std::vector<Rect> Draw(BrushRenderMode mode, const Rect& target, float scale = 1.0f, float rotation = 0.0f)
    {
        // Without this the boxes of an earlier draw would be counted again.
        prim.quads.clear();
        prim.StartRendering(ShaderId::Prim2DBrushStateNormal, Rect(0, 0, 640, 480), nullptr);
        BrushRenderParams params;
        params.prim2D = &prim;
        params.rect = target;
        params.scale = scale;
        params.colour = kTint;
        params.mode = mode;
        params.rotation = rotation;
        brush.Render(params);
        // The quads reach the recorder when the batch is flushed, so the boxes are read after this
        // call.
        prim.StopRendering();
        return prim.Boxes();
    }

    // Members are destroyed in reverse order: the brush goes first, and the texture system and the
    // data folder outlive it.
    ScopedDataFolder data;
    FakeTextureSystem textures;
    BrushRecordingPrim2D prim;
    Brush brush;
};
}

// The order checked is TopLeft, Left, BottomLeft, TopRight, Right, BottomRight, Top, Bottom,
// Center. When the margins and one centre pixel need more than the target has, one factor k
// shrinks all four margins, even those along the side that has room: at 11 x 40 the top and bottom
// margins become 5 too. Slices without area are left out, but the overlapping, inverted ones of
// the two fit modes are drawn as they come.
TEST_F(BrushTest, StretchedSlicesFollowTheFittedMarginsInTheirFixedOrder)
{
    struct Case
    {
        const char* name;
        BrushRenderMode mode;
        Rect target;
        int32_t margin;
        float scale;
        std::vector<Rect> expected;
    };
    const Case cases[] = {
        // k = 1/21: every margin truncates to 0, the Center slice covers the pixel.
        {"one pixel, margins of ten", BrushRenderMode::Stretched, Rect(5, 5, 6, 6), 10, 1.0f, {Rect(5, 5, 6, 6)}},
        // need 21 > 11: k = 11/21 leaves 5 + 5 and one pixel between them.
        {"eleven wide",
         BrushRenderMode::Stretched,
         Rect(0, 0, 11, 40),
         10,
         1.0f,
         {Rect(0, 0, 5, 5), Rect(0, 5, 5, 35), Rect(0, 35, 5, 40), Rect(6, 0, 11, 5), Rect(6, 5, 11, 35),
          Rect(6, 35, 11, 40), Rect(5, 0, 6, 5), Rect(5, 35, 6, 40), Rect(5, 5, 6, 35)}},
        // Only the width is fitted: Top and Bottom overlap on the short target.
        {"fit width on a short target",
         BrushRenderMode::StretchedFitWidth,
         Rect(0, 0, 100, 15),
         10,
         1.0f,
         {Rect(0, 0, 10, 10), Rect(0, 10, 10, 5), Rect(0, 5, 10, 15), Rect(90, 0, 100, 10), Rect(90, 10, 100, 5),
          Rect(90, 5, 100, 15), Rect(10, 0, 90, 10), Rect(10, 5, 90, 15), Rect(10, 10, 90, 5)}},
        // Only the height is fitted: the side margins stay 10 on a 12-pixel-wide target.
        {"fit height on a narrow target",
         BrushRenderMode::StretchedFitHeight,
         Rect(0, 0, 12, 50),
         10,
         1.0f,
         {Rect(0, 0, 10, 10), Rect(0, 10, 10, 40), Rect(0, 40, 10, 50), Rect(2, 0, 12, 10), Rect(2, 10, 12, 40),
          Rect(2, 40, 12, 50), Rect(10, 0, 2, 10), Rect(10, 40, 2, 50), Rect(10, 10, 2, 40)}},
        // The scale widens the margins: 10 x 1.5 = 15.
        {"scaled margins",
         BrushRenderMode::Stretched,
         Rect(0, 0, 60, 60),
         10,
         1.5f,
         {Rect(0, 0, 15, 15), Rect(0, 15, 15, 45), Rect(0, 45, 15, 60), Rect(45, 0, 60, 15), Rect(45, 15, 60, 45),
          Rect(45, 45, 60, 60), Rect(15, 0, 45, 15), Rect(15, 45, 45, 60), Rect(15, 15, 45, 45)}},
        {"no margins", BrushRenderMode::Stretched, Rect(3, 4, 50, 60), 0, 1.0f, {Rect(3, 4, 50, 60)}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        OutputCapture capture;
        // Gives back the textures of the previous case, since MakeBrush acquires new ones; on the
        // first pass there are none to give back.
        brush.ReleaseTextures();
        MakeBrush(Rect(0, 0, 40, 40), item.margin, Size(40, 40));
        const std::vector<Rect> boxes = Draw(item.mode, item.target, item.scale);
        EXPECT_EQ(item.expected, boxes) << Describe(boxes);
        // The capture was opened before the brush was made, so this covers acquiring the textures
        // as well as drawing inverted slices.
        EXPECT_TRUE(capture.IsClean());
    }
}

// The image box starts away from the texture's corner and the texture is not square, so a
// forgotten offset or a swapped width and height changes the coordinates.
TEST_F(BrushTest, EachStretchedSliceShowsItsPartOfTheImageInTheColourAndTexture)
{
    MakeBrush(Rect(8, 4, 48, 36), 10, Size(64, 40));
    // Fatal, because front and back below need quads to look at.
    ASSERT_EQ(9u, Draw(BrushRenderMode::Stretched, Rect(0, 0, 100, 100)).size());
    const Texture* texture = brush.GetStateImage(BrushState::Normal).nonAtlasTexture;
    ASSERT_NE(nullptr, texture);
    for (const BrushRecordingPrim2D::Quad& quad : prim.quads)
    {
        EXPECT_EQ(texture, quad.texture);
        EXPECT_EQ(kTint.a, quad.colour.a);
        EXPECT_EQ(kTint.g, quad.colour.g);
    }
    // TopLeft (8, 4) - (18, 14), Center (18, 14) - (38, 26), over a 64 x 40 texture.
    ExpectUv(prim.quads.front().uv, 8.0f / 64, 4.0f / 40, 18.0f / 64, 14.0f / 40);
    // Center is drawn last, so it is the back of the list.
    ExpectUv(prim.quads.back().uv, 18.0f / 64, 14.0f / 40, 38.0f / 64, 26.0f / 40);
    const BrushStateImage& image = brush.GetStateImage(BrushState::Normal);
    // The Right slice lies between the top and bottom margins: x from 48 - 10 = 38 to 48, y from 4
    // + 10 = 14 to 36 - 10 = 26.
    EXPECT_EQ(Rect(38, 14, 48, 26), image.sliceBoxes[static_cast<int32_t>(BrushSlice::Right)]);
    ExpectUv(image.whole, 8.0f / 64, 4.0f / 40, 48.0f / 64, 36.0f / 40);
}

// Centered draws one quad with the whole image, whatever the margins, the scale and the size of
// the target.
TEST_F(BrushTest, CenteredDrawsTheNaturalSizeOverhangingTowardTheTopLeft)
{
    struct Case
    {
        // An odd difference puts the extra pixel at the left and top. A 21-pixel target is 9 short
        // of the 30-pixel image: 5 go to the left and 4 to the right, so 10 to 31 becomes 5 to 35.
        Rect target;
        Rect expected;
    };
    // A 30 x 20 image, the scale ignored.
    const Case cases[] = {
        {Rect(10, 10, 31, 21), Rect(5, 5, 35, 25)},
        {Rect(0, 0, 50, 40), Rect(10, 10, 40, 30)},
        {Rect(0, 0, 1, 1), Rect(-15, -10, 15, 10)},
    };
    // The margin of 4 must have no effect: a sliced image would give more than the one box
    // expected.
    MakeBrush(Rect(2, 2, 32, 22), 4, Size(40, 40));
    for (const Case& item : cases)
    {
        EXPECT_EQ(std::vector<Rect>{item.expected}, Draw(BrushRenderMode::Centered, item.target, 3.0f));
        ExpectUv(prim.quads.at(0).uv, 2.0f / 40, 2.0f / 40, 32.0f / 40, 22.0f / 40);
    }
}

// Tiles run left to right, then row by row downwards. A target that is an exact multiple of the
// image gets no empty tile at its end: 20 pixels give two tiles of 10.
TEST_F(BrushTest, TilesRepeatAtTheImageSizeAndThePartialOnesAreCroppedNotSqueezed)
{
    struct Case
    {
        Rect target;
        std::vector<Rect> expected;
    };
    const Case cases[] = {
        {Rect(0, 0, 25, 10), {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), Rect(20, 0, 25, 10)}},
        {Rect(0, 0, 20, 10), {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)}},
        {Rect(5, 5, 17, 18), {Rect(5, 5, 15, 15), Rect(15, 5, 17, 15), Rect(5, 15, 15, 18), Rect(15, 15, 17, 18)}},
    };
    // A 10 x 10 image at the left of a 20 x 10 texture.
    MakeBrush(Rect(0, 0, 10, 10), 3, Size(20, 10));
    for (const Case& item : cases)
    {
        // The scale of 2 is passed to show that it is ignored; tiles of 20 pixels would not match.
        const std::vector<Rect> boxes = Draw(BrushRenderMode::Tiled, item.target, 2.0f);
        EXPECT_EQ(item.expected, boxes) << Describe(boxes);
    }
    Draw(BrushRenderMode::Tiled, Rect(0, 0, 25, 10));
    // The image covers 10 of the texture's 20 pixels, so a full tile ends at u = 0.5 and a tile
    // cut to 5 pixels at 5 / 20 = 0.25.
    ExpectUv(prim.quads.at(0).uv, 0.0f, 0.0f, 0.5f, 1.0f);
    // The last 5 pixels show the left half of the image.
    ExpectUv(prim.quads.at(2).uv, 0.0f, 0.0f, 0.25f, 1.0f);
}

// The slices keep the order of the stretched modes, and a tiled slice puts all its tiles in its
// place in that order.
TEST_F(BrushTest, EdgeTiledStretchesTheCornersAndTilesEdgesAndCentre)
{
    // A 30 x 30 image with margins of 10: every slice is 10 x 10.
    MakeBrush(Rect(0, 0, 30, 30), 10, Size(30, 30));
    const std::vector<Rect> boxes = Draw(BrushRenderMode::StretchedEdgeTiled, Rect(0, 0, 50, 30));
    // The target leaves 50 - 20 = 30 pixels between the side margins and 10 between top and
    // bottom. Top, Bottom and Center take three tiles, Left and Right one, which makes 15 quads
    // with the four corners.
    const std::vector<Rect> expected = {
        Rect(0, 0, 10, 10),   Rect(0, 10, 10, 20),  Rect(0, 20, 10, 30),  Rect(40, 0, 50, 10),  Rect(40, 10, 50, 20),
        Rect(40, 20, 50, 30), Rect(10, 0, 20, 10),  Rect(20, 0, 30, 10),  Rect(30, 0, 40, 10),  Rect(10, 20, 20, 30),
        Rect(20, 20, 30, 30), Rect(30, 20, 40, 30), Rect(10, 10, 20, 20), Rect(20, 10, 30, 20), Rect(30, 10, 40, 20),
    };
    EXPECT_EQ(expected, boxes) << Describe(boxes);
    // Every tile of the top edge shows the whole Top slice.
    for (size_t i = 6; i < 9; ++i)
        ExpectUv(prim.quads.at(i).uv, 10.0f / 30, 0.0f, 20.0f / 30, 10.0f / 30);
}

// An empty target is quietly skipped in all six modes, while an unknown mode is a caller's mistake
// and asserts.
TEST_F(BrushTest, ATargetWithoutAreaOrAModeOutsideTheSixDrawsNothing)
{
    MakeBrush(Rect(0, 0, 10, 10), 2, Size(10, 10));
    const BrushRenderMode modes[] = {BrushRenderMode::Centered,           BrushRenderMode::Tiled,
                                     BrushRenderMode::Stretched,          BrushRenderMode::StretchedFitWidth,
                                     BrushRenderMode::StretchedFitHeight, BrushRenderMode::StretchedEdgeTiled};
    // No width, no height, and a right edge left of the left edge.
    const Rect emptyTargets[] = {Rect(5, 5, 5, 20), Rect(5, 5, 20, 5), Rect(10, 10, 0, 20)};
    OutputCapture capture;
    for (BrushRenderMode mode : modes)
        for (const Rect& target : emptyTargets)
            EXPECT_TRUE(Draw(mode, target).empty()) << static_cast<int32_t>(mode);
    // Checked before the unknown mode is drawn, because that one asserts into the same capture.
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(Draw(static_cast<BrushRenderMode>(6), Rect(0, 0, 10, 10)).empty());
    EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
}

// Stretched is reported when it has margins to slice by; StretchedEdgeTiled is reported even with
// margins of 0.
TEST_F(BrushTest, RotatedBrushesWithMarginsAreReportedAndDrawnAnyway)
{
    struct Case
    {
        BrushRenderMode mode;
        int32_t margin;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {BrushRenderMode::Stretched, 4, {"a rotated Stretched brushes has non-zero stretch margins"}},
        {BrushRenderMode::Stretched, 0, {}},
        {BrushRenderMode::StretchedEdgeTiled, 4, {"attempted to render a rotated StretchedEdgeTiled brush."}},
        {BrushRenderMode::StretchedEdgeTiled, 0, {"attempted to render a rotated StretchedEdgeTiled brush."}},
    };
    for (const Case& item : cases)
    {
        brush.ReleaseTextures();
        MakeBrush(Rect(0, 0, 16, 16), item.margin, Size(16, 16));
        OutputCapture capture;
        // The angle is in radians. A report does not stop the draw, so there must be quads in all
        // four cases.
        EXPECT_FALSE(Draw(item.mode, Rect(0, 0, 32, 32), 1.0f, 0.5f).empty());
        EXPECT_EQ(item.errors, capture.Errors());
    }
    // A rotated quad is turned about its centre: its first corner is no longer the box's.
    brush.ReleaseTextures();
    MakeBrush(Rect(0, 0, 16, 16), 0, Size(16, 16));
    // A quarter turn about the centre (8, 8): the corner (0, 0) lies at (-8, -8) from it, turns to
    // (8, -8) and ends at (16, 0).
    Draw(BrushRenderMode::Centered, Rect(0, 0, 16, 16), 1.0f, 1.5707964f);
    EXPECT_EQ(Point(16, 0), prim.quads.at(0).corners[0]);
}

// The report would otherwise come with each frame, so the brush stays silent after the first one
// until its textures are released and acquired again.
TEST_F(BrushTest, AStateWithoutTextureIsReportedOnceUntilItsTexturesAreAcquiredAgain)
{
    // No texture name: the texture system gives no texture.
    brush.SetTexturePoolType(TexturePoolType::BrushMainView, "BrushTest");
    OutputCapture capture;
    Draw(BrushRenderMode::Stretched, Rect(0, 0, 20, 20));
    Draw(BrushRenderMode::Centered, Rect(0, 0, 20, 20));
    // The capture keeps adding up: one assert after two draws in different modes, still one after
    // the tiled draw, two at the end.
    EXPECT_EQ(std::vector<std::string>{"texture != NULL"}, capture.Asserts());
    // Tiling needs the texture's size: nothing is drawn, and nothing more reported.
    EXPECT_TRUE(Draw(BrushRenderMode::Tiled, Rect(0, 0, 20, 20)).empty());
    EXPECT_EQ(1u, capture.Asserts().size());
    brush.ReleaseTextures();
    // Acquiring the textures again is what lets the next draw report once more.
    brush.SetTexturePoolType(TexturePoolType::BrushMainView, "BrushTest");
    Draw(BrushRenderMode::Stretched, Rect(0, 0, 20, 20));
    EXPECT_EQ(2u, capture.Asserts().size());
}

TEST_F(BrushTest, TexturesAreCountedReferencesGivenBackOnRelease)
{
    MakeBrush(Rect(0, 0, 8, 8), 0, Size(8, 8));
    Texture* texture = brush.GetStateImage(BrushState::Normal).nonAtlasTexture;
    ASSERT_NE(nullptr, texture);
    // One reference for each of the five states, shared by name.
    EXPECT_EQ(5, texture->RefCount());
    EXPECT_EQ(&textures.GetPool(TexturePoolType::BrushMainView), texture->GetPool());
    // Loading while the textures are held creates nothing and takes no further reference; the
    // count is still 5 below.
    brush.LoadTextures();
    EXPECT_EQ(1, FakeTextureSystem::Fake(texture).createCount);
    {
        OutputCapture capture;
        // Setting the pool type over held textures asserts once for each state and leaves the
        // references as they were.
        brush.SetTexturePoolType(TexturePoolType::BrushMainView, "BrushTest");
        EXPECT_EQ(kBrushStateCount, static_cast<int32_t>(capture.Asserts().size()));
        EXPECT_EQ(5, texture->RefCount());
    }
    brush.ReleaseTextures();
    // The pointer can still be read at a count of 0 because the fake system keeps the texture
    // object.
    EXPECT_EQ(0, texture->RefCount());
    EXPECT_EQ(nullptr, brush.GetStateImage(BrushState::Pressed).nonAtlasTexture);
    EXPECT_FALSE(brush.GetStateImage(BrushState::Normal).isReady);

    OutputCapture capture;
    // Set directly on the field, so that the check inside LoadTextures is the one that answers.
    brush.texturePoolType = TexturePoolType::BrushFrontEnd;
    brush.LoadTextures();
    EXPECT_EQ(std::vector<std::string>{"texturePoolType != TexturePoolType::BrushFrontEnd"}, capture.Asserts());
}

// With an atlas the cell replaces the pixel box of each state, and the brush takes no texture of
// its own.
TEST_F(BrushTest, AnAtlasCellIsEveryStatesImageAndItsTextureIsTheAtlas)
{
    textures.fileTextureSize = Size(64, 64);
    BrushAtlas atlas;
    atlas.texture = textures.FindOrLoadTexture("image", "BrushTest", TexturePoolType::BrushMainView,
                                               MakeTextureQualityGroup(0), false, false);
    // The atlas is set before the textures are acquired, so that acquiring finds it and leaves
    // nonAtlasTexture null.
    brush.SetAtlas(&atlas, Rect(16, 32, 32, 48));
    brush.SetTexturePoolType(TexturePoolType::BrushMainView, "BrushTest");
    for (int32_t state = 0; state < kBrushStateCount; ++state)
    {
        EXPECT_EQ(Rect(16, 32, 32, 48), brush.defs[state].pixelBox);
        EXPECT_EQ(nullptr, brush.GetStateImage(static_cast<BrushState>(state)).nonAtlasTexture);
    }
    Draw(BrushRenderMode::Centered, Rect(0, 0, 16, 16));
    ASSERT_EQ(1u, prim.quads.size());
    EXPECT_EQ(atlas.texture, prim.quads[0].texture);
    // The cell from (16, 32) to (32, 48) on a 64 x 64 atlas: 16 / 64 = 0.25, 32 / 64 = 0.5, 48 /
    // 64 = 0.75.
    ExpectUv(prim.quads[0].uv, 0.25f, 0.5f, 0.5f, 0.75f);
    OutputCapture capture;
    // A brush takes an atlas while it has none; a second one asserts.
    brush.SetAtlas(&atlas, Rect(0, 0, 16, 16));
    EXPECT_EQ(std::vector<std::string>{"atlas == NULL"}, capture.Asserts());
    // The test acquired this reference itself through FindOrLoadTexture, so it gives it back
    // itself.
    textures.ReleaseTexture(atlas.texture);
    atlas.texture = nullptr;
}
