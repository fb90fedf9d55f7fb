// The developers' drawing of a unit patch grid on the OpenGL device: the unit counts of the occupied
// cells over their half-transparent boxes in the shipped debug font, and the cells' outlines on
// the ground, seen from straight above.
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "CorePlatform/OpenGl/GlPrim3DLine.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitPatchGrid.h"
#include "Support/FenUnitWorld.h"
#include "Support/ReadWholeFile.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlPrim2D.h"
#include "Support/ScopedGlShaders.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Mid grey under the drawing, so that the boxes' half-transparent black shows.
const Color kPatchGridGround(0.5f, 0.5f, 0.5f, 1.0f);

// Units of the Fen world in an AI grid of 2 x 2 cells of its own (14 x 14 metres), drawn into the
// 64 x 48 back buffer by a camera 20 metres above the grid's middle, the cells' z growing upward on
// the screen.
class UnitPatchGridRenderTest : public FenUnitWorld
{
protected:
    UnitPatchGridRenderTest()
    {
        grid.Setup(Size(14, 14));
        if (!shaders.IsCreated())
            return;
        for (const char* folder : {"Font", "Texture"})
            std::filesystem::copy(std::string(TestPaths::DataDir()) + "/" + folder, shaders.data.Path(folder),
                                  std::filesystem::copy_options::recursive);
        for (ShaderId id : {ShaderId::Font, ShaderId::Prim3DLine})
            EXPECT_TRUE(shaders.WriteShippedEffect(id)) << ToString(id);
        shaders.data.Write("Shader/Prim2DBrushStateNormal.fxo",
                           ReadWholeFile(std::string(TestPaths::DataDir()) + "/Shader/Prim2DBrushStateNormal.fxo"));
        shaders.SetupWith(ShaderId::Prim2DBrushStateNormal);
        shaders.system->CreateShaderById(ShaderId::Font);
        shaders.system->CreateShaderById(ShaderId::Prim3DLine);
        prim2D = std::make_unique<ScopedGlPrim2D>(shaders);
        lines = std::make_unique<GlPrim3DLine>(shaders.scoped.GetGl());
        lines->Setup();
        g_prim3DLine = lines.get();
        g_fontSystem = &fonts;
        fonts.Setup();
        const Size size = shaders.scoped.GetGl().GetBackBufferSize();
        camera.viewport = Viewport(uint32_t(size.width), uint32_t(size.height), 0.0f, 1.0f);
        camera.basis = Basis(Vector3(7.0f, 20.0f, 7.0f), Vector3(7.0f, 0.0f, 7.0f), Vector3(0.0f, 0.0f, 1.0f));
        camera.UpdateTransforms();
    }

    ~UnitPatchGridRenderTest() override
    {
        for (Entity* unit : placed)
            grid.RemoveUnit(*unit->IUnit(), grid.GetCellRange(*unit->IUnit(), UnitBoundingType::WorldAction));
        if (fonts.IsSetup())
            fonts.Teardown();
        g_fontSystem = nullptr;
        g_prim3DLine = nullptr;
        if (lines != nullptr)
            lines->Teardown();
        prim2D.reset();
    }

    void Place(float x, float z)
    {
        CreateUnitParams params(Proxy("Agent_Buff"), Vector3(x, 0.0f, z), Matrix33());
        params.boundingRadius = 0.5f;
        World::RandModifiableScope simulating(world);
        Entity* unit = world.Entities().CreateUnit(params);
        grid.AddUnit(*unit->IUnit(), grid.GetCellRange(*unit->IUnit(), UnitBoundingType::WorldAction));
        placed.push_back(unit);
    }

    RenderedImage DrawGrid()
    {
        shaders.BeginFrame();
        const Size size = shaders.scoped.GetGl().GetBackBufferSize();
        const Rect all(0, 0, size.width, size.height);
        g_prim2D->StartRendering(ShaderId::Prim2DBrushStateNormal, all, nullptr);
        g_prim2D->RenderRect(all, kPatchGridGround);
        g_prim2D->StopRendering();
        grid.RenderDebug(world.GetTerrainSurface(), camera, ColorId::Yellow);
        return shaders.ReadBack();
    }

    // The pixel the ground point under (x, z) lands on.
    Point PixelOf(float x, float z)
    {
        Vector3 pixel;
        EXPECT_TRUE(camera.WorldToScreen(Vector3(x, world.GetTerrainSurface().GetHeight(x, z), z), pixel));
        return Point(int32_t(pixel.x), int32_t(pixel.y));
    }

    // Pixels darker than the ground in the 9 x 9 square about the point: the box's backing.
    static int32_t DarkenedPixelsNear(const RenderedImage& image, const Point& at)
    {
        int32_t count = 0;
        for (int32_t y = at.y - 4; y <= at.y + 4; ++y)
            for (int32_t x = at.x - 4; x <= at.x + 4; ++x)
                if (x >= 0 && y >= 0 && x < image.size.width && y < image.size.height &&
                    (image.RgbAt(x, y) >> 8 & 0xFF) < 0x60)
                    ++count;
        return count;
    }

    ScopedGlShaders shaders;
    std::unique_ptr<ScopedGlPrim2D> prim2D;
    std::unique_ptr<GlPrim3DLine> lines;
    FontSystem fonts;
    Camera camera;
    UnitPatchGrid grid{UnitPatchGrid::kAiKind, UnitBoundingType::WorldAction};
    std::vector<Entity*> placed;
};
} // namespace

TEST_F(UnitPatchGridRenderTest, ACellWithTwoUnitsShowsItsCountOverABoxAndEveryCellItsOutline)
{
    ASSERT_TRUE(shaders.IsCreated());
    ASSERT_NE(fonts.DebugFont(), nullptr);
    Place(3.0f, 3.0f);
    Place(4.0f, 3.5f);
    ASSERT_EQ(grid.CellUnits(0, 0).Count(), 2);
    const RenderedImage drawn = DrawGrid();
    // The box's top-left corner is the cell centre's pixel; the empty cells have none.
    const Point occupied = PixelOf(3.5f, 3.5f);
    EXPECT_GT(DarkenedPixelsNear(drawn, Point(occupied.x + 3, occupied.y + 4)), 20);
    for (const Point& cell : {Point(1, 0), Point(0, 1), Point(1, 1)})
    {
        const Point empty = PixelOf(float(cell.x) * 7.0f + 3.5f, float(cell.y) * 7.0f + 3.5f);
        EXPECT_EQ(DarkenedPixelsNear(drawn, Point(empty.x + 3, empty.y + 4)), 0) << cell.x << ", " << cell.y;
    }
    const std::string referencePath =
        std::string(TestPaths::SourceDir()) + "/Tests/Game/Entity/Unit/Fixtures/PatchGridCellOfTwo.bmp";
    const std::string differences = drawn.Differences(RenderedImage::LoadBmp(referencePath));
    if (!differences.empty())
        ADD_FAILURE() << differences << "; drawn: " << drawn.SaveToTemp("PatchGridCellOfTwo-drawn.bmp");
    EXPECT_TRUE(shaders.capture.Asserts().empty()) << shaders.capture.Asserts()[0];
}
