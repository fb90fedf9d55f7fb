// The main view's floating texts on fixed 10 ms steps of the client world: straight and arcing
// motion, fading and expiry, the cap on instances, a unit's texts going with it, and the drawing
// over the unit (none in cinematic mode or behind the camera).
#include "Game/Render/MainViewFloatingText.h"

#include "Core/Math/RandomStream.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Viewport.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewFloatingTextData.h"
#include "Game/World/WorldConst.h"
#include "Support/ChecksumOf.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedFloatingTextPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// In seconds, as Update takes it: 100 steps make up the one-second life set in the fixture.
constexpr float kStep = 0.01f;

// Units of the client world before the view's camera and one kind of text of fixed values, rising
// straight up at 100 screen units a second for a second, fading over its last half second.
class MainViewFloatingTextTest : public ClientAbilityUnitWorld
{
protected:
    MainViewFloatingTextTest()
    {
        g_gameSettings = &settings;
        // A stream that is already installed is kept. The destructor compares the pointer, so it
        // clears only the stream put in here.
        if (g_randomStream == nullptr)
            g_randomStream = &stream;
        Camera& camera = view.GetCamera();
        camera.viewport = Viewport(640u, 480u, 0.0f, 1.0f);
        camera.basis = Basis(Vector3(0.0f, 1.0f, -10.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
        // The transforms are worked out from the viewport and basis, so this follows both
        // assignments.
        camera.UpdateTransforms();
        MainViewFloatingTextData& data = Data();
        data.pathType = MainViewFloatingTextPathType::Straight;
        // Equal ends leave nothing to chance: whatever the stream draws, the speed is 100, and the
        // gravity below is 300.
        data.initialSpeed = FloatRange(100.0f, 100.0f);
        // Deliberately not of unit length: used as it stands, it would double the speed to 200.
        data.initialTravelDirection = Vector2(0.0f, 2.0f);
        data.gravityAcceleration = FloatRange(300.0f, 300.0f);
        data.duration = 1.0f;
        data.fadeOutRate = 2.0f;
        // Half a second at 2 a second takes the opacity from 1 to 0 exactly as the life ends.
        data.fadeOutDuration = 0.5f;
    }
    ~MainViewFloatingTextTest() override
    {
        // The texts go while their units, the pool and the global settings still exist; the
        // members are destroyed only after this body.
        view.GetFloatingText().Clear();
        if (g_randomStream == &stream)
            g_randomStream = nullptr;
        g_gameSettings = nullptr;
    }

    static MainViewFloatingTextData& Data(MainViewFloatingTextType type = MainViewFloatingTextType::PhysicalDamage)
    {
        // A reference to the shared entry itself, so a test changes the values in place and does
        // so before adding its text.
        return g_worldConst->userInterface.floatingTextDatas[static_cast<int32_t>(type)];
    }
    Entity* UnitAt(const Vector3& position)
    {
        CreateUnitParams params(Proxy("Minion_Fenguard"), position, Matrix33());
        World::RandModifiableScope simulating(client);
        return client.Entities().CreateUnit(params);
    }
    MainViewFloatingTextInstance* Add(Entity* unit, const char* text = "12")
    {
        MainViewFloatingTextInstance instance;
        instance.Setup(MainViewFloatingTextType::PhysicalDamage, unit, text);
        // The result points at the instance in the view's list, not at the local one, so a change
        // made through it is what gets drawn. It is null when the list refuses the text.
        return view.GetFloatingText().AddInstance(instance);
    }
    // A tick of the client world, then the floating text's step.
    void Step()
    {
        // The tick goes first because start times are taken from the client's tick count; both
        // clocks then advance by the same 10 ms.
        client.SetTick(client.GetTick() + 1);
        view.GetFloatingText().Update(kStep);
    }
    int32_t Count() { return view.GetFloatingText().GetInstances().Count(); }
    // The list must not be empty. The reference is to the live instance, so a value needed after a
    // further step has to be copied out first.
    const MainViewFloatingTextInstance& First() { return *view.GetFloatingText().GetInstances().Begin(); }
    void Paint()
    {
        recording.Start();
        view.GetFloatingText().Render(view.GetCamera(), recording.painter);
        recording.Finish();
    }

    // Members are destroyed in reverse order, so the view with its texts goes before the pool, the
    // random stream and the settings.
    GameSettings settings;
    RandomStream stream;
    ScopedFloatingTextPool pool;
    RecordingPainter recording{{}};
    MainView view{fake};
};
} // namespace

TEST_F(MainViewFloatingTextTest, AStraightTextRisesAtItsSpeedFadesOverItsLastHalfSecondAndExpires)
{
    Entity* unit = UnitAt(Vector3());
    MainViewFloatingTextInstance* added = Add(unit);
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->startTime, static_cast<float>(client.GetTick()) * kStep);
    EXPECT_FLOAT_EQ(added->velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(added->velocity.y, 100.0f) << "the direction normalised";
    EXPECT_STREQ(added->text.GetBuffer(), "12");
    // 50 steps are 0.5 s, hence 50 units at 100 a second, and the fade is just about to begin.
    for (int32_t i = 0; i < 50; ++i)
        Step();
    EXPECT_NEAR(First().screenSpaceOffset.y, 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(First().alpha, 1.0f) << "the fade starts after half the life";
    for (int32_t i = 0; i < 25; ++i)
        Step();
    EXPECT_NEAR(First().alpha, 1.0f - 2.0f * 0.25f, 1e-4f) << "0.25 s into the fade at 2 a second";
    EXPECT_NEAR(First().screenSpaceOffset.y, 75.0f, 1e-3f) << "no deceleration asked for";
    // This makes 99 steps, or 0.99 s, with the text still listed; the hundredth step removes it.
    for (int32_t i = 0; i < 24; ++i)
        Step();
    EXPECT_EQ(Count(), 1);
    Step();
    EXPECT_EQ(Count(), 0) << "gone once its second has run";
}

TEST_F(MainViewFloatingTextTest, AnArcFallsByItsGravityAndSlowsOverItsDecelerationTime)
{
    MainViewFloatingTextData& data = Data();
    data.pathType = MainViewFloatingTextPathType::Arc;
    data.decelerationDuration = 0.1f;
    data.decelerationRate = 50.0f;
    Entity* unit = UnitAt(Vector3());
    ASSERT_NE(Add(unit), nullptr);
    EXPECT_FLOAT_EQ(First().gravityAcceleration, 300.0f);
    Step();
    // The text moves by its old velocity before gravity changes it: 100 * 0.01 = 1, where the new
    // velocity of 97 would give 0.97.
    EXPECT_NEAR(First().screenSpaceOffset.y, 1.0f, 1e-4f);
    EXPECT_NEAR(First().velocity.y, 97.0f, 1e-3f) << "3 screen units a second less each step";
    // After 90 steps gravity has taken 270 off the initial 100, so the text falls at about 170 and
    // further gravity raises its speed. The next step is the first one wholly within the last 0.1
    // s: 3 more from gravity, 0.5 less from the deceleration.
    for (int32_t i = 0; i < 89; ++i)
        Step();
    const float speedBefore = First().velocity.Length();
    Step();
    EXPECT_NEAR(First().velocity.Length(), speedBefore + 3.0f - 0.5f, 1e-2f)
        << "falling faster by gravity, then 50 a second off the speed in the last 0.1 s";
    // A copy, so that halving the opacity leaves the listed text alone. At 0.91 s the opacity is
    // still about 0.18, so halving it does change the value.
    MainViewFloatingTextInstance faded = First();
    EXPECT_EQ(ChecksumOf(faded), ChecksumOf(First()));
    faded.alpha *= 0.5f;
    EXPECT_NE(ChecksumOf(faded), ChecksumOf(First())) << "the checksum covers the opacity";
}

TEST_F(MainViewFloatingTextTest, AFadeLongerThanTheLifeStartsAtOnce)
{
    // Counted back from the end, this fade would start a second before the text exists. Only the
    // time lived may count, which gives 0.98 after one step instead of a text already faded out.
    Data().fadeOutDuration = 2.0f;
    ASSERT_NE(Add(UnitAt(Vector3())), nullptr);
    Step();
    EXPECT_NEAR(First().alpha, 1.0f - 2.0f * kStep, 1e-5f);
}

TEST_F(MainViewFloatingTextTest, TheFiftySecondInstanceIsRefusedWithItsWarning)
{
    Entity* unit = UnitAt(Vector3());
    OutputCapture output;
    // One more than the constant is accepted: with the limit of 50 named in the warning, 51 texts
    // fit and the 52nd gets null.
    for (int32_t i = 0; i < MainViewFloatingText::kMaxInstanceCount + 1; ++i)
        ASSERT_NE(Add(unit), nullptr) << i;
    EXPECT_EQ(Add(unit), nullptr);
    EXPECT_EQ(Count(), MainViewFloatingText::kMaxInstanceCount + 1);
    EXPECT_EQ(output.Prints(),
              (std::vector<std::string>{"*** Warning *** Exceeded MainViewFloatingText Instance Count (50)\n"}));
}

// The client removes a leaving unit's texts, its component its place in the list: each removal
// leaves the other's list alone.
TEST_F(MainViewFloatingTextTest, AUnitLeavingLosesItsTextsAndItsPlaceInTheListEachThroughItsOwnRemoval)
{
    Entity* leaving = UnitAt(Vector3());
    Entity* staying = UnitAt(Vector3(1.0f, 0.0f, 0.0f));
    // The leaving unit's texts lie on both sides of the other's, so the removal has to carry on
    // past the first match and past a text it keeps.
    Add(leaving);
    Add(staying);
    Add(leaving);
    MainViewFloatingText& floatingText = view.GetFloatingText();
    floatingText.AddUnit(staying);
    floatingText.AddUnit(leaving);
    floatingText.RemoveUnitInstances(leaving);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(First().sourceUnit, staying);
    // Removing the texts leaves the unit listed; only RemoveUnit below takes it off.
    EXPECT_EQ(floatingText.GetUnitsWithFloatingText().Count(), 2);

    floatingText.RemoveUnit(leaving);
    ASSERT_EQ(floatingText.GetUnitsWithFloatingText().Count(), 1);
    EXPECT_EQ(floatingText.GetUnitsWithFloatingText().First(), staying);
    EXPECT_EQ(Count(), 1);
    floatingText.RemoveUnit(leaving);
    EXPECT_EQ(floatingText.GetUnitsWithFloatingText().Count(), 1) << "a unit not listed is no fault";
}

TEST_F(MainViewFloatingTextTest, TextsAreDrawnAboveTheirUnitButNotInCinematicModeNorForAUnitBehindTheCamera)
{
    Entity* ahead = UnitAt(Vector3());
    // The camera stands at z = -10 and sees the unit at the origin, so z = -20 is behind it.
    Entity* behind = UnitAt(Vector3(0.0f, 0.0f, -20.0f));
    Add(behind, "behind");
    MainViewFloatingTextInstance* rising = Add(ahead, "ahead");
    // No step runs before the paint, so the offset is drawn exactly as set here.
    rising->screenSpaceOffset = Vector2(3.0f, 20.0f);
    Paint();
    ASSERT_EQ(recording.TextStrings(), (std::vector<std::string>{"ahead"}));
    Vector3 pixel;
    view.GetCamera().WorldToScreen(ahead->IUnit()->basis.GetRenderBasis().position, pixel);
    // Without a font the text has no size: its box is the anchor itself.
    EXPECT_FLOAT_EQ(recording.texts[0].rect.left, Round(pixel.x) + 3.0f);
    EXPECT_FLOAT_EQ(recording.texts[0].rect.top, Round(pixel.y) - 20.0f) << "screen y grows downward";
    EXPECT_TRUE(recording.texts[0].params.hasColor);

    settings.cinematicModeEnabled.SetValue(true);
    Paint();
    EXPECT_TRUE(recording.texts.empty());
    // One step more than the 100 of a full life, all of them in cinematic mode.
    for (int32_t i = 0; i < 101; ++i)
        Step();
    EXPECT_EQ(Count(), 0) << "they still move on and expire";
}
