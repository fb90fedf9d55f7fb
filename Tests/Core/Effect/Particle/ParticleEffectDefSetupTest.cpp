/*
 * Runs ParticleEffectDef::Setup on definitions built in memory and on the shipped effect files,
 * and checks what it derives: the emitter-node records and the render info of the emitters. The
 * helpers fill the lists by id, and Records turns the outcome into plain values to compare. The
 * base fixture puts a random stream of its own behind the global pointer, which makes start delays
 * predictable; the derived one adds shader, texture and animation systems, so that references can
 * be counted. Setup and ReleaseResources form a pair: a second Setup with no release in between
 * raises asserts.
 */
#include "Core/Data/DataSystem.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/Particle/ParticleEffectDef.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureAnimation.h"
#include "Core/Render/Texture/TextureAnimationSystem.h"
#include "Core/String/StringLib.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedParticleStateFactories.h"
#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Handed to Setup as the name its reports carry; the tests on faulty data look for this text in
// the messages.
constexpr const char* kSetupEffectPath = "Effect/Sparks.effect";

// The reference points into def.emitters, whose storage can move when another emitter is added.
// Finish with it before the next call, or fetch the emitter again by index.
ParticleEmitterDef& AddSetupEmitter(ParticleEffectDef& def, int32_t id,
                                    ParticleEmitterParticleType type = ParticleEmitterParticleType::Billboard)
{
    ParticleEmitterDef& emitter = def.emitters.PushBack();
    emitter.id = id;
    emitter.type = ParticleEmitterType::Point;
    emitter.particle.type = type;
    return emitter;
}

// Setup draws the start delay from this range. Equal bounds, such as 0 and 0, give a fixed delay
// that a test can state without replaying the random stream.
ParticleNodeDef& AddSetupNode(ParticleEffectDef& def, int32_t id, float minDelay, float maxDelay)
{
    ParticleNodeDef& node = def.nodes.PushBack();
    node.id = id;
    node.startDelay = FloatRange(minDelay, maxDelay);
    return node;
}

// In emitterNodeAttachments the attacher is an emitter and the attachee a node; in
// modifierEmitterAttachments the attacher is a modifier and the attachee an emitter. The ids are
// not checked here, which lets tests attach to things that do not exist.
void Attach(DynamicVector<ParticleAttachment>& attachments, int32_t attacher, int32_t attachee)
{
    ParticleAttachment& attachment = attachments.PushBack();
    attachment.attacherId = attacher;
    attachment.attacheeId = attachee;
}

// A record reduced to ids and a delay, so that expected records can be written as literals and
// compared by value instead of by pointer.
struct RecordView
{
    int32_t emitterId;
    int32_t nodeId;
    std::vector<int32_t> modifierIds;
    float startDelay;

    // The delay is compared exactly, with no tolerance. That holds because the expected value is
    // either a plain zero or the result of the same draw on an equal stream.
    bool operator==(const RecordView& rhs) const
    {
        return emitterId == rhs.emitterId && nodeId == rhs.nodeId && modifierIds == rhs.modifierIds &&
               startDelay == rhs.startDelay;
    }
};

// GoogleTest finds this operator through the namespace of RecordView and uses it to print both
// lists when a comparison fails.
std::ostream& operator<<(std::ostream& out, const RecordView& record)
{
    out << "emitter " << record.emitterId << " on node " << record.nodeId << " delay " << record.startDelay
        << " modifiers";
    for (int32_t id : record.modifierIds)
        out << " " << id;
    return out;
}

// Follows the emitter, node and modifier pointers of the records, so call it after Setup and
// before the lists they point into change. The order of the records is kept, since the tests check
// that too.
std::vector<RecordView> Records(const ParticleEffectDef& def)
{
    std::vector<RecordView> records;
    for (const ParticleEmitterNodeRecord& record : def.emitterNodes)
    {
        RecordView view{record.emitter->id, record.node->id, {}, record.startDelay};
        for (const ParticleModifierDef* modifier : record.modifiers)
            view.modifierIds.push_back(modifier->id);
        records.push_back(view);
    }
    return records;
}

// Four frames of 32 by 32 in two columns, with a stride equal to the size, make two rows and cover
// exactly the 64 by 64 image that SetUp writes as flames.
std::string SetupAnimationText()
{
    return "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nframeCount 4\r\ntextureName \"flames\"\r\ncolumnCount 2\r\n"
           "startTopLeft 0, 0\r\nsize 32, 32\r\nstride 32, 32\r\n";
}

// The records need no render system; the render stream is the test's own.
class ParticleEffectDefRecordsTest : public testing::Test
{
protected:
    ParticleEffectDefRecordsTest()
        : previousStream(g_randomStream)
    {
        // Happens in the constructor body, after the members are built and the old pointer is
        // saved. Tests that predict a delay start a second default-built RandomStream and repeat
        // the draws on it.
        g_randomStream = &stream;
    }
    // The global must be put back before the stream member goes, or it would point into a
    // destroyed fixture.
    ~ParticleEffectDefRecordsTest() override { g_randomStream = previousStream; }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    RandomStream stream;
    RandomStream* previousStream;
};

// The rendering core on a device: shaders of the three particle kinds, textures and texture animations
// from a data folder of the test's own.
class ParticleEffectDefSetupTest : public ParticleEffectDefRecordsTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        // The effect texts are written before SetupWith and CreateShaderById ask for the shaders
        // by id.
        for (ShaderId id : {ShaderId::Decal_Normal, ShaderId::Mesh_Static})
            shaders.WriteEffect(id, GlShaderTexts::ColorTechnique());
        shaders.WriteEffect(ShaderId::Billboard_Normal, GlShaderTexts::ColorTechnique());
        shaders.SetupWith(ShaderId::Billboard_Normal);
        shaders.system->CreateShaderById(ShaderId::Decal_Normal);
        shaders.system->CreateShaderById(ShaderId::Mesh_Static);
        // The old globals are saved before they are replaced, for TearDown to restore. Setup
        // reaches the three systems through these pointers: with none installed, as in the base
        // fixture, it leaves the render info empty.
        previousShaderSystem = g_shaderSystem;
        previousTextureSystem = g_textureSystem;
        previousAnimationSystem = g_textureAnimationSystem;
        g_shaderSystem = shaders.system.get();
        g_textureSystem = &textures;
        g_textureAnimationSystem = &animations;
        textures.Setup();
        // One colour throughout is enough, because the tests look at pointers, pools and reference
        // counts and never at pixels.
        const std::vector<uint32_t> texels(32 * 32, 0xFF996633);
        shaders.data.Write("Texture/spark.tga", TextureFileBytes::Tga(32, 32, 32, false, true, texels));
        shaders.data.Write("Texture/flames.tga",
                           TextureFileBytes::Tga(64, 64, 32, false, true, std::vector<uint32_t>(64 * 64, 0xFF336699)));
        shaders.data.Write("TextureAnimation/flames.textureAnimation", SetupAnimationText());
        // Drops whatever the preparation printed, so that a test's error counts and IsClean speak
        // of its own steps alone.
        shaders.capture.Clear();
    }

    // The animations go first, then the textures they show, and both while the globals still point
    // at this fixture's systems. The globals are restored last, before the members themselves are
    // destroyed.
    void TearDown() override
    {
        animations.Teardown();
        textures.DestroyAllTextures();
        g_textureAnimationSystem = previousAnimationSystem;
        g_textureSystem = previousTextureSystem;
        g_shaderSystem = previousShaderSystem;
    }

    // Must stay declared before textures, which takes its GL access from it while being built.
    // Members are destroyed in reverse, so the texture system also goes first.
    ScopedGlShaders shaders;
    GlTextureSystem textures{shaders.scoped.GetGl()};
    TextureAnimationSystem animations;
    ShaderSystem* previousShaderSystem = nullptr;
    TextureSystem* previousTextureSystem = nullptr;
    TextureAnimationSystem* previousAnimationSystem = nullptr;
};
}

// The attachments are listed as 2 on 7, 1 on 7, 1 on 3, and node 7 is added before node 3. The
// records still come out as 1 on 3, 1 on 7, 2 on 7: the lower node id first, and within node 7
// emitter 1 before emitter 2. Neither the order of the attachments nor that of the node list
// decides.
TEST_F(ParticleEffectDefRecordsTest, AnEmitterOnTwoNodesComesFirstOnTheLowerNodeWhichDrawsFirst)
{
    ParticleEffectDef def;
    AddSetupEmitter(def, 1);
    AddSetupEmitter(def, 2);
    AddSetupNode(def, 7, 1.0f, 2.0f);
    AddSetupNode(def, 3, 3.0f, 4.0f);
    Attach(def.emitterNodeAttachments, 2, 7);
    Attach(def.emitterNodeAttachments, 1, 7);
    Attach(def.emitterNodeAttachments, 1, 3);
    def.Setup(kSetupEffectPath);

    // Replays Setup's draws on an equal stream. The order matters: the first number goes to node 3
    // and the second to node 7, so swapping the two lines below would make both expected delays
    // wrong.
    RandomStream expected;
    const float delay3 = expected.FloatInRange(3.0f, 4.0f);
    const float delay7 = expected.FloatInRange(1.0f, 2.0f);
    // Both records on node 7 carry the same delay, because it is drawn once for the node and not
    // once for each record.
    EXPECT_EQ((std::vector<RecordView>{{1, 3, {}, delay3}, {1, 7, {}, delay7}, {2, 7, {}, delay7}}), Records(def));
    EXPECT_EQ(0, def.totalEmitterNodeModifierCount);
    EXPECT_TRUE(capture.IsClean());
}

// Emitter 1 is given modifiers 30, 10 and 30 again, and its record holds 10, 30: the order comes
// from def.modifiers, and the repeated attachment adds nothing.
TEST_F(ParticleEffectDefRecordsTest, ARecordsModifiersFollowTheModifierListEachOnce)
{
    ParticleEffectDef def;
    AddSetupEmitter(def, 1);
    AddSetupEmitter(def, 2);
    AddSetupNode(def, 0, 0.0f, 0.0f);
    for (int32_t id : {10, 20, 30, 40})
    {
        ParticleModifierDef& modifier = def.modifiers.PushBack();
        modifier.id = id;
        modifier.type = ParticleModifierType::Drag;
    }
    Attach(def.emitterNodeAttachments, 1, 0);
    Attach(def.emitterNodeAttachments, 2, 0);
    Attach(def.modifierEmitterAttachments, 30, 1);
    Attach(def.modifierEmitterAttachments, 10, 1);
    Attach(def.modifierEmitterAttachments, 30, 1);
    Attach(def.modifierEmitterAttachments, 20, 2);
    // Attached to no emitter there is: kept, never run.
    Attach(def.modifierEmitterAttachments, 40, 5);
    def.Setup(kSetupEffectPath);
    EXPECT_EQ((std::vector<RecordView>{{1, 0, {10, 30}, 0.0f}, {2, 0, {20}, 0.0f}}), Records(def));
    // Two modifiers in the first record and one in the second. Modifier 40 names emitter 5, which
    // does not exist, so it adds nothing to the sum, yet it stays in the list of four checked
    // next.
    EXPECT_EQ(3, def.totalEmitterNodeModifierCount);
    EXPECT_EQ(4, def.modifiers.Count());
    EXPECT_TRUE(capture.IsClean());
}

// Records come from attachments and not from pairing emitters with nodes. Having none is a valid
// definition, so nothing is reported.
TEST_F(ParticleEffectDefRecordsTest, WithoutAttachmentsThereAreNoRecords)
{
    ParticleEffectDef def;
    AddSetupEmitter(def, 1);
    AddSetupEmitter(def, 2);
    AddSetupNode(def, 0, 0.0f, 1.0f);
    def.Setup(kSetupEffectPath);
    EXPECT_EQ(0, def.emitterNodes.Count());
    EXPECT_EQ(0, def.totalEmitterNodeModifierCount);
    EXPECT_TRUE(capture.IsClean());
}

// The first attachment names a missing emitter and the last a missing node, and each costs one
// assert. The good one stands between them to show that the loop goes on after a failure and that
// later failures leave its record alone.
TEST_F(ParticleEffectDefRecordsTest, AnAttachmentNamingAMissingIdIsReportedAndSkipped)
{
    ParticleEffectDef def;
    AddSetupEmitter(def, 1);
    AddSetupNode(def, 7, 0.0f, 0.0f);
    Attach(def.emitterNodeAttachments, 9, 7);
    Attach(def.emitterNodeAttachments, 1, 7);
    Attach(def.emitterNodeAttachments, 1, 99);
    def.Setup(kSetupEffectPath);
    EXPECT_EQ((std::vector<RecordView>{{1, 7, {}, 0.0f}}), Records(def));
    EXPECT_EQ((Strings{"index != -1", "index != -1"}), capture.Asserts());
}

// The base fixture installs no shader, texture or animation system. Setup must still build the
// records, and must find the clash between the two names from the definition alone.
TEST_F(ParticleEffectDefRecordsTest, WithoutTheRenderSystemsTheRenderInfoStaysEmpty)
{
    ParticleEffectDef def;
    ParticleEmitterDef& emitter = AddSetupEmitter(def, 1);
    emitter.particle.textureName0 = "spark";
    emitter.particle.textureAnimationName = "flames";
    AddSetupNode(def, 0, 0.0f, 0.0f);
    Attach(def.emitterNodeAttachments, 1, 0);
    def.Setup(kSetupEffectPath);
    EXPECT_EQ(1, def.emitterNodes.Count());
    const ParticleRenderInfo& info = def.emitters[0].renderInfo;
    EXPECT_EQ(nullptr, info.shader);
    EXPECT_EQ(nullptr, info.nonAnimationTexture0);
    EXPECT_EQ(nullptr, info.textureAnimation);
    EXPECT_FALSE(info.hasBillboard);
    // The data's fault is told all the same.
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_NE(std::string::npos,
              capture.Errors()[0].find("Effect/Sparks.effect has both a texture and texture animation specified."));

    // The release empties the records as well, which is what allows Setup to run again without its
    // assert about leftover records.
    def.ReleaseResources();
    EXPECT_EQ(0, def.emitterNodes.Count());
    def.Setup(kSetupEffectPath);
    EXPECT_EQ(1, def.emitterNodes.Count());
    // Only asserts are checked here: the definition still names both a texture and an animation,
    // so the error log is not empty.
    EXPECT_TRUE(capture.Asserts().empty());
}

// Counts live mesh instances around Setup and ReleaseResources, twice over, to show that the
// release leaves the definition ready for another Setup and that no instance piles up.
TEST_F(ParticleEffectDefRecordsTest, AMeshEmitterOwnsAnInstanceOfItsMeshFromSetupToRelease)
{
    ScopedMeshSystems meshes;
    MeshDef shard;
    shard.materials.PushBack();
    meshes.WriteMesh("shard", shard);
    ParticleEffectDef def;
    ParticleEmitterDef& debris = AddSetupEmitter(def, 1, ParticleEmitterParticleType::Mesh);
    // A first name that no mesh file has. It is overwritten further down through the buffer, so
    // finding shard later proves that the id reads the buffer's present text.
    debris.particle.meshName.Id().SetName("rock");
    debris.particle.textureName0 = "spark";
    // More emitters move the first one into a new list storage; its id must name what its own
    // buffer holds, which is where the editor writes.
    for (int32_t id = 2; id < 40; ++id)
        AddSetupEmitter(def, id, ParticleEmitterParticleType::Mesh);
    // Fetched after the last PushBack; the earlier reference debris may point into storage the
    // list has left.
    ParticleEmitterDef& moved = def.emitters[0];
    StringCopy(moved.particle.meshName.GetBuffer(), BufferedMeshResourceId::kBufferSize, "shard");

    for (int setup = 0; setup < 2; ++setup)
    {
        SCOPED_TRACE(setup);
        def.Setup(kSetupEffectPath);
        const ParticleRenderInfo& info = moved.renderInfo;
        ASSERT_NE(nullptr, info.mesh);
        EXPECT_STREQ("shard", info.mesh->GetMeshResourceId().GetName());
        EXPECT_EQ(nullptr, info.nonAnimationTexture0);
        // Emitters without a mesh name get no instance.
        EXPECT_EQ(nullptr, def.emitters[1].renderInfo.mesh);
        // One instance for 39 emitters, since the other 38 have no mesh name.
        EXPECT_EQ(1, meshes.meshes.GetCreatedMeshCount());
        // The resource is checked as set up only after this call; Setup itself is checked just for
        // creating the instance.
        def.PreloadResources();
        ASSERT_EQ(1u, meshes.resources.liveResources.size());
        EXPECT_TRUE(meshes.resources.liveResources[0]->IsResourceSetup());
        def.ReleaseResources();
        // info refers to the render info inside the emitter, so it shows the pointer that the
        // release has just cleared.
        EXPECT_EQ(nullptr, info.mesh);
        EXPECT_EQ(0, meshes.meshes.GetCreatedMeshCount());
    }
    EXPECT_TRUE(capture.IsClean()) << (capture.Asserts().empty() ? "" : capture.Asserts()[0]);
}

// The assert does not stop the second call from returning normally, and the count stays at 1
// instead of growing to 2.
TEST_F(ParticleEffectDefRecordsTest, ASecondSetupWithoutReleaseIsReportedAndKeepsTheRecords)
{
    ParticleEffectDef def;
    AddSetupEmitter(def, 1);
    AddSetupNode(def, 0, 0.0f, 0.0f);
    Attach(def.emitterNodeAttachments, 1, 0);
    def.Setup(kSetupEffectPath);
    def.Setup(kSetupEffectPath);
    EXPECT_EQ(1, def.emitterNodes.Count());
    EXPECT_EQ(Strings{"emitterNodes.Count() == 0"}, capture.Asserts());
}

TEST_F(ParticleEffectDefRecordsTest, TheShippedEffectsReadAndSetUpWithoutAReport)
{
    ScopedDataFolder data;
    // The scoped folder's own provider is taken down first, so that the data system can be pointed
    // at the shipped data instead.
    data.GetDataSystem().TeardownProvider();
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    int32_t effectCount = 0;
    // Looks at the Effect folder itself and does not go down into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TestPaths::DataDir()) + "/Effect"))
    {
        if (entry.path().extension() != ".effect")
            continue;
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        ++effectCount;
        // Opened through the global data system, which is how the effect files reach the same
        // reading code as any other data.
        Stream* stream = g_dataSystem->OpenFileStreamToRead(path.c_str());
        ASSERT_NE(nullptr, stream);
        Archive* archive = g_dataSystem->OpenArchiveToRead(stream, false, -1, true);
        ASSERT_NE(nullptr, archive);
        EffectDef def(entry.path().stem().string().c_str(), DataAddress());
        def.Read(*archive);
        // The archive is closed as soon as the definition is read; Setup below works from the
        // definition alone.
        g_dataSystem->CloseArchive(archive);
        ParticleEffectDef& particles = def.particleEffectDef;
        EXPECT_FALSE(particles.emitters.IsEmpty());
        particles.Setup(path.c_str());
        // Equal counts mean that no attachment was dropped. One that named a missing emitter or
        // node would be skipped and leave fewer records than attachments.
        EXPECT_EQ(particles.emitterNodeAttachments.Count(), particles.emitterNodes.Count());
        for (const ParticleEmitterDef& emitter : particles.emitters)
            EXPECT_NE(nullptr, emitter.GetShape()) << emitter.ToString().GetBuffer();
        for (const ParticleModifierDef& modifier : particles.modifiers)
            EXPECT_NE(nullptr, modifier.GetImpl()) << modifier.ToString().GetBuffer();
        particles.ReleaseResources();
    }
    // Without this a wrong or empty folder would run the loop zero times and let the test pass.
    EXPECT_GT(effectCount, 0);
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0])
                                   << (capture.Asserts().empty() ? "" : capture.Asserts()[0]);
}

// Adds one emitter for each row of the table with the same texture names throughout, so that
// differences in the render info can come only from the particle type.
TEST_F(ParticleEffectDefSetupTest, EachParticleTypeTakesItsShaderAndOnlyQuadsAndDecalsTheirTextures)
{
    ParticleEffectDef def;
    struct Case
    {
        ParticleEmitterParticleType type;
        ShaderId shader;
        bool hasTextures;
        bool hasBillboard;
    };
    // The rows are matched to the emitters by index further down, so the emitters must be added in
    // this order.
    const Case cases[] = {
        {ParticleEmitterParticleType::Billboard, ShaderId::Billboard_Normal, true, true},
        {ParticleEmitterParticleType::Beam, ShaderId::Billboard_Normal, true, true},
        {ParticleEmitterParticleType::Trail, ShaderId::Billboard_Normal, true, true},
        {ParticleEmitterParticleType::Decal, ShaderId::Decal_Normal, true, false},
        {ParticleEmitterParticleType::Mesh, ShaderId::Mesh_Static, false, false},
    };
    for (const Case& c : cases)
    {
        // The count is read before the new emitter is pushed, so the ids run from 0 to 4 and equal
        // the indexes.
        ParticleEmitterDef& emitter = AddSetupEmitter(def, def.emitters.Count(), c.type);
        emitter.particle.textureName0 = "spark";
        // A second spelling, with a folder and an extension, that must lead to the same texture as
        // the bare name above.
        emitter.particle.textureName1 = "Effects/spark.tga";
        emitter.particle.anchor = BillboardAnchor::TopRight;
    }
    def.Setup(kSetupEffectPath);
    for (int32_t i = 0; i < def.emitters.Count(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(ToString(c.type));
        const ParticleRenderInfo& info = def.emitters[i].renderInfo;
        EXPECT_EQ(shaders.system->GetShader(c.shader), info.shader);
        EXPECT_EQ(c.hasTextures, info.nonAnimationTexture0 != nullptr);
        // Holds for meshes too, where both pointers are null; for the other types it shows that
        // the two spellings share one texture.
        EXPECT_EQ(info.nonAnimationTexture0, info.nonAnimationTexture1);
        EXPECT_EQ(c.hasBillboard, info.hasBillboard);
        if (c.hasBillboard)
        {
            // With the anchor at the top right corner the quad lies to the left of it, hence a
            // left extent of -1.
            EXPECT_EQ(-1.0f, info.billboardAnchorExtents.left);
            EXPECT_EQ(BillboardAxisConstraints::None, info.billboardAxisConstraints);
        }
    }
    Texture* spark = def.emitters[0].renderInfo.nonAnimationTexture0;
    ASSERT_NE(nullptr, spark);
    EXPECT_EQ(&textures.GetPool(TexturePoolType::Effect), spark->GetPool());
    // Two references from each of the four emitters that draw textures.
    EXPECT_EQ(8, spark->RefCount());
    def.PreloadResources();
    EXPECT_TRUE(shaders.capture.IsClean());

    def.ReleaseResources();
    // The texture stays in its system with a count of zero, so the pointer can still be read here
    // and the next Setup picks up the same object.
    EXPECT_EQ(0, spark->RefCount());
    EXPECT_EQ(nullptr, def.emitters[0].renderInfo.shader);
    EXPECT_FALSE(def.emitters[0].renderInfo.hasBillboard);
    def.Setup(kSetupEffectPath);
    // Back to 8 and not 16: the second Setup takes the same number of references as the first.
    EXPECT_EQ(8, spark->RefCount());
    def.ReleaseResources();
    EXPECT_TRUE(shaders.capture.IsClean());
}

// Setup loads both, although its message says that the animation alone will be used, so the
// release has two references to give back.
TEST_F(ParticleEffectDefSetupTest, BothATextureAndAnAnimationAreLoadedAndToldOncePerSetup)
{
    ParticleEffectDef def;
    ParticleEmitterDef& emitter = AddSetupEmitter(def, 1);
    emitter.particle.textureName0 = "spark";
    emitter.particle.textureAnimationName = "flames";
    for (int setup = 0; setup < 2; ++setup)
    {
        SCOPED_TRACE(setup);
        // Cleared in each pass, so that the count of one error below is per Setup and not a
        // running total.
        shaders.capture.Clear();
        def.Setup(kSetupEffectPath);
        const ParticleRenderInfo& info = def.emitters[0].renderInfo;
        EXPECT_NE(nullptr, info.nonAnimationTexture0);
        ASSERT_NE(nullptr, info.textureAnimation);
        EXPECT_EQ(4, info.textureAnimation->GetFrameCount());
        EXPECT_EQ(1, info.textureAnimation->RefCount());
        ASSERT_EQ(1u, shaders.capture.Errors().size());
        EXPECT_NE(std::string::npos,
                  shaders.capture.Errors()[0].find("Effect/Sparks.effect has both a texture and texture animation "
                                                   "specified. Only the texture animation will be used."));
        def.ReleaseResources();
        EXPECT_EQ(nullptr, def.emitters[0].renderInfo.textureAnimation);
        // The animation remains in the system after its release with no references, which is why
        // the second pass finds a count of 1 again.
        EXPECT_EQ(0, animations.Get(0)->RefCount());
    }
    EXPECT_TRUE(shaders.capture.Asserts().empty());
}

// The definition has no attachments and therefore no records, so the assert about leftover records
// stays silent and those about the render info are seen.
TEST_F(ParticleEffectDefSetupTest, ASecondSetupWithoutReleaseIsReportedAndTakesNoFurtherReference)
{
    ParticleEffectDef def;
    ParticleEmitterDef& emitter = AddSetupEmitter(def, 1);
    emitter.particle.textureName0 = "spark";
    def.Setup(kSetupEffectPath);
    Texture* spark = def.emitters[0].renderInfo.nonAnimationTexture0;
    ASSERT_NE(nullptr, spark);
    def.Setup(kSetupEffectPath);
    EXPECT_EQ((Strings{"renderInfo.shader == NULL", "renderInfo.nonAnimationTexture0 == NULL"}),
              shaders.capture.Asserts());
    EXPECT_EQ(spark, def.emitters[0].renderInfo.nonAnimationTexture0);
    // A single release brings the count to zero. Had the second Setup taken a reference of its
    // own, one would be left over.
    def.ReleaseResources();
    EXPECT_EQ(0, spark->RefCount());
}

// Three emitters with one fault each: a shader id outside the range, a texture without a file, and
// an invalid particle type. The faults of one must not keep Setup from reaching the next.
TEST_F(ParticleEffectDefSetupTest, FaultyRenderDataLeavesItsFieldEmptyAndIsReported)
{
    ParticleEffectDef def;
    AddSetupEmitter(def, 1).particle.shaderIdForBillboard = static_cast<ShaderId>(200);
    AddSetupEmitter(def, 2).particle.textureName0 = "absent";
    // Its texture name is a good one, so the empty texture pointer checked below comes from the
    // particle type and not from a failed load.
    ParticleEmitterDef& untyped = AddSetupEmitter(def, 3, ParticleEmitterParticleType::Invalid);
    untyped.particle.textureName0 = "spark";
    def.Setup(kSetupEffectPath);

    EXPECT_EQ(nullptr, def.emitters[0].renderInfo.shader);
    // A missing file is the texture system's to tell, naming the effect.
    ASSERT_EQ(1u, shaders.capture.Errors().size());
    EXPECT_NE(std::string::npos, shaders.capture.Errors()[0].find(kSetupEffectPath)) << shaders.capture.Errors()[0];
    EXPECT_EQ(nullptr, def.emitters[2].renderInfo.shader);
    EXPECT_EQ(nullptr, def.emitters[2].renderInfo.nonAnimationTexture0);
    // In emitter order: the first text comes from the shader id 200, the second from the invalid
    // type. The missing texture is an error and not an assert, so it does not appear.
    EXPECT_EQ((Strings{"index >= 0 && index < kShaderIdCount", "false"}), shaders.capture.Asserts());
    // The release must also cope with render info that was filled only in part.
    def.ReleaseResources();
}
