#include "Core/Effect/Particle/ParticleRenderer.h"

#include "Core/Effect/DecalMeshBuilder.h"
#include "Core/Effect/Particle/Particle.h"
#include "Core/Effect/Particle/ParticleEmitterDef.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Decal/DecalMesh.h"
#include "Core/Render/Decal/DecalMeshRenderParams.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Support/EffectDefBuilder.h"
#include "Support/InertDecalMeshSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim3D.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/RunningEffect.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Layers of the billboard buckets in list order, each with its emitters' definition ids.
std::vector<std::vector<int32_t>> BillboardBuckets(ParticleRenderer& renderer)
{
    std::vector<std::vector<int32_t>> buckets;
    for (const ParticleRenderBucket& bucket : *renderer.GetBuckets(ParticleEmitterParticleType::Billboard))
    {
        std::vector<int32_t>& ids = buckets.emplace_back(1, bucket.renderLayer);
        for (const ParticleEmitter* emitter : bucket.emitters)
            ids.push_back(emitter->Def().id);
    }
    return buckets;
}
}

TEST(ParticleRendererTest, EmittersOfOneKeyShareABucketAndNewBucketsGoBeforeOlderOnesOfTheirLayer)
{
    OutputCapture capture;
    RunningEffect effect;
    effect.core.settings.maxRenderBucketCount.SetValue(3);
    // Layers 1, 1, 0, 1 (another texture: a bucket of its own) and 2 (no room left).
    const int32_t layers[] = {1, 1, 0, 1, 2};
    for (int32_t layer : layers)
        EffectDefBuilder::AddEmitter(effect.def, 10.0f).particle.renderLayer = layer;
    ParticleEffectDef& particles = effect.def.particleEffectDef;
    // A texture of its own: the pointer stands for the loaded texture.
    static char otherTexture;
    effect.Setup();
    particles.emitters[3].renderInfo.nonAnimationTexture1 = reinterpret_cast<Texture*>(&otherTexture);
    ASSERT_TRUE(effect.Create());
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{0, 3}, {1, 4}, {1, 1, 2}}),
              BillboardBuckets(effect.system.GetRenderer()));
    EXPECT_EQ(3, effect.core.counters.particleRenderBuckets.GetIntValue());
    EXPECT_EQ(1, effect.core.counters.missedParticleRenderBuckets.GetIntValue());

    // An emitter whose key has a bucket still joins it with the pool full.
    TestEffectHook second;
    ASSERT_TRUE(effect.system.CreateEffect(&effect.def, &second, nullptr));
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{0, 3, 3}, {1, 4, 4}, {1, 1, 2, 1, 2}}),
              BillboardBuckets(effect.system.GetRenderer()));
    EXPECT_EQ(2, effect.core.counters.missedParticleRenderBuckets.GetIntValue());

    // The last emitters of a bucket take it with them.
    effect.system.RemoveAllEffects();
    EXPECT_TRUE(BillboardBuckets(effect.system.GetRenderer()).empty());
    EXPECT_EQ(0, effect.core.counters.particleRenderBuckets.GetIntValue());
    particles.emitters[3].renderInfo.nonAnimationTexture1 = nullptr;
    EXPECT_TRUE(capture.Asserts().empty());
}

namespace
{
// A trail of particles at the positions, each with the identity rotation (X axis (1, 0, 0)) and a
// half width of 0.5, in a list of their own.
class TrailParticles
{
public:
    explicit TrailParticles(const std::vector<Vector3>& positions)
        : particles(positions.size())
    {
        for (size_t i = 0; i < positions.size(); ++i)
        {
            particles[i].state.position = positions[i];
            particles[i].state.width = 0.5f;
            list.PushBack(&particles[i]);
        }
    }
    ~TrailParticles() { list.Clear(); }

    ListNodeFactory factory{"TrailParticles", List<Particle*>::kNodeSize, 64};
    std::vector<Particle> particles;
    List<Particle*> list{&factory};
};

std::vector<float> TrailVs(const ParticleRenderer::TrailSegments& segments)
{
    std::vector<float> vs;
    for (const Prim3DTri::TrailSegment& segment : segments)
        vs.push_back(segment.uvA.v);
    return vs;
}

void ExpectTrailVs(const std::vector<float>& expected, const ParticleRenderer::TrailSegments& segments)
{
    const std::vector<float> actual = TrailVs(segments);
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], actual[i], 1e-4f) << i;
}
}

TEST(ParticleRendererTest, ATrailNeedsFourParticlesAndSamplesBetweenItsMiddleControlPoints)
{
    auto segments = std::make_unique<ParticleRenderer::TrailSegments>();
    const std::vector<Vector3> three = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 2)};
    ParticleRenderer::BuildTrailSegments(TrailParticles(three).list, 1.0f, 3, *segments);
    EXPECT_EQ(segments->Count(), 0);

    // Evenly spaced points on a line: the spline runs straight, a third of a unit per sample from
    // the second point to the third, then on to the last particle.
    const std::vector<Vector3> four = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 2), Vector3(0, 0, 3)};
    TrailParticles trail(four);
    ParticleRenderer::BuildTrailSegments(trail.list, 1.0f, 3, *segments);
    ExpectTrailVs({0.0f, 4.0f / 3.0f, 5.0f / 3.0f, 2.0f, 3.0f}, *segments);
    const Prim3DTri::TrailSegment& first = *segments->Begin();
    EXPECT_FLOAT_EQ(first.a.x, -0.5f);
    EXPECT_FLOAT_EQ(first.b.x, 0.5f);
    EXPECT_FLOAT_EQ(first.uvA.u, 0.0f);
    EXPECT_FLOAT_EQ(first.uvB.u, 1.0f);
    EXPECT_FLOAT_EQ(segments->Begin()[1].a.z, 4.0f / 3.0f);

    // A stretch of 2 halves v; one of 0 (or less) counts as 1.
    ParticleRenderer::BuildTrailSegments(trail.list, 2.0f, 3, *segments);
    ExpectTrailVs({0.0f, 2.0f / 3.0f, 5.0f / 6.0f, 1.0f, 1.5f}, *segments);
    ParticleRenderer::BuildTrailSegments(trail.list, 0.0f, 3, *segments);
    ExpectTrailVs({0.0f, 4.0f / 3.0f, 5.0f / 3.0f, 2.0f, 3.0f}, *segments);

    // A particle within 0.01 of the last control point does not enter the window.
    const std::vector<Vector3> near = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 1.005f), Vector3(0, 0, 2),
                                       Vector3(0, 0, 3)};
    ParticleRenderer::BuildTrailSegments(TrailParticles(near).list, 1.0f, 3, *segments);
    ExpectTrailVs({0.0f, 4.0f / 3.0f, 5.0f / 3.0f, 2.0f, 3.0f}, *segments);
}

TEST(ParticleRendererTest, ATrailKeepsItsFirstFiveThousandSegments)
{
    auto segments = std::make_unique<ParticleRenderer::TrailSegments>();
    // 6000 samples of 1/60 between the middle points, beyond the 5000 a trail holds.
    const std::vector<Vector3> far = {Vector3(0, 0, 0), Vector3(0, 0, 100), Vector3(0, 0, 200), Vector3(0, 0, 300)};
    ParticleRenderer::BuildTrailSegments(TrailParticles(far).list, 1.0f, 6000, *segments);
    ASSERT_EQ(segments->Count(), 5000);
    // The last kept is sample 4999, short of the last particle.
    EXPECT_NEAR(segments->End()[-1].a.z, 100.0f + 4999.0f / 60.0f, 0.05f);
}

TEST(ParticleRendererTest, ADecalLiesFlatAlongItsParticlesHorizontalZAxis)
{
    Matrix33 upright;
    upright.SetRotationX(-1.5707964f);
    ASSERT_NEAR(upright.GetRow(2).y, 1.0f, 1e-5f);
    const struct
    {
        const char* name;
        Matrix33 rotation;
        Vector3 forward;
    } cases[] = {
        {"identity", Matrix33(), Vector3(0.0f, 0.0f, 1.0f)},
        // A vertical Z axis has no horizontal part: the forward is (1, 0, 0).
        {"vertical", upright, Vector3(1.0f, 0.0f, 0.0f)},
    };
    for (const auto& c : cases)
    {
        const Matrix33 rotation = ParticleRenderer::GetDecalRotation(c.rotation, 0.0f);
        EXPECT_NEAR(rotation.GetRow(2).x, c.forward.x, 1e-5f) << c.name;
        EXPECT_NEAR(rotation.GetRow(2).y, c.forward.y, 1e-5f) << c.name;
        EXPECT_NEAR(rotation.GetRow(2).z, c.forward.z, 1e-5f) << c.name;
        EXPECT_NEAR(rotation.GetRow(1).y, 1.0f, 1e-5f) << c.name;
    }
    // billboardRotation turns it about the vertical.
    const Matrix33 turned = ParticleRenderer::GetDecalRotation(Matrix33(), 1.5707964f);
    EXPECT_NEAR(std::fabs(turned.GetRow(2).x), 1.0f, 1e-5f);
    EXPECT_NEAR(turned.GetRow(1).y, 1.0f, 1e-5f);
}

namespace
{
// Decal meshes that count their builds and draws, from a decal mesh system that records its pass.
class CountingDecalMesh final : public DecalMesh
{
public:
    explicit CountingDecalMesh(const char* context_)
        : DecalMesh(context_)
    {
    }
    void ClearTriangles() override {}
    bool AddTriangles(const DecalMeshVertex&, const DecalMeshVertex&, const DecalMeshVertex&) override { return true; }
    void ClipTriangles(const Vector3&, const Matrix33&, float, float) override {}
    void GenerateTextureCoords(const Vector3&, const Matrix33&, float, float, const UvRect&) override {}
    void RenderTriangles(Camera&, const Color&) override {}

    int32_t drawCount = 0;
};

class CountingDecalMeshSystem final : public InertDecalMeshSystem
{
public:
    CountingDecalMeshSystem()
        : previous(g_decalMeshSystem)
    {
        g_decalMeshSystem = this;
    }
    ~CountingDecalMeshSystem() override { g_decalMeshSystem = previous; }

    DecalMesh* CreateDecalMesh(const char* context) override
    {
        ++meshCount;
        return new CountingDecalMesh(context);
    }
    void DestroyDecalMesh(DecalMesh* mesh) override
    {
        if (mesh != nullptr)
            --meshCount;
        delete mesh;
    }
    void StartRendering(Shader* shader, ShaderTechnique, bool) override
    {
        activeShader = shader;
        ++startCount;
    }
    void StopRendering() override { activeShader = nullptr; }
    void SetTexture(const DecalMeshRenderParams& params) override
    {
        ++setTextureCount;
        lastParams = params;
    }
    void RenderDecalMesh(DecalMesh* mesh) override
    {
        if (activeShader != nullptr && mesh != nullptr)
            ++static_cast<CountingDecalMesh*>(mesh)->drawCount;
    }
    int32_t GetDecalMeshCount() const override { return meshCount; }

    DecalMeshSystem* previous;
    Shader* activeShader = nullptr;
    DecalMeshRenderParams lastParams;
    int32_t meshCount = 0;
    int32_t startCount = 0;
    int32_t setTextureCount = 0;
};

class CountingDecalMeshBuilder final : public DecalMeshBuilder
{
public:
    void BuildDecalMesh(DecalMesh& mesh) override
    {
        ++buildCount;
        lastWidth = mesh.width;
        lastPosition = mesh.position;
        isOnPropSurface = mesh.renderOnPropSurface;
    }

    int32_t buildCount = 0;
    float lastWidth = 0.0f;
    Vector3 lastPosition;
    bool isOnPropSurface = false;
};
}

TEST(ParticleRendererTest, ADecalMeshIsRebuiltOnlyWhenItsParticleOrAttachedEmitterMoves)
{
    OutputCapture capture;
    CountingDecalMeshSystem decals;
    RunningEffect effect;
    ParticleEmitterDef& emitter = EffectDefBuilder::AddEmitter(effect.def, 1000.0f);
    emitter.particle.type = ParticleEmitterParticleType::Decal;
    emitter.particle.areAttachedToEmitter = true;
    emitter.emit.maxParticleCount.isInfinite = false;
    emitter.emit.maxParticleCount.limit = FloatRange(1.0f, 1.0f);
    effect.Setup();
    RecordingShader shader(ShaderId::Decal_Normal, DataAddress());
    effect.def.particleEffectDef.emitters[0].renderInfo.shader = &shader;
    ASSERT_TRUE(effect.Create());
    effect.Run(2);
    ASSERT_EQ(effect.ParticleCount(), 1);
    EXPECT_EQ(decals.meshCount, 2);
    Particle& particle = **effect.Emitter().Particles().Begin();
    ASSERT_NE(particle.terrainSurfaceDecalMesh, nullptr);
    auto& terrainMesh = static_cast<CountingDecalMesh&>(*particle.terrainSurfaceDecalMesh);
    particle.state.velocity = Vector3();
    particle.state.acceleration = Vector3();

    ParticleRenderer& renderer = effect.system.GetRenderer();
    CountingDecalMeshBuilder builder;
    const auto render = [&] { renderer.RenderDecals(&builder, false, ShaderTechnique::Render); };
    render();
    EXPECT_EQ(builder.buildCount, 1);
    EXPECT_FALSE(builder.isOnPropSurface);
    EXPECT_EQ(terrainMesh.drawCount, 1);
    EXPECT_EQ(decals.startCount, 1);

    // Resting: drawn, not rebuilt; its colour follows the particle every frame.
    particle.state.color = Color(1.0f, 0.0f, 0.0f, 0.5f);
    render();
    EXPECT_EQ(builder.buildCount, 1);
    EXPECT_EQ(terrainMesh.drawCount, 2);
    EXPECT_FLOAT_EQ(terrainMesh.color.a, 0.5f);

    const struct
    {
        const char* name;
        void (*change)(Particle&, TestEffectHook&);
    } changes[] = {
        {"moved", [](Particle& p, TestEffectHook&) { p.state.position.x += 1.0f; }},
        {"resized", [](Particle& p, TestEffectHook&) { p.state.width = 3.0f; }},
        {"turned", [](Particle& p, TestEffectHook&) { p.state.billboardRotation += 0.5f; }},
        {"retextured", [](Particle& p, TestEffectHook&) { p.state.textureCoords.rightU = 0.5f; }},
        {"emitter moved", [](Particle&, TestEffectHook& hook) { hook.basis.position.z += 2.0f; }},
    };
    int32_t builds = builder.buildCount;
    for (const auto& c : changes)
    {
        c.change(particle, effect.hook);
        // The emitter follows its hook at the next update; nothing else moves.
        effect.Run(1, 0.0f);
        render();
        EXPECT_EQ(builder.buildCount, ++builds) << c.name;
        render();
        EXPECT_EQ(builder.buildCount, builds) << c.name;
    }
    EXPECT_FLOAT_EQ(builder.lastWidth, 3.0f);
    EXPECT_FLOAT_EQ(builder.lastPosition.z, effect.hook.basis.position.z + particle.state.position.z);

    // The prop surfaces keep a mesh and a change value of their own.
    renderer.RenderDecals(&builder, true, ShaderTechnique::Render);
    EXPECT_EQ(builder.buildCount, builds + 1);
    EXPECT_TRUE(builder.isOnPropSurface);

    // A decal without area is neither built nor drawn.
    particle.state.width = 0.0f;
    const int32_t draws = terrainMesh.drawCount;
    render();
    EXPECT_EQ(builder.buildCount, builds + 1);
    EXPECT_EQ(terrainMesh.drawCount, draws);
    effect.Teardown();
    EXPECT_EQ(decals.meshCount, 0);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST(ParticleRendererTest, OnlyBucketsThatIgnoreTheDepthAreDrawnBeforeTheMeshes)
{
    OutputCapture capture;
    RecordingPrim3DTri prim3DTri;
    const ScopedGlobal<Prim3DTri> prim3DTriGlobal(g_prim3DTri, &prim3DTri);
    RunningEffect effect;
    EffectDefBuilder::AddEmitter(effect.def, 1000.0f);
    EffectDefBuilder::AddEmitter(effect.def, 1000.0f);
    effect.Setup();
    RecordingShader zDisabled(ShaderId::Billboard_AdditiveZDisabled, DataAddress());
    RecordingShader additive(ShaderId::Billboard_Additive, DataAddress());
    effect.def.particleEffectDef.emitters[0].renderInfo.shader = &zDisabled;
    effect.def.particleEffectDef.emitters[1].renderInfo.shader = &additive;
    ASSERT_TRUE(effect.Create());
    effect.Run(2);
    ASSERT_GT(effect.ParticleCount(), 0);

    Camera camera;
    ParticleRenderer& renderer = effect.system.GetRenderer();
    renderer.RenderBillboards(camera, ShaderTechnique::Render, true);
    EXPECT_EQ(zDisabled.startCount, 1);
    EXPECT_EQ(additive.startCount, 0);
    EXPECT_FALSE(prim3DTri.draws.empty());
    renderer.RenderBillboards(camera, ShaderTechnique::Render, false);
    EXPECT_EQ(zDisabled.startCount, 1);
    EXPECT_EQ(additive.startCount, 1);
    EXPECT_FALSE(prim3DTri.IsRendering());
    for (const ParticleRenderBucket& bucket : *renderer.GetBuckets(ParticleEmitterParticleType::Billboard))
        EXPECT_NE(ParticleRenderer::IsDrawnInPass(bucket, true), ParticleRenderer::IsDrawnInPass(bucket, false));
    effect.Teardown();
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}
