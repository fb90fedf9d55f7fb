// A frame's scene on the OpenGL render device: viewports, the default render states and
// screenshots, drawn headless and read back.
#include "Core/Render/Viewport.h"
#include "CorePlatform/OpenGl/GlRenderDevice.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace GlShaderTexts;

namespace
{
// A file that can't be opened gives an empty vector, so callers check the size before they index
// into it.
std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Starts at the highest byte and shifts down to the lowest, so the bytes 36 00 00 00 in hex give
// 54. The caller makes sure that at + byteCount lies within the data.
uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t at, int byteCount)
{
    uint32_t value = 0;
    for (int i = byteCount - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    return value;
}

// A negative position wraps to a large unsigned number, -50 to 4294967246, and the cast back to
// signed restores it. The depth range differs from the usual 0 to 1 so that a test can tell
// whether it was passed on.
Viewport MakeViewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    Viewport viewport;
    // The fields carry the caller's signed pixels.
    viewport.x = static_cast<uint32_t>(x);
    viewport.y = static_cast<uint32_t>(y);
    viewport.width = static_cast<uint32_t>(width);
    viewport.height = static_cast<uint32_t>(height);
    viewport.minZ = 0.25f;
    viewport.maxZ = 0.75f;
    return viewport;
}

// Tiled screenshots are refused in windowed mode, so the test for them needs an exclusive
// full-screen device.
RenderDeviceOptions FullScreen()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowType = static_cast<int32_t>(RenderDeviceWindowType::ExclusiveFullScreen);
    options.exclusiveFullScreenSize = Size(64, 48);
    return options;
}

// The colour each tile of a tiled shot is cleared to: its column in red, its row in green.
Color TileColor(const Point& tile)
{
    // Tile (1, 0) gives the bytes 150, 50 and 0. The steps of 100 keep neighbouring tiles far
    // apart, and dividing by 255 lets the bytes read back exactly.
    return Color(static_cast<float>(tile.x * 100 + 50) / 255.0f, static_cast<float>(tile.y * 100 + 50) / 255.0f, 0.0f,
                 1.0f);
}
}

TEST(GlRenderDeviceSceneTest, SetViewportIsClampedIntoTheBackBufferAndNeverEmpty)
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(1280, 720);
    ScopedGlDevice scoped(options);
    ASSERT_TRUE(scoped.IsCreated());
    struct Case
    {
        Viewport asked;
        Viewport expected;
    };
    // Clamping cuts the rectangle and doesn't slide it: 100 wide from -50 ends at 50, so 50
    // remain, and 2000 wide from 100 is cut to 1280 - 100 = 1180. A start beyond the right edge
    // moves to the last column, 1279, and a width of zero becomes 1.
    const Case cases[] = {
        {MakeViewport(-50, -50, 100, 100), MakeViewport(0, 0, 50, 50)},
        {MakeViewport(2000, 10, 100, 100), MakeViewport(1279, 10, 1, 100)},
        {MakeViewport(10, 20, 0, 30), MakeViewport(10, 20, 1, 30)},
        {MakeViewport(100, 600, 2000, 500), MakeViewport(100, 600, 1180, 120)},
        {MakeViewport(0, 0, 1280, 720), MakeViewport(0, 0, 1280, 720)},
    };
    for (const Case& c : cases)
    {
        scoped.Device().SetViewport(c.asked);
        Viewport got;
        scoped.Device().GetViewport(got);
        // Names the case in a failure by its position, cast back to signed so that it prints -50
        // and not the wrapped number.
        SCOPED_TRACE(std::to_string(static_cast<int32_t>(c.asked.x)) + ", " +
                     std::to_string(static_cast<int32_t>(c.asked.y)));
        EXPECT_EQ(c.expected.x, got.x);
        EXPECT_EQ(c.expected.y, got.y);
        EXPECT_EQ(c.expected.width, got.width);
        EXPECT_EQ(c.expected.height, got.height);
        // The clamp applies to the rectangle; the depth range has to come back as it was given.
        EXPECT_FLOAT_EQ(0.25f, got.minZ);
        EXPECT_FLOAT_EQ(0.75f, got.maxZ);
    }
}

TEST(GlRenderDeviceSceneTest, TheDefaultStatesCullCounterClockwiseTrianglesAndBlendByAlpha)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    // Two triangles of the left and right halves, the left clockwise on screen, the right not.
    const std::string vertex = "#version 330 core\n"
                               "layout(location = 0) in vec3 inPosition;\n"
                               "void main() { gl_Position = vec4(inPosition, 1.0); }\n";
    shaders.WriteEffect(ShaderId::Prim2DTri,
                        Technique("Render", vertex, Fragment("uniform vec4 DiffuseColor;\n", "DiffuseColor")));
    GlShader& shader = shaders.SetupWith(ShaderId::Prim2DTri);
    // The first triangle runs lower left, upper left, lower middle, which is clockwise; the second
    // runs lower middle, lower right, upper right, which is counter-clockwise. They don't overlap,
    // so each can be probed by itself.
    const float positions[] = {-1.0f, -1.0f, 0.0f, -1.0f, 1.0f,  0.0f, 0.0f, -1.0f, 0.0f,
                               0.0f,  -1.0f, 0.0f, 1.0f,  -1.0f, 0.0f, 1.0f, 1.0f,  0.0f};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(positions), positions, GL_STATIC_DRAW);
    // A stride of 0 means tightly packed, and the null pointer is an offset of 0 into the bound
    // buffer.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);

    const auto drawBoth = [&](bool withDefaults) {
        shaders.BeginFrame();
        if (withDefaults)
            shaders.scoped.Device().SetRenderStatesToDefaults();
        // An alpha of 0.6 reads back as 153 when written directly, and gives 153 in the colour
        // channels when white is blended over black, so the two runs are easy to tell apart.
        shader.SetColor(ShaderParam::DiffuseColor, Color(1.0f, 1.0f, 1.0f, 0.6f));
        shader.Start(ShaderTechnique::Render);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        shader.Stop();
        return shaders.ReadBack();
    };
    // Without the defaults nothing is culled or blended.
    RenderedImage image = drawBoth(false);
    // Row 40 is near the bottom, where both triangles are wide, so column 8 lies inside the left
    // one and column 60 inside the right one.
    EXPECT_EQ("255 255 255 153", ScopedGlShaders::PixelAt(image, 8, 40));
    EXPECT_EQ("255 255 255 153", ScopedGlShaders::PixelAt(image, 60, 40));

    image = drawBoth(true);
    // Takes the 11 characters of the three colours and leaves out the alpha.
    EXPECT_EQ("153 153 153", ScopedGlShaders::PixelAt(image, 8, 40).substr(0, 11));
    // The culled triangle leaves the cleared background, which is opaque black.
    EXPECT_EQ("0 0 0 255", ScopedGlShaders::PixelAt(image, 60, 40));
    glDeleteBuffers(1, &buffer);
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST(GlRenderDeviceSceneTest, AScreenshotIsA24BitBitmapOfTheFrameDrawnForIt)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    ScopedTempFolder folder;
    GlRenderDevice& device = shaders.scoped.Device();
    RecordingRenderCallbacks& callbacks = shaders.scoped.Callbacks();
    // SaveScreenShot draws a frame of its own through this callback, so the picture must be
    // defined here and not drawn before the call.
    callbacks.draw = [&] {
        device.BeginScene();
        device.ClearScene(Color(0.0f, 0.0f, 1.0f, 1.0f));
        // A red block in the top-left corner shows which way up the rows went.
        device.SetViewport(MakeViewport(0, 0, 16, 8));
        // The clear is confined to the viewport set just above; the rest of the frame stays blue.
        device.ClearScene(Color(1.0f, 0.0f, 0.0f, 1.0f));
        device.EndScene();
    };
    const std::string path = folder.Path() + "/shot.bmp";

    ASSERT_TRUE(device.SaveScreenShot(path.c_str()));
    ASSERT_EQ(1u, callbacks.frames.size());
    EXPECT_TRUE(callbacks.frames[0].isScreenShot);
    const std::vector<uint8_t> bytes = ReadBytes(path);
    // A header of 14 + 40 bytes, then 48 rows of 64 * 3 = 192 bytes. 192 is a multiple of 4, so
    // the rows need no padding and the file has 9270 bytes.
    ASSERT_EQ(54u + 64u * 3u * 48u, bytes.size());
    EXPECT_EQ('B', bytes[0]);
    EXPECT_EQ('M', bytes[1]);
    EXPECT_EQ(bytes.size(), LittleEndian(bytes, 2, 4));
    // The offset at which the pixels start, directly behind the header. The fields after it are
    // the width, the height, the bits per pixel and the compression, where 0 means none.
    EXPECT_EQ(54u, LittleEndian(bytes, 10, 4));
    EXPECT_EQ(64u, LittleEndian(bytes, 18, 4));
    EXPECT_EQ(48u, LittleEndian(bytes, 22, 4));
    EXPECT_EQ(24u, LittleEndian(bytes, 28, 2));
    EXPECT_EQ(0u, LittleEndian(bytes, 30, 4));

    const RenderedImage saved = RenderedImage::LoadBmp(path);
    EXPECT_EQ("", saved.Differences(RenderedImage::ReadBack(shaders.scoped.GetGl()), 0));
    EXPECT_EQ("255 0 0 255", ScopedGlShaders::PixelAt(saved, 2, 2));
    // Were the rows written upside down, the 8 red rows would be rows 40 to 47 and this pixel
    // would be red.
    EXPECT_EQ("0 0 255 255", ScopedGlShaders::PixelAt(saved, 2, 40));
}

TEST(GlRenderDeviceSceneTest, ATiledShotOfAFullScreenDeviceJoinsOneFramePerTile)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder files;
    ScopedTempFolder folder;
    ScopedGlDevice scoped(FullScreen());
    ASSERT_TRUE(scoped.IsCreated());
    GlRenderDevice& device = scoped.Device();
    RecordingRenderCallbacks& callbacks = scoped.Callbacks();
    callbacks.draw = [&] {
        // The parameters of the frame being drawn are already recorded when this runs, so the last
        // entry tells which tile it is.
        const RenderParams& frame = callbacks.frames.back();
        device.BeginScene();
        device.ClearScene(TileColor(frame.tileIndex));
        device.EndScene();
    };
    const std::string path = folder.Path() + "/tiled.bmp";

    int32_t width = 0;
    int32_t height = 0;
    device.GetBackBufferSize(width, height);
    // The 2 is the number of tiles along each side, which makes four frames.
    ASSERT_TRUE(device.SaveTiledScreenShot(path.c_str(), 2));
    ASSERT_EQ(4u, callbacks.frames.size());
    for (const RenderParams& frame : callbacks.frames)
    {
        EXPECT_TRUE(frame.isScreenShot && frame.isTiledScreenShot);
        EXPECT_EQ(Point(2, 2), frame.tileCount);
    }
    const RenderedImage saved = RenderedImage::LoadBmp(path);
    ASSERT_EQ(Size(2 * width, 2 * height), saved.size);
    for (int32_t column = 0; column < 2; ++column)
    {
        for (int32_t row = 0; row < 2; ++row)
        {
            const std::string expected =
                std::to_string(column * 100 + 50) + " " + std::to_string(row * 100 + 50) + " 0 255";
            // Checks the first and the last pixel of each tile, so a seam that is off by a single
            // row or column is noticed.
            for (const Point& corner : {Point(0, 0), Point(width - 1, height - 1)})
                EXPECT_EQ(expected, ScopedGlShaders::PixelAt(saved, column * width + corner.x, row * height + corner.y))
                    << column << ", " << row;
        }
    }

    // Refused with a report, and nothing drawn or written: no tiles, or a bitmap of 2^31 bytes or more.
    for (const int32_t tiles : {0, -3, 20000})
    {
        const std::string refusedPath = folder.Path() + "/refused" + std::to_string(tiles) + ".bmp";
        // Empties the capture so that the warning from the previous round can't satisfy the check
        // below.
        capture.Clear();
        // With 20000 tiles a side, even a frame of 64 by 48 would make 1,280,000 by 960,000 pixels
        // of 3 bytes, far beyond the limit; such a request must be turned down before any tile is
        // drawn.
        EXPECT_FALSE(device.SaveTiledScreenShot(refusedPath.c_str(), tiles)) << tiles;
        EXPECT_TRUE(HasCapturedPrint(capture, "*** Warning: Tiled screenshot")) << tiles;
        EXPECT_FALSE(std::filesystem::exists(refusedPath)) << tiles;
    }
    // Still the four from the accepted shot.
    EXPECT_EQ(4u, callbacks.frames.size());
}

TEST(GlRenderDeviceSceneTest, ATiledShotInAWindowIsRefused)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder files;
    ScopedTempFolder folder;
    // The default options open a normal window, which is the one thing that makes this request
    // differ from the accepted one above.
    ScopedGlDevice scoped;
    ASSERT_TRUE(scoped.IsCreated());
    const std::string path = folder.Path() + "/tiled.bmp";
    EXPECT_FALSE(scoped.Device().SaveTiledScreenShot(path.c_str(), 2));
    EXPECT_TRUE(HasCapturedPrint(capture, "Tiled Screenshots in Windowed mode is disabled."));
    // The refusal has to come before any drawing starts, so no frame may have been asked for.
    EXPECT_TRUE(scoped.Callbacks().frames.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}
