#include "Core/Effect/Particle/ParticleModifier.h"

#include "Core/Effect/Particle/ParticleModifierDef.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
struct RepeatCase
{
    float repeatDelay;
    float windowTime;
    bool withInitialDelay;
    float age;
    bool isInside;
    float windowStart;
};

class ParticleModifierRepeatTest : public testing::TestWithParam<RepeatCase>
{
};
}

TEST_P(ParticleModifierRepeatTest, TheAgeLiesInARepeatingWindowOrInTheGap)
{
    const RepeatCase& c = GetParam();
    OutputCapture capture;
    ParticleModifier modifier;
    modifier.modifyParticleRepeatDelayTime = c.repeatDelay;
    modifier.modifyParticleTime = c.windowTime;
    ParticleState particle;
    particle.timeElapsed = c.age;
    float windowStart = -99.0f;
    EXPECT_EQ(c.isInside, ParticleModifier::IsInRepeatWindow(modifier, particle, c.withInitialDelay, windowStart));
    EXPECT_EQ(c.windowStart, windowStart);
    EXPECT_TRUE(capture.IsClean());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ParticleModifierRepeatTest, testing::Values(
    RepeatCase{1.0f, 0.5f, false, 0.25f, true, 0.0f},
    RepeatCase{1.0f, 0.5f, false, 1.5f, true, 1.5f},
    RepeatCase{1.0f, 0.5f, false, 1.0f, false, 0.0f},
    RepeatCase{1.0f, 0.5f, false, 0.5f, true, 0.0f},
    RepeatCase{1.0f, 0.5f, false, 0.0f, false, 0.0f},
    RepeatCase{1.0f, 0.5f, false, 3.25f, true, 3.0f},
    RepeatCase{1.0f, 0.5f, true, 0.5f, false, 1.0f},
    RepeatCase{1.0f, 0.5f, true, 1.0f, false, 1.0f},
    RepeatCase{1.0f, 0.5f, true, 1.25f, true, 1.0f},
    RepeatCase{1.0f, 0.5f, true, 2.0f, false, 1.0f},
    RepeatCase{1.5f, 0.5f, false, 2.25f, true, 2.0f},
    RepeatCase{1.5f, 0.5f, true, 3.75f, true, 3.5f},
    RepeatCase{0.0f, 0.0f, false, 1.0f, false, 0.0f},
    RepeatCase{0.0f, 0.0f, true, 1.0f, false, 0.0f},
    RepeatCase{-2.0f, 1.0f, false, 0.5f, false, 0.0f},
    RepeatCase{std::numeric_limits<float>::quiet_NaN(), 1.0f, false, 0.5f, false, 0.0f}));
// clang-format on

TEST(ParticleModifierTest, TimesAnchoredAtTheEndCountBackFromTheEndOfTheParticlesLife)
{
    OutputCapture capture;
    ParticleModifierDef def;
    ParticleModifier modifier;
    modifier.def = &def;
    ParticleState particle;
    particle.duration = 2.0f;

    def.modifyParticleTimeAnchor = ParticleModifierTimeAnchor::End;
    EXPECT_EQ(1.5f, ParticleModifier::GetAnchoredTime(modifier, particle, 0.5f));
    def.modifyParticleTimeAnchor = ParticleModifierTimeAnchor::Begin;
    EXPECT_EQ(0.5f, ParticleModifier::GetAnchoredTime(modifier, particle, 0.5f));
    EXPECT_TRUE(capture.IsClean());
}
