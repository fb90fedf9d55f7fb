// Particles and decals drawn by the particle renderer's passes on a headless device with the
// shipped particle and decal effects, compared with reference pictures worked out from the camera.
#include "Core/Effect/Particle/Particle.h"
#include "Core/Effect/Particle/ParticleEmitterDef.h"
#include "Core/Effect/Particle/ParticleRenderer.h"
#include "Core/Render/Camera/Camera.h"
#include "CorePlatform/OpenGl/GlDecalMesh.h"
#include "CorePlatform/OpenGl/GlDecalMeshSystem.h"
#include "CorePlatform/OpenGl/GlPrim3DTri.h"
#include "Support/EffectDefBuilder.h"
#include "Support/RunningEffect.h"
#include "Support/ScopedGlShaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace
{
// SetUp writes the effect file and creates the shader for each id in this list, so a test that
// needs another effect has to add its id here before Get can hand it out.
const ShaderId kShippedParticleShaders[] = {ShaderId::Billboard_Normal,
                                            ShaderId::Billboard_Additive,
                                            ShaderId::Billboard_AdditiveZDisabled,
                                            ShaderId::Decal_Normal,
                                            ShaderId::Decal_NormalNoLighting,
                                            ShaderId::Decal_Additive,
                                            ShaderId::Decal_AdditiveZDisabled,
                                            ShaderId::Decal_AdditiveNoLighting};

// DrawFrame renders and reads back a picture, Reference paints the expected one, and
// TakeEdgePixels excuses the pixels where rasterization may go either way. Members are destroyed
// in reverse order of declaration, so shaders, declared first, outlives the objects that draw
// through it.
class ParticleRenderingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still
        // runs. That is why TearDown checks tri for null.
        ASSERT_TRUE(shaders.IsCreated());
        for (ShaderId id : kShippedParticleShaders)
            ASSERT_TRUE(shaders.WriteShippedEffect(id)) << ToString(id);
        shaders.SetupWith(ShaderId::Billboard_Normal);
        for (ShaderId id : kShippedParticleShaders)
            shaders.system->CreateShaderById(id);
        previousShaderSystem = g_shaderSystem;
        g_shaderSystem = shaders.system.get();
        Gl& gl = shaders.scoped.GetGl();
        const Size size = gl.GetBackBufferSize();
        width = size.width;
        height = size.height;
        // The viewport has the size of the back buffer, so WorldToScreen gives positions in the
        // same pixels that ReadBack returns and the two can be compared directly.
        camera.viewport = Viewport(uint32_t(width), uint32_t(height), 0.0f, 1.0f);
        // The eye stands five units from the origin on the negative z axis and looks at it with y
        // up, so a quad at z = 0 is seen square on and projects to an upright rectangle.
        camera.basis = Basis(Vector3(0.0f, 0.0f, -5.0f), Vector3(), Vector3(0.0f, 1.0f, 0.0f));
        tri = std::make_unique<GlPrim3DTri>(gl);
        tri->Setup();
        previousPrim3DTri = g_prim3DTri;
        g_prim3DTri = tri.get();
    }

    void TearDown() override
    {
        // The global is put back before the object is torn down and freed, so it is not left
        // pointing at a dead object.
        g_prim3DTri = previousPrim3DTri;
        if (tri != nullptr)
            tri->Teardown();
        tri.reset();
        g_shaderSystem = previousShaderSystem;
    }

    Shader& Get(ShaderId id) { return *shaders.system->GetShader(id); }

    RenderedImage DrawFrame(const Color& background, const std::function<void()>& draw)
    {
        EXPECT_TRUE(shaders.scoped.Device().BeginScene());
        shaders.scoped.Device().ClearScene(background);
        camera.ApplyShaderParams();
        draw();
        return shaders.ReadBack();
    }

    // The reference: the background, and the colour wherever inside says so (at pixel centres).
    RenderedImage Reference(uint32_t background, uint32_t colour, const std::function<bool(float, float)>& inside)
    {
        RenderedImage reference;
        reference.size = Size(width, height);
        reference.pixels.resize(size_t(width) * size_t(height) * 4);
        for (int32_t y = 0; y < height; ++y)
        {
            for (int32_t x = 0; x < width; ++x)
            {
                // Pixels are tested at their centres: column 0 at x = 0.5. The predicate is called
                // exactly once per pixel, which the decal test relies on to count covered pixels.
                const uint32_t rgb = inside(float(x) + 0.5f, float(y) + 0.5f) ? colour : background;
                uint8_t* pixel = &reference.pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
                // The colour is 0xRRGGBB and the picture holds red, green, blue and alpha bytes:
                // 0xFF0000 gives 255, 0, 0 and the fixed alpha 255.
                pixel[0] = uint8_t(rgb >> 16);
                pixel[1] = uint8_t(rgb >> 8);
                pixel[2] = uint8_t(rgb);
                pixel[3] = 255;
            }
        }
        return reference;
    }

    // The reference takes the drawn pixel wherever isOnEdge says a pixel may go either way.
    void TakeEdgePixels(RenderedImage& reference, const RenderedImage& image,
                        const std::function<bool(float, float)>& isOnEdge) const
    {
        // Copying the drawn colour makes these pixels equal by construction, so isOnEdge must stay
        // narrow or real differences vanish with them. Alpha keeps the reference's 255. The image
        // must have the fixture's width and height, because both pictures are indexed alike.
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if (isOnEdge(float(x) + 0.5f, float(y) + 0.5f))
                    for (size_t c = 0; c < 3; ++c)
                        reference.pixels[(size_t(y) * size_t(width) + size_t(x)) * 4 + c] =
                            image.pixels[(size_t(y) * size_t(width) + size_t(x)) * 4 + c];
    }

    // A screen rectangle, inside or within a pixel of its edges.
    static bool IsInside(float x, float y, const Vector3& topLeft, const Vector3& bottomRight)
    {
        return x > topLeft.x && x < bottomRight.x && y > topLeft.y && y < bottomRight.y;
    }
    static bool IsNearEdge(float x, float y, const Vector3& topLeft, const Vector3& bottomRight)
    {
        // The distance is taken to each edge's whole line, not just to the stretch between the
        // corners. With an edge at x = 100.2 the centres 99.5 and 100.5 are near, while 98.5 and
        // 101.5 are not.
        const auto near = [](float a, float b) { return std::fabs(a - b) < 1.0f; };
        return near(x, topLeft.x) || near(x, bottomRight.x) || near(y, topLeft.y) || near(y, bottomRight.y);
    }

    // The screen rectangle between two world corners in the colour over black.
    void ExpectRectangle(const RenderedImage& image, const Vector3& worldTopLeft, const Vector3& worldBottomRight,
                         uint32_t colour)
    {
        Vector3 topLeft;
        Vector3 bottomRight;
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(camera.WorldToScreen(worldTopLeft, topLeft));
        ASSERT_TRUE(camera.WorldToScreen(worldBottomRight, bottomRight));
        RenderedImage reference =
            Reference(0x000000u, colour, [&](float x, float y) { return IsInside(x, y, topLeft, bottomRight); });
        TakeEdgePixels(reference, image, [&](float x, float y) { return IsNearEdge(x, y, topLeft, bottomRight); });
        EXPECT_EQ(image.Differences(reference), "");
    }

    // The effect of one billboard emitter (one particle of width 1 at the origin, white), drawn
    // with the shader.
    void StartBillboard(ShaderId shader, const Color& color)
    {
        ParticleEmitterDef& emitter = EffectDefBuilder::AddEmitter(effect.def, 1000.0f);
        emitter.emit.maxParticleCount.isInfinite = false;
        emitter.emit.maxParticleCount.limit = FloatRange(1.0f, 1.0f);
        emitter.particle.color = color;
        effect.Setup();
        // The shader pointer is put in after Setup and before Create, so the effect is created
        // with the shader under test.
        effect.def.particleEffectDef.emitters[0].renderInfo.shader = &Get(shader);
        ASSERT_TRUE(effect.Create());
        effect.Run(1);
        ASSERT_EQ(effect.ParticleCount(), 1);
        // The list holds pointers, so the iterator is dereferenced twice. Position and size are
        // overwritten after the only Run, so the picture does not depend on what the emitter
        // chose.
        Particle& particle = **effect.Emitter().Particles().Begin();
        particle.state.position = Vector3();
        particle.state.width = 1.0f;
        particle.state.height = 1.0f;
    }

    std::string FirstProblem() const
    {
        if (!shaders.capture.Asserts().empty())
            return shaders.capture.Asserts().front();
        return shaders.capture.Errors().empty() ? "" : shaders.capture.Errors().front();
    }

    ScopedGlShaders shaders;
    ShaderSystem* previousShaderSystem = nullptr;
    Prim3DTri* previousPrim3DTri = nullptr;
    std::unique_ptr<GlPrim3DTri> tri;
    int32_t width = 0;
    int32_t height = 0;
    Camera camera;
    RunningEffect effect;
};
}

TEST_F(ParticleRenderingTest, EveryShippedParticleAndDecalEffectBuilds)
{
    for (ShaderId id : kShippedParticleShaders)
        EXPECT_TRUE(Get(id).IsLoaded()) << ToString(id);
    EXPECT_TRUE(shaders.capture.IsClean()) << FirstProblem();
}

TEST_F(ParticleRenderingTest, ABillboardCoversItsProjectedQuadInItsColour)
{
    StartBillboard(ShaderId::Billboard_Normal, Color(1.0f, 0.0f, 0.0f, 1.0f));
    const RenderedImage image = DrawFrame(Color(0.0f, 0.0f, 0.0f, 1.0f), [&] {
        effect.system.GetRenderer().RenderBillboards(camera, ShaderTechnique::Render, false);
    });
    ExpectRectangle(image, Vector3(-0.5f, 0.5f, 0.0f), Vector3(0.5f, -0.5f, 0.0f), 0xFF0000u);
    // The pass before the meshes draws nothing of it.
    const RenderedImage before = DrawFrame(Color(0.0f, 0.0f, 0.0f, 1.0f), [&] {
        // The last argument picks the pass: this billboard is drawn with false and leaves the
        // frame black with true, while Billboard_AdditiveZDisabled in the next test is drawn with
        // true.
        effect.system.GetRenderer().RenderBillboards(camera, ShaderTechnique::Render, true);
    });
    EXPECT_EQ(before.Differences(Reference(0, 0, [](float, float) { return false; })), "");
    EXPECT_TRUE(shaders.capture.IsClean()) << FirstProblem();
}

TEST_F(ParticleRenderingTest, AnAdditiveParticleBrightensWhatLiesBehindIt)
{
    StartBillboard(ShaderId::Billboard_AdditiveZDisabled, Color(0.5f, 0.0f, 0.0f, 1.0f));
    const RenderedImage image = DrawFrame(Color(0.25f, 0.25f, 0.25f, 1.0f), [&] {
        effect.system.GetRenderer().RenderBillboards(camera, ShaderTechnique::Render, true);
    });
    Vector3 centre;
    ASSERT_TRUE(camera.WorldToScreen(Vector3(), centre));
    // The corner pixel lies outside the quad and shows the cleared background: 0.25 * 255 = 63.75,
    // about 64.
    const uint32_t behind = image.RgbAt(0, 0);
    // At the centre blending adds 0.5 * 255 = 127.5 to red, about 192 in all. Had the quad
    // replaced the background, red would be near 128 and green and blue near 0.
    const uint32_t lit = image.RgbAt(int32_t(centre.x), int32_t(centre.y));
    EXPECT_NEAR(int32_t(behind >> 16), 64, 2);
    // Red gains half of full; green and blue stay.
    EXPECT_NEAR(int32_t(lit >> 16), 64 + 128, 3);
    EXPECT_NEAR(int32_t((lit >> 8) & 0xFFu), 64, 2);
    EXPECT_NEAR(int32_t(lit & 0xFFu), 64, 2);
    EXPECT_TRUE(shaders.capture.IsClean()) << FirstProblem();
}

TEST_F(ParticleRenderingTest, ATrailIsAStripThroughItsParticles)
{
    ListNodeFactory factory("ParticleRenderingTest.trail", List<Particle*>::kNodeSize, 8);
    Particle particles[4];
    List<Particle*> list(&factory);
    for (int32_t i = 0; i < 4; ++i)
    {
        particles[i].state.position = Vector3(0.0f, -1.5f + float(i), 0.0f);
        particles[i].state.width = 0.25f;
        particles[i].state.color = Color(0.0f, 1.0f, 0.0f, 1.0f);
        list.PushBack(&particles[i]);
    }
    auto segments = std::make_unique<ParticleRenderer::TrailSegments>();
    ParticleRenderer::BuildTrailSegments(list, 1.0f, 3, *segments);
    ASSERT_EQ(segments->Count(), 5);
    const RenderedImage image = DrawFrame(Color(0.0f, 0.0f, 0.0f, 1.0f), [&] {
        tri->StartRendering(&Get(ShaderId::Billboard_Normal), ShaderTechnique::Render);
        tri->RenderTrailSegments(segments->Begin(), segments->Count());
        tri->StopRendering();
    });
    list.Clear();
    // A trail reaches its width to each side of the line through the particles: 0.25 gives a strip
    // 0.5 wide, whereas a billboard of width 1 spans 0.5 to each side.
    ExpectRectangle(image, Vector3(-0.25f, 1.5f, 0.0f), Vector3(0.25f, -1.5f, 0.0f), 0x00FF00u);
    EXPECT_TRUE(shaders.capture.IsClean()) << FirstProblem();
}

TEST_F(ParticleRenderingTest, ADecalOnASlopeIsClippedToItsRectangle)
{
    GlDecalMeshSystem decals(shaders.scoped.GetGl());
    decals.Setup();
    DecalMesh* mesh = decals.CreateDecalMesh("slope");
    ASSERT_NE(mesh, nullptr);
    // A patch sloping towards the camera: y = 0.5 z, as two triangles much larger than the decal.
    const auto corner = [](float x, float z) {
        DecalMeshVertex vertex;
        vertex.position = Vector3(x, 0.5f * z, z);
        // The unit normal of y = 0.5 z is (0, 1, -0.5) divided by the square root of 1.25. It is
        // written out by hand and must change with the slope.
        vertex.normal = Vector3(0.0f, 0.894427f, -0.447214f);
        vertex.tangent = Vector3(1.0f, 0.0f, 0.0f);
        return vertex;
    };
    mesh->ClearTriangles();
    ASSERT_TRUE(mesh->AddTriangles(corner(-4.0f, -4.0f), corner(-4.0f, 4.0f), corner(4.0f, -4.0f)));
    ASSERT_TRUE(mesh->AddTriangles(corner(4.0f, 4.0f), corner(4.0f, -4.0f), corner(-4.0f, 4.0f)));
    // A 2 by 1 decal around the origin, seen from above and in front.
    camera.basis = Basis(Vector3(0.0f, 4.0f, -4.0f), Vector3(), Vector3(0.0f, 1.0f, 0.0f));
    // Cleared along with the new basis so that transforms worked out for the old view are not
    // reused.
    camera.transformsValid = false;
    mesh->ClipTriangles(Vector3(), Matrix33(), 2.0f, 1.0f);
    mesh->GenerateTextureCoords(Vector3(), Matrix33(), 2.0f, 1.0f, UvRect());
    mesh->color = Color(0.0f, 0.0f, 1.0f, 1.0f);
    const RenderedImage image = DrawFrame(Color(0.0f, 0.0f, 0.0f, 1.0f), [&] {
        decals.StartRendering(&Get(ShaderId::Decal_NormalNoLighting), ShaderTechnique::Render, false);
        decals.SetTexture(DecalMeshRenderParams());
        decals.RenderDecalMesh(mesh);
        decals.StopRendering();
    });
    // The reference: the projection of the clipped quad on the slope, x in [-1, 1], z in [-0.5, 0.5].
    Vector3 corners[4];
    // Each corner's y is half its z: z = -0.5 gives -0.25. They go round the quad in order, so
    // corner i and corner (i + 1) % 4 bound an edge and the last edge closes back to corner 0.
    const Vector3 world[4] = {Vector3(-1.0f, -0.25f, -0.5f), Vector3(1.0f, -0.25f, -0.5f), Vector3(1.0f, 0.25f, 0.5f),
                              Vector3(-1.0f, 0.25f, 0.5f)};
    for (int32_t i = 0; i < 4; ++i)
        ASSERT_TRUE(camera.WorldToScreen(world[i], corners[i]));
    // A cross product: its sign tells on which side of edge i the point lies, and its size is the
    // edge length times the distance from the edge's line.
    const auto side = [&](int32_t i, float x, float y) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % 4];
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    };
    int32_t insideCount = 0;
    RenderedImage reference = Reference(0x000000u, 0x0000FFu, [&](float x, float y) {
        // A point is inside when it lies on the same side of all four edges as the quad's centre,
        // the middle of a diagonal. Testing the centre against edge 0 alone is enough, because the
        // quad is convex and its corners run in order, so the sign is the same for each edge.
        // Multiplying by it makes the test independent of the winding on screen.
        bool isInside = true;
        for (int32_t i = 0; i < 4; ++i)
            isInside = isInside && side(i, x, y) * side(0, (corners[0].x + corners[2].x) / 2.0f,
                                                        (corners[0].y + corners[2].y) / 2.0f) >
                                       0.0f;
        insideCount += isInside ? 1 : 0;
        return isInside;
    });
    // Guards against an empty reference: if the quad projected to almost nothing, a frame in which
    // nothing was drawn could match.
    EXPECT_GT(insideCount, 50);
    // Pixels the quad's edges cross can go either way.
    TakeEdgePixels(reference, image, [&](float x, float y) {
        bool isNearEdge = false;
        for (int32_t i = 0; i < 4; ++i)
        {
            const Vector3& a = corners[i];
            const Vector3& b = corners[(i + 1) % 4];
            // Dividing by the edge length turns the cross product into pixels: for an edge 40 long
            // a value of 20 is half a pixel away, so the drawn pixel is taken.
            const float length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
            isNearEdge = isNearEdge || std::fabs(side(i, x, y)) / length < 1.0f;
        }
        return isNearEdge;
    });
    EXPECT_EQ(image.Differences(reference), "");
    decals.DestroyDecalMesh(mesh);
    decals.Teardown();
    EXPECT_TRUE(shaders.capture.IsClean()) << FirstProblem();
}
