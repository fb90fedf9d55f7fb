/*
 * Runs the effects of the shipped data folder through the real registry and effect system and
 * checks that they load, finish, match their written form and name existing resources. Each test
 * walks the list from ShippedEffectNames and loads every name through a ShippedEffectRegistry,
 * which stands in as g_effectDefSystem for the length of the test. An OutputCapture is declared
 * first in each test, so it outlives the other objects and is asked at the end whether anything
 * was reported. The core scope has to exist before the registry, and definitions must be unloaded
 * before the systems they draw on.
 */
#include "Core/Data/FileWatcher.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/Render/Texture/TextureAnimation.h"
#include "Core/Render/Texture/TextureAnimationSystem.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEffectCore.h"
#include "Support/ScopedGlDevice.h"
#include "Support/TestEffectHook.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
// The names of the shipped ".effect" files, without folder and extension, in name order.
std::vector<std::string> ShippedEffectNames()
{
    // Directory iteration has no fixed order; the set sorts the names, so runs and failure traces
    // come in the same order everywhere.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TestPaths::DataDir()) + "/Effect"))
    {
        if (entry.path().extension() == ".effect")
            names.insert(entry.path().stem().string());
    }
    return std::vector<std::string>(names.begin(), names.end());
}

std::string ShippedEffectFile(const std::string& name)
{
    // Binary mode keeps line ends and a leading byte order mark as stored, since the text is
    // compared byte for byte.
    std::ifstream stream(std::string(TestPaths::DataDir()) + "/Effect/" + name + ".effect", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The effect registry of a test over the shipped data folder.
class ShippedEffectRegistry
{
public:
    ShippedEffectRegistry()
        : previousRegistry(g_effectDefSystem)
    {
        // The provider that came with the data folder is torn down first, so that lookups go to
        // the shipped files. This must come before any definition is loaded.
        data.GetDataSystem().TeardownProvider();
        data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
        g_effectDefSystem = &registry;
        registry.Setup();
    }

    ~ShippedEffectRegistry()
    {
        // Definitions are unloaded while the global still points to this registry; only then does
        // the previous one return.
        registry.UnloadAll();
        g_effectDefSystem = previousRegistry;
    }

    ShippedEffectRegistry(const ShippedEffectRegistry&) = delete;
    ShippedEffectRegistry& operator=(const ShippedEffectRegistry&) = delete;

    // Declared before the registry, so it is destroyed after it and the data source outlasts the
    // definitions.
    ScopedDataFolder data;
    EffectDefSystem registry;

private:
    EffectDefSystem* previousRegistry;
};

std::string ShippedEffectFirstReport(const OutputCapture& capture)
{
    // The first error wins over the first assert, and the text is empty when there is neither. It
    // only feeds the failure message.
    return capture.Errors().empty() ? (capture.Asserts().empty() ? "" : capture.Asserts()[0]) : capture.Errors()[0];
}
}

// Every shipped effect loads, sets up and runs to its end, its clean-up started when it would run
// for ever, without a report.
TEST(ShippedEffectsTest, EveryEffectOfTheDataFolderRunsToItsEndWithoutAReport)
{
    OutputCapture capture;
    ScopedEffectCore core;
    ShippedEffectRegistry shipped;
    EffectSystem effects;
    effects.Setup(nullptr, nullptr);
    const std::vector<std::string> names = ShippedEffectNames();
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        EffectDef* def = shipped.registry.FindOrLoadEffectDef(name.c_str());
        EXPECT_FALSE(def->particleEffectDef.emitters.IsEmpty());
        TestEffectHook hook;
        ASSERT_TRUE(effects.CreateEffect(def, &hook));
        // Time advances 0.01 seconds a step: clean-up is due at step 500, after about 5 seconds,
        // and the limit of 3000 steps is about 30 seconds. An effect without a natural end
        // therefore has some 25 seconds to fade out.
        int32_t step = 0;
        bool hadParticles = false;
        constexpr int32_t kCleanUpStep = 500;
        constexpr int32_t kLastStep = 3000;
        for (; step < kLastStep && hook.GetEffect() != nullptr; ++step)
        {
            // An effect that ended earlier never gets here, as the loop stops once the hook has
            // lost its effect.
            if (step == kCleanUpStep)
                hook.cleanUpStartTime = hook.GetEffect()->timeElapsed;
            effects.Update(0.01f);
            // The update may just have ended the effect, so the hook is asked again before the
            // pointer is used. One step with live particles is enough.
            if (hook.GetEffect() != nullptr)
                hadParticles = hadParticles || static_cast<ParticleEffect*>(hook.GetEffect())->GetParticleCount() > 0;
        }
        // The step equals the limit when the loop ran out, so an effect has to be gone before the
        // last update.
        EXPECT_LT(step, kLastStep) << "still running";
        EXPECT_TRUE(hadParticles);
    }
    // An empty folder would skip the loop and let the test pass without checking anything.
    EXPECT_FALSE(names.empty());
    effects.Teardown();
    EXPECT_TRUE(capture.IsClean()) << ShippedEffectFirstReport(capture);
}

// The shipped effects are written as the program writes them, and together they show every shape,
// particle type and modifier kind at work.
TEST(ShippedEffectsTest, TheFilesAreThoseTheProgramWritesAndUseEveryShapeParticleTypeAndModifierKind)
{
    OutputCapture capture;
    ScopedEffectCore core;
    ShippedEffectRegistry shipped;
    // Sets gather distinct values over all files, so their sizes can be compared with the enum
    // counts. A kind used by ten effects still counts once.
    std::set<ParticleEmitterType> shapes;
    std::set<ParticleEmitterParticleType> particleTypes;
    std::set<ParticleModifierType> modifierKinds;
    for (const std::string& name : ShippedEffectNames())
    {
        SCOPED_TRACE(name);
        EffectDef* def = shipped.registry.FindOrLoadEffectDef(name.c_str());
        std::string file = ShippedEffectFile(name);
        const std::string byteOrderMark = "\xEF\xBB\xBF";
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The mark is dropped because the comparison is with the bare text.
        if (file.rfind(byteOrderMark, 0) == 0)
            file.erase(0, byteOrderMark.size());
        EXPECT_EQ(file, EffectDefBuilder::FileText(*def));
        for (const ParticleEmitterDef& emitter : def->particleEffectDef.emitters)
        {
            shapes.insert(emitter.type);
            particleTypes.insert(emitter.particle.type);
        }
        for (const ParticleModifierDef& modifier : def->particleEffectDef.modifiers)
            modifierKinds.insert(modifier.type);
    }
    EXPECT_EQ(static_cast<size_t>(kParticleEmitterTypeCount), shapes.size());
    EXPECT_EQ(static_cast<size_t>(kParticleEmitterParticleTypeCount), particleTypes.size());
    EXPECT_EQ(static_cast<size_t>(kParticleModifierTypeCount), modifierKinds.size());
    EXPECT_TRUE(capture.IsClean()) << ShippedEffectFirstReport(capture);
}

// On a real device every texture and texture animation a shipped effect names is there, and each
// mesh it names is a shipped mesh file.
TEST(ShippedEffectsTest, EveryTextureAnimationAndMeshNamedIsShipped)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedGlDevice device;
    ASSERT_TRUE(device.IsCreated());
    GlTextureSystem textures(device.GetGl());
    TextureAnimationSystem animations;
    // The previous systems are kept for the end of the test; the new ones must be in place before
    // effects preload their resources.
    TextureSystem* previousTextures = g_textureSystem;
    TextureAnimationSystem* previousAnimations = g_textureAnimationSystem;
    g_textureSystem = &textures;
    g_textureAnimationSystem = &animations;
    textures.Setup();
    int32_t animatedEmitterCount = 0;
    {
        // This block ends the registry and the core before the animations and textures are torn
        // down, so no definition outlives a resource it points to.
        ScopedEffectCore core;
        ShippedEffectRegistry shipped;
        for (const std::string& name : ShippedEffectNames())
        {
            EffectDef* def = shipped.registry.FindOrLoadEffectDef(name.c_str());
            def->particleEffectDef.PreloadResources();
            for (const ParticleEmitterDef& emitter : def->particleEffectDef.emitters)
            {
                SCOPED_TRACE(name + ": " + emitter.name.GetBuffer());
                const ParticleEmitterDef::ParticleParams& particle = emitter.particle;
                const ParticleRenderInfo& info = emitter.renderInfo;
                // Comparing the two conditions checks both directions: a named texture must have
                // been found, and an unnamed one must have left the pointer null.
                EXPECT_EQ(particle.textureName0.IsEmpty(), info.nonAnimationTexture0 == nullptr);
                EXPECT_EQ(particle.textureName1.IsEmpty(), info.nonAnimationTexture1 == nullptr);
                EXPECT_EQ(particle.textureAnimationName.IsEmpty(), info.textureAnimation == nullptr);
                if (info.textureAnimation != nullptr)
                {
                    ++animatedEmitterCount;
                    EXPECT_NE(nullptr, info.textureAnimation->GetTexture());
                    EXPECT_GT(info.textureAnimation->GetFrameCount(), 1);
                }
                // For a mesh only the address of its file is looked up under the Mesh folder; the
                // test does not read the mesh itself.
                if (particle.type == ParticleEmitterParticleType::Mesh)
                {
                    EXPECT_TRUE(
                        g_dataSystem
                            ->GetAddress("Mesh", ".mesh", particle.meshName.Id().GetName(), "ShippedEffectsTest", true)
                            .IsValid());
                }
            }
        }
    }
    // Without an animated emitter the texture and frame count checks above would never have run.
    EXPECT_GT(animatedEmitterCount, 0);
    // Animations go before the textures they refer to, and the globals are restored before the
    // local systems are destroyed.
    animations.Teardown();
    textures.DestroyAllTextures();
    g_textureAnimationSystem = previousAnimations;
    g_textureSystem = previousTextures;
    EXPECT_TRUE(capture.IsClean()) << ShippedEffectFirstReport(capture);
}
