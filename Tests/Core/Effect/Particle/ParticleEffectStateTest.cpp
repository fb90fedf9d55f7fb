/*
 * Takes particle effect states through the text archive in memory. One test compares the text of
 * an empty state character by character, the other fills a state, writes it, reads it into a fresh
 * one and writes that again. The pools and state factories are set up before any state and, being
 * locals declared earlier, are torn down after it.
 */
#include "Core/Effect/Particle/ParticleEffectState.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedParticleStateFactories.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string WriteText(ParticleEffectState& state)
{
    // The length comes from the stream, so the text needs no terminating zero.
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    state.Write(archive);
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}
}

TEST(ParticleEffectStateTest, AStateWithoutDataStillCarriesItsEmitterCount)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    ParticleEffectState state;
    // The count line is written even when hasData is false, so a reader finds the same two labels
    // in either case.
    EXPECT_EQ("hasData false\r\nparticleEmitterStateCount 0\r\n", WriteText(state));
}

TEST(ParticleEffectStateTest, EveryParticleAndModifierValueComesBackThroughTheTextForm)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    ParticleEffectState written;
    written.hasData = true;
    ParticleEmitterState& emitter = written.particleEmitterStates.PushBack();
    emitter.emitRateBehaviorCount = 3;
    emitter.lastEmitPosition = Vector3(1.0f, 2.0f, 3.0f);
    emitter.isPartialTextureAnimationInverted = true;
    emitter.lastParticleEmitterQuality = 2;
    ParticleState& particle = emitter.particleStates.PushBack();
    particle.isDead = true;
    particle.duration = 2.5f;
    particle.velocity = Vector3(0.0f, -1.0f, 0.5f);
    particle.rotation.SetRotationY(0.5f);
    particle.color = Color(1.0f, 0.5f, 0.25f, 0.75f);
    particle.textureCoords = UvRect(0.0f, 0.5f, 0.5f, 1.0f);
    particle.textureAnimationFrame = 6;
    ParticleModifierState& modifier = emitter.particleModifierStates.PushBack();
    modifier.durationLimit = 4.0f;
    modifier.modifyParticleRepeatDelayTime = 1.5f;

    // The text is kept in a local because the reading stream is given a pointer to its characters.
    const std::string text = WriteText(written);
    ParticleEffectState read;
    {
        MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
        TextStreamArchive archive(&stream, false);
        read.Read(archive);
    }
    ASSERT_TRUE(read.hasData);
    // An assertion that ends the test, because the next line dereferences the first element.
    ASSERT_EQ(1, read.particleEmitterStates.Count());
    const ParticleEmitterState& readEmitter = *read.particleEmitterStates.Begin();
    EXPECT_EQ(3, readEmitter.emitRateBehaviorCount);
    EXPECT_EQ(2.0f, readEmitter.lastEmitPosition.y);
    EXPECT_TRUE(readEmitter.isPartialTextureAnimationInverted);
    EXPECT_EQ(2, readEmitter.lastParticleEmitterQuality);
    ASSERT_EQ(1, readEmitter.particleStates.Count());
    const ParticleState& readParticle = *readEmitter.particleStates.Begin();
    EXPECT_TRUE(readParticle.isDead);
    EXPECT_EQ(2.5f, readParticle.duration);
    EXPECT_EQ(-1.0f, readParticle.velocity.y);
    EXPECT_EQ(0.5f, readParticle.textureCoords.topV);
    EXPECT_EQ(6, readParticle.textureAnimationFrame);
    EXPECT_EQ(4.0f, readEmitter.particleModifierStates.Begin()->durationLimit);
    EXPECT_EQ(1.5f, readEmitter.particleModifierStates.Begin()->modifyParticleRepeatDelayTime);
    // Writing the read state again also covers values without a check of their own, such as the
    // color and the rotation. It can't show a field that Write leaves out both times, which is why
    // the checks above look at values directly.
    EXPECT_EQ(text, WriteText(read));
    EXPECT_TRUE(capture.IsClean());
}
