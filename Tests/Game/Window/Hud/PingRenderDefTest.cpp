// The ping records: every flag of a variant and of its 3D layers reads back in each form, at most
// four layers, the variant chosen by place and side, and a billboard's size over its animations.
#include "Game/Window/Hud/PingRenderDef.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Taking the record by value gives the writer its own mutable copy, which lets SameText pass in
// its const references.
template <typename T>
std::string TextOf(T record)
{
    return RoundTrip::Write(RoundTrip::Form::Text, record);
}

// Equality here means equal text forms. A field that the writer leaves out under the current flags
// therefore can't fail a comparison, even if it was lost on the way back.
template <typename T>
bool SameText(const T& a, const T& b)
{
    return TextOf(a) == TextOf(b);
}

// Fills every field whatever the type and flags, so a test varies only its four arguments. The
// three sizes differ on purpose: 48 for the start-up, 32 for the icon and 24 for the end, so a
// size returned by IconSize tells which branch chose it.
PingMainViewRenderData Layer(PingRenderType type, PingOrientation orientation, bool hasStartUp, bool hasEnd)
{
    PingMainViewRenderData layer;
    layer.category = PingRenderCategory::PreMainViewOverlays;
    layer.type = type;
    layer.orientation = orientation;
    layer.rotationSpeed = 1.5f;
    layer.screenPositionYOffset = 8;
    layer.size = Point(32, 32);
    layer.decalWidth = 3.0f;
    layer.nameFont.fontId = "Interface_Heading";
    layer.icon.SetName("Icon");
    layer.hasStartUpAnimation = hasStartUp;
    layer.startUpSize = Point(48, 48);
    layer.hasEndAnimation = hasEnd;
    layer.endAnimationBeginTime = 2.5f;
    layer.endSize = Point(24, 24);
    layer.fadeOutDuration = 0.5f;
    return layer;
}
} // namespace

TEST(PingRenderDefTest, EveryKindOfLayerAndEveryFlagReadsBackInEachForm)
{
    // The four low bits each drive one flag, so 0 to 15 covers every combination. With 5, for
    // example, the unit variants and the mini-map scaling are on while both visibility flags are
    // off.
    for (int32_t flags = 0; flags < 16; ++flags)
    {
        SCOPED_TRACE(flags);
        PingRenderDef def;
        def.hasUnitDefs = (flags & 1) != 0;
        PingDef& variant = def.atPosition;
        variant.duration = 3.0f;
        variant.unitDialogType = UnitDialogType::Ping_Danger;
        variant.isVisibleOnMiniMap = (flags & 2) != 0;
        variant.miniMap.hasScalingAnimation = (flags & 4) != 0;
        // Must stay above zero: a time of 0 or less is reported on reading and clears
        // hasScalingAnimation, which would break the round trip.
        variant.miniMap.scalingTime = 0.5f;
        variant.miniMap.size = Point(24, 24);
        variant.isVisibleInMainView = (flags & 8) != 0;
        // Four layers are the most a variant may hold, and these use each render type once,
        // Invalid included.
        variant.mainView.PushBack() = Layer(PingRenderType::Decal, PingOrientation::SteadyRotation, false, false);
        variant.mainView.PushBack() = Layer(PingRenderType::Billboard, PingOrientation::Invalid, true, true);
        variant.mainView.PushBack() = Layer(PingRenderType::HeroName, PingOrientation::Invalid, false, false);
        variant.mainView.PushBack() = Layer(PingRenderType::Invalid, PingOrientation::Static, false, true);
        // Copied only after the layers are in place, so the enemy variant carries them too;
        // isExclusive then sets the two apart.
        def.onEnemyUnit = variant;
        def.onEnemyUnit.isExclusive = true;
        ExpectRoundTrip(def, SameText<PingRenderDef>);
    }
    // Each layer alone, with the flags that decide its fields.
    for (PingRenderType type :
         {PingRenderType::Invalid, PingRenderType::Decal, PingRenderType::Billboard, PingRenderType::HeroName})
        for (PingOrientation orientation : {PingOrientation::Static, PingOrientation::SteadyRotation})
            for (int32_t animations = 0; animations < 4; ++animations)
            {
                SCOPED_TRACE(testing::Message() << ToString(type) << " " << ToString(orientation) << " " << animations);
                // Bit 1 is the start-up animation and bit 2 the end, so the value 2 gives an end
                // without a start-up.
                ExpectRoundTrip(Layer(type, orientation, (animations & 1) != 0, (animations & 2) != 0),
                                SameText<PingMainViewRenderData>);
            }
}

TEST(PingRenderDefTest, FiveLayersAreReportedAndNoneRead)
{
    // The body ends at the count, with no layer behind it. Exactly one error and an empty list
    // show that the count is refused before any layer is read.
    const std::string body = RoundTrip::Lines(
        {"throttleTime 0.0", "duration 1.0", "startSound \"\"", "unitDialogType \"Invalid\"", "isExclusive false",
         "isVisibleOnMiniMap false", "isVisibleInMainView true", "mainView", "\trenderDataCount 5"});
    PingDef def;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, body, def);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], "renderDataCount exceeds the maximum allowed. 5 requested but only 4 allowed.");
    EXPECT_EQ(def.mainView.Count(), 0);
}

TEST(PingRenderDefTest, AGrowingIconWhoseTimeIsRefusedOrMissingIsDrawnWithoutGrowing)
{
    // Zero, a negative time, and a misnamed key that leaves scalingTime missing.
    for (const char* timeLine : {"scalingTime 0.0", "scalingTime -1.0", "timeOfScaling 0.5"})
    {
        SCOPED_TRACE(timeLine);
        const std::string body = RoundTrip::Lines({"animation \"\"", "size 24, 24", "hasScalingAnimation true",
                                                   timeLine, "initialScalingSize 8, 8", "scalingAnimation \"\""});
        PingMiniMapRenderData read;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, body, read);
        EXPECT_FALSE(result.errors.empty());
        EXPECT_FALSE(read.hasScalingAnimation);
        // What it holds now reads back as it is in every form.
        ExpectRoundTrip(read, SameText<PingMiniMapRenderData>);
    }
}

TEST(PingRenderDefTest, APingOnAUnitTakesItsSidesVariantUnlessTheKindHasNone)
{
    // The first three checks rely on hasUnitDefs being true by default. Addresses are compared
    // because the untouched variants hold equal values.
    PingRenderDef def;
    EXPECT_EQ(&def.Def(false, true), &def.atPosition);
    EXPECT_EQ(&def.Def(true, true), &def.onFriendlyUnit);
    EXPECT_EQ(&def.Def(true, false), &def.onEnemyUnit);
    def.hasUnitDefs = false;
    EXPECT_EQ(&def.Def(true, true), &def.atPosition);
    EXPECT_EQ(&def.Def(true, false), &def.atPosition);
}

TEST(PingRenderDefTest, ABillboardsSizeFollowsItsStartUpAndEndAnimations)
{
    struct Case
    {
        const char* name;
        PingRenderType type;
        bool hasStartUp;
        bool hasEnd;
        float time;
        Point size;
    };
    // Without a brush system an animation lasts 0 seconds: the start-up shows at 0 only.
    const Case cases[] = {
        {"the start-up at its last instant", PingRenderType::Billboard, true, true, 0.0f, Point(48, 48)},
        {"the icon between the animations", PingRenderType::Billboard, true, true, 1.0f, Point(32, 32)},
        {"the end from its begin time", PingRenderType::Billboard, true, true, 2.5f, Point(24, 24)},
        {"the icon without animations", PingRenderType::Billboard, false, false, 3.0f, Point(32, 32)},
        {"a decal keeps its size", PingRenderType::Decal, true, true, 3.0f, Point(32, 32)},
    };
    OutputCapture capture;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        const PingMainViewRenderData layer = Layer(each.type, PingOrientation::Static, each.hasStartUp, each.hasEnd);
        // The end begins at 2.5 inclusive: time 2.5 gives 24, while 1.0 still gives 32.
        EXPECT_EQ(layer.IconSize(each.time), each.size);
    }
    EXPECT_TRUE(capture.IsClean());

    // An end flag without the start-up flag reads no end fields: the end branch holds from the start.
    std::string text = TextOf(Layer(PingRenderType::Billboard, PingOrientation::Static, false, true));
    // Starts from defaults, so the end size that is never read stays an empty Point and the end
    // brush stays null.
    PingMainViewRenderData read;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, read).IsClean());
    EXPECT_EQ(read.IconSize(0.0f), Point());
    EXPECT_EQ(read.IconBrush(0.0f), nullptr);

    // A negative time raises the assert once and falls back to the plain icon size.
    EXPECT_EQ(read.IconSize(-1.0f), read.size);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"timeElapsed >= 0.f"});
}
