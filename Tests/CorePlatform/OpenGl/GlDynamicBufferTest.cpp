/*
 * Exercises a dynamic vertex buffer and a dynamic index buffer as a pair, with the fixture playing
 * the owner that fills, draws and restarts them. Data is appended under a lock on both buffers and
 * counted as pending; drawing the pending range then moves each start offset behind it. When no
 * room is left, the owner zeroes offsets and counts and requests a discard, which the next lock
 * carries out. The tests check the counters and asserts directly and the drawn result by reading
 * pixels of a 64 x 48 frame.
 */
#include "Core/Render/Color.h"
#include "CorePlatform/OpenGl/GlDynamicIndexBuffer.h"
#include "CorePlatform/OpenGl/GlDynamicVertexBuffer.h"
#include "Support/GlTestQuadProgram.h"
#include "Support/OutputCapture.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
using VertexBuffer = GlDynamicVertexBuffer<GlTestVertex, 8>;
using IndexBuffer = GlDynamicIndexBuffer<uint16_t, 12>;

// The buffers hold 8 vertices and 12 indices, which is exactly two quads of 4 and 6, so a third
// quad needs a restart.
class GlDynamicBufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scoped.IsCreated());
        program = std::make_unique<GlTestQuadProgram>();
        vertices.Create();
        indices.Create();
        ASSERT_TRUE(vertices.IsCreated());
        ASSERT_TRUE(indices.IsCreated());
    }

    void TearDown() override
    {
        // The buffers and the program are GL objects, so they go here, while the device member
        // still exists.
        vertices.Release();
        indices.Release();
        program.reset();
    }

    // Appends one quad behind the pending data, as an owner does: four corners, six indices from the
    // pending vertex count. False when a lock was refused.
    bool AppendQuad(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t argb)
    {
        // Has to be read before the lock and unlock that add the four vertices to the count. It is
        // relative to the pending batch, not to the whole buffer: after a draw it is 0 again.
        const int32_t base = vertices.verticesUsedCount;
        GlTestVertex* quad = vertices.Lock(4);
        uint16_t* quadIndices = indices.Lock(6);
        if (quad == nullptr || quadIndices == nullptr)
            return false;
        const float corners[4][2] = {{float(left), float(top)},
                                     {float(right), float(top)},
                                     {float(right), float(bottom)},
                                     {float(left), float(bottom)}};
        for (int32_t i = 0; i < 4; ++i)
        {
            quad[i] = GlTestVertex();
            quad[i].x = corners[i][0];
            quad[i].y = corners[i][1];
            quad[i].diffuse = argb;
        }
        const uint16_t order[6] = {0, 1, 2, 2, 3, 0};
        // With base 4, the second quad of one batch gets 4, 5, 6, 6, 7, 4: two triangles sharing
        // the diagonal between its first and third corners.
        for (int32_t i = 0; i < 6; ++i)
            quadIndices[i] = static_cast<uint16_t>(base + order[i]);
        vertices.Unlock();
        indices.Unlock();
        return true;
    }

    // Draws the pending range and moves both starts behind it.
    void DrawPending()
    {
        int32_t width = 0;
        int32_t height = 0;
        scoped.Device().GetBackBufferSize(width, height);
        program->Use(width, height, 0);
        vertices.Render(indices, indices.indexStartOffset, indices.indexCount);
        // Only after Render, which draws from the old start. After one quad the vertex start goes
        // from 0 to 4 and the index start from 0 to 6.
        vertices.vertexStartOffset += vertices.verticesUsedCount;
        vertices.verticesUsedCount = 0;
        indices.indexStartOffset += indices.indexCount;
        indices.indexCount = 0;
    }

    // The owner's restart when the rings are full.
    void Restart()
    {
        vertices.vertexStartOffset = 0;
        vertices.verticesUsedCount = 0;
        // Stays set until the next lock, which clears it. Both buffers restart together because
        // the indices refer to the vertices of the same batch.
        vertices.discardOnNextLock = true;
        indices.indexStartOffset = 0;
        indices.indexCount = 0;
        indices.discardOnNextLock = true;
    }

    RenderedImage DrawFrame(const std::function<void()>& draw) { return scoped.DrawFrame(draw); }

    // Declared first, so it is constructed before the device and destroyed after it.
    OutputCapture output;
    ScopedGlDevice scoped;
    std::unique_ptr<GlTestQuadProgram> program;
    VertexBuffer vertices{kGlTestVertexLayout, kGlTestVertexLayoutCount};
    IndexBuffer indices;
};

TEST_F(GlDynamicBufferTest, ALockOfExactlyTheRoomSucceedsAndOneItemMoreIsRefused)
{
    ASSERT_NE(vertices.Lock(8), nullptr);
    vertices.Unlock();
    EXPECT_EQ(vertices.VerticesAvailableCount(), 0);
    EXPECT_EQ(vertices.Lock(1), nullptr);
    EXPECT_EQ(vertices.verticesUsedCount, 8);
    ASSERT_NE(indices.Lock(11), nullptr);
    indices.Unlock();
    // One index is left of twelve, so two are refused, and the refusal leaves the room unchanged
    // at 1.
    EXPECT_EQ(indices.Lock(2), nullptr);
    EXPECT_EQ(indices.IndicesAvailableCount(), 1);
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"verticesNeededCount <= VerticesAvailableCount()",
                                                          "indexCount <= IndicesAvailableCount()"}));
    // Nothing may be locked twice.
    Restart();
    ASSERT_NE(vertices.Lock(1), nullptr);
    EXPECT_EQ(vertices.Lock(1), nullptr);
    vertices.Unlock();
    EXPECT_EQ(output.Asserts().back(), "!isLocked");
}

TEST_F(GlDynamicBufferTest, BatchesAppendBehindEachOtherAndAFullRingRestartsWithADiscard)
{
    const RenderedImage image = DrawFrame([&] {
        ASSERT_TRUE(AppendQuad(0, 0, 32, 24, 0xFFFF0000));
        DrawPending();
        EXPECT_EQ(vertices.vertexStartOffset, 4);
        // The second batch lands behind the first, drawn from its own base vertex.
        ASSERT_TRUE(AppendQuad(32, 24, 64, 48, 0xFF00FF00));
        DrawPending();
        EXPECT_EQ(vertices.VerticesAvailableCount(), 0);
        // Full: the owner restarts, and the next lock discards the old contents.
        Restart();
        // This quad reuses the place of the first one, whose draw belongs to the same frame. The
        // red pixel checked below shows that the earlier draw kept its own vertices.
        ASSERT_TRUE(AppendQuad(32, 0, 64, 24, 0xFF0000FF));
        EXPECT_FALSE(vertices.discardOnNextLock);
        DrawPending();
    });
    EXPECT_EQ(image.RgbAt(16, 12), 0xFF0000u);
    EXPECT_EQ(image.RgbAt(48, 36), 0x00FF00u);
    EXPECT_EQ(image.RgbAt(48, 12), 0x0000FFu);
    // No quad covers the lower left quarter, so it keeps the black of the clear.
    EXPECT_EQ(image.RgbAt(16, 36), 0x000000u);
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(GlDynamicBufferTest, RenderWithNothingPendingDrawsNothingAndBindsNothing)
{
    const RenderedImage image = DrawFrame([&] {
        program->Use(64, 48, 0);
        // Binding 0 first makes a vertex array bound by Render visible. The query variable starts
        // at -1, so a query that wrote nothing would fail the check too.
        glBindVertexArray(0);
        // Six indices are asked for, but no vertices are pending, and that alone must make the
        // call return early.
        vertices.Render(indices, 0, 6);
        GLint boundArray = -1;
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundArray);
        EXPECT_EQ(boundArray, 0);
    });
    EXPECT_EQ(image.RgbAt(32, 24), 0x000000u);
    EXPECT_TRUE(output.IsClean());
}
}
