// The bars over units: the segmented hero health bar drawn by the OpenGL device through the painter
// and compared with reference pictures, and the value sets of the composite health, resource,
// capture and full bars.
#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Prim/Prim2DTri.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "CorePlatform/OpenGl/GlPrim2DTri.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitUserInterface.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Support/BasisUnit.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/GlTestBatchShader.h"
#include "Support/OutputCapture.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlDevice.h"
#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The bar of every picture: 60 x 8 pixels in the 64 x 48 frame.
const Rect kStatusBarArea(2, 20, 62, 28);
// Stands for correct health in the pictures: the fixture gives this colour to the listed relation
// colours, and HealthSegments passes it in directly. A bar drawn from a unit and one drawn from
// bare amounts can therefore share a reference picture.
const Color kStatusBarGreen(0.0f, 1.0f, 0.0f, 1.0f);
// Used for the major divisions and also for the plain health colours. A wholly red fill in a
// picture means the health segment took its colour from the wrong constant.
const Color kStatusBarRed(1.0f, 0.0f, 0.0f, 1.0f);

// Builds one brush block for the brush file. The pixel box 0, 0, 4, 4 covers the whole 4 x 4
// texture made by StatusBarPlainTexture, so the two sizes have to change together. The texture
// name is given without folder or extension.
std::string StatusBarBrushText(const char* id, const char* textureName)
{
    // The leading std::string makes the whole chain string concatenation; two adjacent char
    // pointers could not be added.
    return std::string("brush\r\n\tid \"") + id + "\"\r\n\tpreLoad false\r\n\thasStretchMargins false\r\n" +
           "\tstates \"AllShared\"\r\n\tsharedState\r\n\t\ttextureName \"" + textureName +
           "\"\r\n\t\tpixelBox 0, 0, 4, 4\r\n";
}

// Makes a texture of a single colour, so a stretched segment looks the same wherever it is
// sampled. The vector holds 16 texels because the picture is 4 x 4.
std::string StatusBarPlainTexture(uint32_t argb)
{
    return TextureFileBytes::AsString(TextureFileBytes::Tga(4, 4, 32, false, true, std::vector<uint32_t>(16, argb)));
}

// Unit worlds with the active player's client on the client world, a headless device drawing
// the painter's brushes and triangles, and bar brushes of plain textures: the remaining and the
// lagged parts white (so they show their tints), the lost part grey.
class UnitStatusBarsTest : public ClientAbilityUnitWorld
{
protected:
    // Brings up the drawing chain from the bottom: shader, then the two primitive drawers that use
    // it, then textures, then brushes, with the globals pointing at the fixture's own objects.
    // Constants get colours that differ between the segments, so a mixed-up segment shows in the
    // picture.
    UnitStatusBarsTest()
    {
        // Without a device the constants keep their defaults and the drawers stay null. Tests that
        // draw therefore assert IsCreated() first, while tests that only compare values can run
        // anyway.
        if (!device.IsCreated())
            return;
        // The size is filled in here and used twice: for the shader now and for the painter's area
        // in DrawFrame.
        device.Device().GetBackBufferSize(width, height);
        shader = std::make_unique<GlTestBatchShader>(width, height);
        prim = std::make_unique<GlPrim2D>(device.GetGl(), shader.get());
        tri = std::make_unique<GlPrim2DTri>(device.GetGl(), shader.get());
        prim->Setup();
        tri->Setup();
        textures.Setup();
        g_textureSystem = &textures;
        g_prim2D = prim.get();
        g_prim2DTri = tri.get();
        // White multiplied by a tint gives the tint itself, so the remaining and lagged brushes
        // show exactly the colour of their segment. Both textures are fully opaque, with FF in the
        // top byte.
        data.Write("Texture/test_bar_white.tga", StatusBarPlainTexture(0xFFFFFFFFu));
        data.Write("Texture/test_bar_grey.tga", StatusBarPlainTexture(0xFF808080u));
        // The manifest item "Test" matches the file name Brush/Test.brush written next. Manifest,
        // brushes and textures are all in the data folder before brushes.Setup() runs.
        data.Write("Brush/_BrushManifest.brushManifest",
                   "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Test\"\r\n");
        // brushCount has to equal the number of blocks appended below; a fourth brush needs the
        // count raised as well.
        data.Write("Brush/Test.brush", "TXT\r\nversionNumber 0\r\ntexturePool \"BrushMainView\"\r\nbrushCount 3\r\n" +
                                           StatusBarBrushText("Test_BarRemaining", "test_bar_white") +
                                           StatusBarBrushText("Test_BarLagged", "test_bar_white") +
                                           StatusBarBrushText("Test_BarLost", "test_bar_grey"));
        brushes.Setup();
        g_brushSystem = &brushes;

        // These are the baseline numbers for the division tests. With a stride of 100 and an
        // interval of 5, a major division falls on every 500 hit points, and a height ratio of 0.5
        // makes the minor ones 4 of the bar's 8 pixels high. Tests that need another stride
        // overwrite it before drawing.
        MainViewHeroOverlayDef& overlay = constData.mainViewHeroOverlay;
        overlay.barRemainingBrush.SetName("Test_BarRemaining");
        overlay.laggedBarBrush.SetName("Test_BarLagged");
        overlay.lostBarBrush.SetName("Test_BarLost");
        overlay.minorPipHealthStride = 100.0f;
        overlay.minorPipHeightRatio = 0.5f;
        overlay.majorPipInterval = 5;
        overlay.pipLineWidth = 2.0f;
        overlay.minorPipColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
        overlay.majorPipColor = kStatusBarRed;
        constData.allDamageShieldColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
        constData.magicDamageShieldColor = Color(1.0f, 0.0f, 1.0f, 1.0f);
        constData.laggedHealthColor = Color(1.0f, 1.0f, 0.0f, 1.0f);
        // The health segment takes the relation's colour, never the plain health colours.
        constData.friendlyHealthColor = kStatusBarRed;
        constData.enemyHealthColor = kStatusBarRed;
        UnitRelationColors& relations = constData.healthBarUnitColors;
        // The same green goes into each listed relation, so the pictures do not depend on how a
        // created unit relates to the active player.
        for (Color* each : {&relations.activePlayerHero, &relations.activePlayerMinion, &relations.friendlyPlayerHero,
                            &relations.friendlyPlayerMinion, &relations.friendlyWaveMinion,
                            &relations.friendlyStaticUnit, &relations.enemyPlayerHero, &relations.enemyPlayerMinion,
                            &relations.enemyWaveMinion, &relations.enemyStaticUnit, &relations.noTeamUnit})
            *each = kStatusBarGreen;
    }

    // Undoes the constructor while the device still exists, and also runs when the constructor
    // returned early. Each global is cleared before the object behind it is torn down, so none is
    // left pointing at a dead system.
    ~UnitStatusBarsTest() override
    {
        g_brushSystem = nullptr;
        brushes.Teardown();
        g_prim2DTri = nullptr;
        g_prim2D = nullptr;
        g_textureSystem = nullptr;
        textures.DestroyAllTextures();
        // tri and prim are null when no device was created, hence the checks.
        if (tri != nullptr)
            tri->Teardown();
        if (prim != nullptr)
            prim->Teardown();
    }

    // Creates a unit of the named definition at the origin of the client world. The callers check
    // the result for null before using it.
    Entity* ClientUnit(const char* name)
    {
        CreateUnitParams params(Proxy(name), Vector3(), Matrix33());
        // The scope has to be open around CreateUnit, and it closes when the function returns.
        World::RandModifiableScope simulating(client);
        return client.Entities().CreateUnit(params);
    }

    // Draws one frame and returns its picture. The callable runs between StartPainting and
    // StopPainting, because painting outside that pair is reported with the "isStarted" assertion
    // and queues nothing.
    template <typename Paint>
    RenderedImage DrawFrame(Paint paint)
    {
        return device.DrawFrame([&] {
            painter.StartPainting(Rect(0, 0, width, height));
            paint();
            painter.StopPainting();
        });
    }

    // The picture matches the reference of the name, drawn without a report.
    void ExpectMatchesReference(const RenderedImage& image, const char* name)
    {
        const RenderedImage reference =
            RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) + "/Tests/Game/Entity/Unit/Fixtures/" + name);
        // An empty pixel list means there is no reference to compare with. A fatal assertion
        // leaves only this helper, not the calling test, so the caller carries on after it.
        ASSERT_FALSE(reference.pixels.empty()) << name;
        EXPECT_EQ("", image.Differences(reference)) << name;
        // The capture belongs to the fixture and collects from before the constructor's body, so a
        // report during set-up fails the picture test too. Tests that expect a report open a
        // capture of their own.
        EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts())
                                      << testing::PrintToString(output.Errors());
    }

    // Computes segments from bare amounts without a unit, which lets a test choose shields and
    // fractions freely. The health colour is passed in, so no relation is looked up.
    UnitUserInterface::BarSegments HealthSegments(float hitPoints, float maxHitPoints, float allDamageShield,
                                                  float magicDamageShield) const
    {
        UnitUserInterface::HealthBarAmounts amounts;
        amounts.hitPoints = hitPoints;
        amounts.maxHitPoints = maxHitPoints;
        amounts.allDamageShield = allDamageShield;
        amounts.magicDamageShield = magicDamageShield;
        return UnitUserInterface::GetHealthBarSegments(constData, amounts, kStatusBarGreen, 1.0f);
    }

    // Separates the fill from the division count. The segments see a maximum of 1, so the fraction
    // alone sets the fill (0.55 of 60 pixels is 33), while maxHitPoints goes only to the
    // divisions. That is how a test can pass an infinite maximum and still get an ordinary fill.
    RenderedImage DrawHealthBarWithDivisions(float healthFraction, float maxHitPoints)
    {
        UnitUserInterface::BarSegments segments = HealthSegments(healthFraction, 1.0f, 0.0f, 0.0f);
        return DrawFrame([&] {
            // The segments are painted first so that the divisions lie on top of them.
            UnitUserInterface::RenderBarSegmentAreas(constData, painter, kStatusBarArea, segments);
            UnitUserInterface::RenderHeroHealthBarPipDivisions(constData, painter, kStatusBarArea, maxHitPoints,
                                                               healthFraction, 0.0f, 0.0f);
        });
    }

    // Members are built in this order and destroyed in reverse. The device comes before the
    // textures, whose initialiser calls GetGl(), and it outlives everything declared after it.
    ScopedGlDevice device;
    ScopedDataFolder data;
    GlTextureSystem textures{device.GetGl()};
    BrushSystem brushes;
    int32_t width = 0;
    int32_t height = 0;
    // Both drawers hold a raw pointer to this shader, so it is declared before them and destroyed
    // after them.
    std::unique_ptr<GlTestBatchShader> shader;
    std::unique_ptr<GlPrim2D> prim;
    std::unique_ptr<GlPrim2DTri> tri;
    Painter painter;
    UserInterfaceConstData constData;
    // Declared last, so it starts capturing once the other members exist and before the
    // constructor's body runs.
    OutputCapture output;
};
} // namespace

// 60 hit points of 100 with 30 and 20 points of shields: the bar spans the 110 points, so health
// (32 pixels), the all-damage shield (16) and the magic shield (10), each after a one-pixel gap,
// fill it to the right edge and nothing is lost.
TEST_F(UnitStatusBarsTest, ShieldsBeyondTheMissingHealthWidenTheBarSoThatEverythingFits)
{
    ASSERT_TRUE(device.IsCreated());
    // 60 + 30 + 20 = 110 is more than the maximum of 100, so the sum becomes the bar's span. The
    // widths add up with the gaps: 32 + 1 + 16 + 1 + 10 = 60 pixels.
    const UnitUserInterface::BarSegments segments = HealthSegments(60.0f, 100.0f, 30.0f, 20.0f);
    const RenderedImage image =
        DrawFrame([&] { UnitUserInterface::RenderBarSegmentAreas(constData, painter, kStatusBarArea, segments); });
    ExpectMatchesReference(image, "ShieldsBeyondMissingHealth.bmp");
}

TEST_F(UnitStatusBarsTest, AUnitWithoutHitPointsShowsOnlyTheLostPart)
{
    ASSERT_TRUE(device.IsCreated());
    Entity* minion = ClientUnit("Test_Plain");
    ASSERT_NE(minion, nullptr);
    // This test goes through RenderUnitHealthBar, so the zero comes from the unit's own damage
    // state and not from amounts made up by the test.
    minion->IUnit()->damage.SetCurrentHitPoints(0.0f, false);
    const RenderedImage image =
        DrawFrame([&] { UnitUserInterface::RenderUnitHealthBar(constData, painter, kStatusBarArea, minion, 1.0f); });
    ExpectMatchesReference(image, "NoHitPoints.bmp");
}

TEST_F(UnitStatusBarsTest, AHeroWhoseMaximumIsBelowTheStrideHasNoDivisions)
{
    ASSERT_TRUE(device.IsCreated());
    Entity* hero = ClientUnit("Hero_Marrowind");
    ASSERT_NE(hero, nullptr);
    // Without the hero trait a bar with no divisions would prove nothing about the stride.
    ASSERT_TRUE(hero->IUnit()->traits.Has(UnitTrait::Hero));
    const float maxHitPoints = hero->IUnit()->damage.MaxHitPoints();
    ASSERT_GT(maxHitPoints, 0.0f);
    hero->IUnit()->damage.SetCurrentHitPoints(maxHitPoints, false);
    // The stride is derived from the hero's own maximum, so the test holds if the definition
    // changes. A maximum of 600 would give a stride of 900, and 600 / 900 is less than one
    // division.
    constData.mainViewHeroOverlay.minorPipHealthStride = maxHitPoints * 1.5f;
    const RenderedImage image =
        DrawFrame([&] { UnitUserInterface::RenderUnitHealthBar(constData, painter, kStatusBarArea, hero, 1.0f); });
    // The same reference serves the test of uncountable divisions: a full green bar with nothing
    // drawn on it.
    ExpectMatchesReference(image, "FullHealth.bmp");
}

// 1000 hit points at 100 a division: spacing 6 pixels, divisions only inside the 33 filled pixels,
// the fifth a major one of the bar's height.
TEST_F(UnitStatusBarsTest, DivisionsStandEveryStrideInsideTheFillAndEveryIntervalOneIsMajor)
{
    ASSERT_TRUE(device.IsCreated());
    // 1000 / 100 gives 10 divisions, and 60 / 10 puts them 6 pixels apart. Those at 6, 12, 18, 24
    // and 30 lie inside the 33 filled pixels, and the next at 36 does not. The one at 30 is the
    // fifth, so it is the major one.
    ExpectMatchesReference(DrawHealthBarWithDivisions(0.55f, 1000.0f), "Divisions.bmp");
}

// A thousandth of a hit point a division: a division every pixel across the whole fill.
TEST_F(UnitStatusBarsTest, ATinyStrideDrawsADivisionEveryPixel)
{
    ASSERT_TRUE(device.IsCreated());
    // 1000 / 0.001 is a million divisions for 60 pixels, so the spacing has to stop at one pixel
    // instead of following the stride.
    constData.mainViewHeroOverlay.minorPipHealthStride = 0.001f;
    ExpectMatchesReference(DrawHealthBarWithDivisions(1.0f, 1000.0f), "TinyStride.bmp");
}

// A count of divisions beyond any integer is no count: no divisions rather than an undefined one.
TEST_F(UnitStatusBarsTest, AStrideWhoseDivisionCountFitsNoIntegerDrawsNoDivisions)
{
    ASSERT_TRUE(device.IsCreated());
    // The two strides fail in different ways. 1000 / 1e-30 is about 1e33, finite as a float but
    // too large for an integer; dividing by the smallest denormal overflows to infinity.
    // Converting either to an integer would be undefined in C++.
    for (const float stride : {1e-30f, std::numeric_limits<float>::denorm_min()})
    {
        SCOPED_TRACE(stride);
        constData.mainViewHeroOverlay.minorPipHealthStride = stride;
        ExpectMatchesReference(DrawHealthBarWithDivisions(1.0f, 1000.0f), "FullHealth.bmp");
    }
    // Sets the stride again because the loop left the denormal one in place. Here the infinite
    // count comes from the maximum itself.
    constData.mainViewHeroOverlay.minorPipHealthStride = 1e-30f;
    ExpectMatchesReference(DrawHealthBarWithDivisions(1.0f, std::numeric_limits<float>::infinity()), "FullHealth.bmp");
}

// 40 mana points of 100: 24 pixels in mana's remaining colour, the rest lost; a slot the unit does
// not have is reported and draws nothing.
TEST_F(UnitStatusBarsTest, AResourceBarShowsTheSlotsShareInItsResourceColour)
{
    ASSERT_TRUE(device.IsCreated());
    Entity* caster = ClientUnit("Test_TwoSets");
    ASSERT_NE(caster, nullptr);
    caster->IUnit()->abilities.SetResourcePointsAtSlot(0, 40.0f);
    // The colour table is indexed by the numeric value of the resource type, not by the unit's
    // slot.
    constData.resourceBarColorDatas[static_cast<int32_t>(AbilityResourceType::Mana)].remainingColor =
        Color(0.0f, 0.0f, 1.0f, 1.0f);
    const RenderedImage image = DrawFrame(
        [&] { UnitUserInterface::RenderCompositeUnitHealthBar(constData, painter, kStatusBarArea, caster, 0, 1.0f); });
    ExpectMatchesReference(image, "ManaBar.bmp");

    // The expected report goes to a capture of its own, opened after the picture check, which
    // demands that the fixture's capture is clean.
    OutputCapture capture;
    DrawFrame([&] {
        // The caster has slots 0 and 1, so 2 is the first invalid index. The queue is examined
        // before StopPainting, while it is still as the call left it.
        UnitUserInterface::RenderCompositeUnitHealthBar(constData, painter, kStatusBarArea, caster, 2, 1.0f);
        EXPECT_EQ(painter.QueuedCount(), 0);
    });
    // Compares the complete list, so a second report would fail as well. The string is the text of
    // the asserted condition, so rewording that condition means changing it here too.
    EXPECT_EQ(
        capture.Asserts(),
        std::vector<std::string>{"unit->IUnit()->Def()->abilities.resources.IsIndexValid(barParams.resourceIndex)"});
}

TEST_F(UnitStatusBarsTest, SegmentsAreReportedAndNotPaintedWhileThePainterIsNotStarted)
{
    ASSERT_TRUE(device.IsCreated());
    OutputCapture capture;
    // Called directly instead of through DrawFrame, so StartPainting has not run. The amounts
    // describe a full bar, which leaves something to paint if the check were passed over.
    UnitUserInterface::RenderBarSegmentAreas(constData, painter, kStatusBarArea,
                                             HealthSegments(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"isStarted"});
    EXPECT_EQ(painter.QueuedCount(), 0);
}

// Needs no device, since it compares the numbers handed to the bars and paints nothing.
TEST_F(UnitStatusBarsTest, TheBarsTakeTheirValueSetsFromTheUnit)
{
    Entity* minion = ClientUnit("Test_Plain");
    Entity* caster = ClientUnit("Test_TwoSets");
    ASSERT_NE(minion, nullptr);
    ASSERT_NE(caster, nullptr);
    minion->IUnit()->damage.SetCurrentHitPoints(123.0f, false);
    const float maxHitPoints = minion->IUnit()->damage.MaxHitPoints();
    // A maximum above 123 keeps current and maximum different, so swapping the two fields would
    // show.
    ASSERT_GT(maxHitPoints, 123.0f);
    caster->IUnit()->abilities.SetResourcePointsAtSlot(0, 40.0f);
    caster->IUnit()->abilities.SetResourcePointsAtSlot(1, 25.0f);
    CompositeBarValues mana;
    CompositeBarValues rage;
    // The two slots differ in current value, maximum and restore rate, so reading the wrong slot
    // cannot give the expected set.
    ASSERT_TRUE(UnitUserInterface::GetCompositeResourceBarValues(caster, 0, mana));
    ASSERT_TRUE(UnitUserInterface::GetCompositeResourceBarValues(caster, 1, rage));
    struct Case
    {
        const char* name;
        CompositeBarValues values;
        CompositeBarValues expected;
    };
    // current, maximum, maximum shown in text, lagged, primary bonus, secondary bonus, restore rate.
    const Case cases[] = {
        // Minion_Fenguard's hit points, restoring 0.5 a second.
        {"health",
         UnitUserInterface::GetCompositeHealthBarValues(minion),
         {123.0f, maxHitPoints, maxHitPoints, 0.0f, 0.0f, 0.0f, 0.5f}},
        {"no unit's health", UnitUserInterface::GetCompositeHealthBarValues(nullptr), {}},
        {"mana", mana, {40.0f, 100.0f, 100.0f, 0.0f, 0.0f, 0.0f, 2.0f}},
        {"rage", rage, {25.0f, 50.0f, 50.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"a full bar", UnitUserInterface::GetFullBarValues(), {1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.values, each.expected);
    }
    // The clean capture also covers the case without a unit: asking for its health gives the
    // default values silently, whereas asking for a resource of no unit is reported.
    EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
}

// A failed precondition has three effects checked together: the function returns false, exactly
// one condition is reported, and the caller's values stay untouched.
TEST_F(UnitStatusBarsTest, AResourceBarWhosePreconditionFailsIsReportedAndSkipped)
{
    Entity* caster = ClientUnit("Test_TwoSets");
    ASSERT_NE(caster, nullptr);
    // The definition is edited in place through the unit, so the original type is kept and put
    // back at the end. The loop uses EXPECT checks, which do not leave the test, so a failing case
    // still reaches that last step.
    IUnitDef& def = *caster->IUnit()->Def();
    const AbilityResourceType keptType = def.abilities.resources[1].type;
    struct Case
    {
        const char* name;
        const Entity* unit;
        int32_t resourceIndex;
        const char* report;
    };
    const Case cases[] = {
        {"no unit", nullptr, 0, "unit != NULL && unit->IUnit() != NULL"},
        {"a slot beyond the definition's", caster, 2,
         "unit->IUnit()->Def()->abilities.resources.IsIndexValid(barParams.resourceIndex)"},
        {"a slot before the first", caster, -1,
         "unit->IUnit()->Def()->abilities.resources.IsIndexValid(barParams.resourceIndex)"},
        {"a resource without a bar", caster, 1, "AbilityResourceType::ShouldShowBar(resourceType)"},
    };
    // Turns slot 1 into a resource for which no bar is shown. The other cases stop at an earlier
    // check and do not get as far as the type.
    def.abilities.resources[1].type = AbilityResourceType::Health;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A fresh capture for each case keeps earlier reports out of the comparison.
        OutputCapture capture;
        CompositeBarValues values;
        // A marker value that no case would produce, used to show that a failing call writes
        // nothing.
        values.current = 7.0f;
        EXPECT_FALSE(UnitUserInterface::GetCompositeResourceBarValues(each.unit, each.resourceIndex, values));
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{each.report});
        EXPECT_EQ(values.current, 7.0f) << "left as it was";
    }
    def.abilities.resources[1].type = keptType;
}

// The capture bar stands about the unit's overlay anchor: 40 x 6 at a scale of 1.5 become 60 x 9,
// moved by the offset (3, -20) and centred there.
TEST_F(UnitStatusBarsTest, ACaptureBarCentresOnTheUnitsOverlayAnchorAndShowsTheProgress)
{
    Camera camera;
    camera.viewport = Viewport(640u, 480u, 0.0f, 1.0f);
    camera.basis = Basis(Vector3(0.0f, 1.0f, -10.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
    // The viewport and basis are set first, because the transforms are computed from them.
    camera.UpdateTransforms();
    TestClock clock;
    client.SetUnitRenderClock(&clock);
    Entity* objective = ClientUnit("Test_Plain");
    ASSERT_NE(objective, nullptr);
    IUnitDef& def = *objective->IUnit()->Def();
    const bool keptDecay = def.captureTarget.hasProgressDecay;
    def.captureTarget.hasProgressDecay = true;
    // The screen position is worked out here, so it has to run before the position is checked and
    // read. The test takes the anchor from the unit instead of writing down pixel coordinates, so
    // it does not depend on the camera's exact projection.
    objective->IUnit()->render.UpdateVisibility(clock.frameCounter, camera, false);
    ASSERT_TRUE(objective->IUnit()->render.IsScreenPosValid());
    const Point anchor = objective->IUnit()->render.GetScreenPosition();
    constData.mainViewNonHeroStatus.captureBarOffset = Size(3, -20);
    constData.mainViewNonHeroStatus.captureBarSize = Point(40, 6);

    // An impossible rectangle, so the check after the failing call can tell that the area was not
    // written.
    Rect area(-1, -1, -1, -1);
    CompositeBarValues values;
    EXPECT_FALSE(UnitUserInterface::GetCaptureBar(objective, constData, 1.5f, area, values)) << "no progress yet";
    EXPECT_EQ(area, Rect(-1, -1, -1, -1));

    UnitCaptureTarget& target = objective->IUnit()->captureTarget;
    // Progress is set by a round trip: the capture target is written as text, one value in the
    // text is replaced, and the text is read back into the same target.
    std::string state;
    {
        MemoryStream stream;
        TextStreamArchive archive(&stream, false);
        client.Entities().BeginWriteContent(archive);
        target.Write(archive);
        client.Entities().EndWriteContent(archive);
        // Copies the bytes out by pointer and length, since the stream is gone at the end of this
        // block.
        state.assign(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
    }
    const size_t at = state.find("capturePercentage ");
    ASSERT_NE(at, std::string::npos);
    // Replaces from the field's name up to its line end and leaves the line break in place, so the
    // following fields still parse.
    state.replace(at, state.find("\r\n", at) - at, "capturePercentage 0.25");
    ASSERT_NE(state.find("captureSource"), std::string::npos);
    {
        // A unit's state is read with its world's entities at hand.
        MemoryStream stream(state.data(), static_cast<uint32_t>(state.size()));
        TextStreamArchive archive(&stream, false);
        client.Entities().BeginReadContent(archive);
        target.Read(archive);
        // The read has to finish successfully before the target's progress is used below.
        ASSERT_TRUE(client.Entities().EndReadContent(archive));
    }
    ASSERT_TRUE(UnitUserInterface::GetCaptureBar(objective, constData, 1.5f, area, values));
    // The scale applies to the size but not to the offset: the centre moves by exactly 3 and -20.
    // The width of 60 splits into 30 and 30. The height of 9 is odd, so integer halving puts 4
    // pixels above the centre and 5 below.
    EXPECT_EQ(area, Rect(anchor.x + 3 - 30, anchor.y - 20 - 4, anchor.x + 3 + 30, anchor.y - 20 + 5));
    // Progress is a fraction of 1, so the maximum is 1. The outer parentheses keep the commas of
    // the braced list from splitting the macro's arguments.
    EXPECT_EQ(values, (CompositeBarValues{0.25f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    def.captureTarget.hasProgressDecay = keptDecay;
    EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
}
