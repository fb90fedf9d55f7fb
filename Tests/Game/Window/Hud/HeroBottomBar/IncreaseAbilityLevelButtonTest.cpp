// The level-up button's icon over time: the "cannot" icon while nothing can be learned, the
// initial animation's first frame before the row has arrived, its frame 0.1 s after, and the
// looping animation's once the 0.5 s initial one is over; and its one batch of its kind.
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelButton.h"

#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelButtonSharedDef.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelCardDef.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest.h>

namespace
{
// A button whose answers to the questions behind the icon come from plain fields, so the test sets
// the arrival time and the permission itself and needs no panel, hero or ability. GetAbility
// returns null, so what the test calls must work without one.
class FixedLevelUpButton : public IncreaseAbilityLevelButton
{
public:
    FixedLevelUpButton()
        : IncreaseAbilityLevelButton("IncreaseHeroAbilityLevelButton")
    {
    }

    bool IsOpening() const override { return false; }
    float UpgradeableSinceTime() const override { return since; }
    Entity* GetAbility() const override { return nullptr; }
    bool CanUpgrade() const override { return canUpgrade; }

    // The row's arrival on the same clock that IconAt is given: IconAt(1.1) is 0.1 s into the
    // initial animation.
    float since = 1.0f;
    bool canUpgrade = true;
};
} // namespace

TEST(IncreaseAbilityLevelButtonTest, TheIconPlaysTheInitialAnimationOnceFromTheRowsArrivalThenLoops)
{
    ScopedDataFolder data;
    RecordingPainter recording({"Cannot"}, &data);
    data.Write("Texture/sheet.tga", "not read by the fake textures");
    // Ten frames at 20 a second: half a second each.
    WriteBrushAnimation(data, "Arrive", BrushAnimationText().Text());
    WriteBrushAnimation(data, "Loop", BrushAnimationText().Text());
    WriteBrushAnimationManifest(data, {"Arrive", "Loop"});
    // The files and the manifest are written before Setup, and the global is set before the
    // animation ids below are asked for durations and frames.
    BrushAnimationSystem animations;
    ScopedGlobal<BrushAnimationSystem> animationsGlobal{g_brushAnimationSystem, &animations};
    animations.Setup();

    IncreaseAbilityLevelCardDef card;
    IncreaseAbilityLevelButtonSharedDef look(card);
    look.cannotUpgradeIcon.SetName("Cannot");
    look.canUpgradeIconInitialAnimation.SetName("Arrive");
    look.canUpgradeIconLoopingAnimation.SetName("Loop");
    FixedLevelUpButton button;
    button.SetSharedDef(&look);
    const BrushAnimationId& arrive = look.canUpgradeIconInitialAnimation;
    const BrushAnimationId& loop = look.canUpgradeIconLoopingAnimation;
    // The expected loop time below rests on this half second, so a different length stops the test
    // here.
    ASSERT_FLOAT_EQ(arrive.GetDuration(), 0.5f);
    // If both frames had the same brush, a button stuck on the first frame would pass the check at
    // 1.1 s.
    ASSERT_NE(arrive.GetFrameBrush(0.1f), arrive.GetFrameBrush(0.0f)) << "frames that tell the times apart";

    // The time since arrival is 0.5 - 1.0 = -0.5 s here; a negative time has to give the first
    // frame, not a frame counted backwards.
    EXPECT_EQ(button.IconAt(0.5f), arrive.GetFrameBrush(0.0f)) << "before the row has arrived";
    EXPECT_EQ(button.IconAt(1.0f), arrive.GetFrameBrush(0.0f)) << "as it arrives";
    EXPECT_EQ(button.IconAt(1.1f), arrive.GetFrameBrush(0.1f));
    // 3.0 - 1.0 is 2.0 s since the arrival; less the 0.5 s of the initial animation, the loop has
    // run for 1.5 s. The loop's time starts at the end of the initial animation, not at the
    // arrival.
    EXPECT_EQ(button.IconAt(3.0f), loop.GetFrameBrush(1.5f)) << "after the initial animation, the loop";
    // Both animations are written from the same text, so this makes sure that the loop's brush can
    // be told from the initial animation's first one.
    EXPECT_NE(button.IconAt(3.0f), arrive.GetFrameBrush(0.0f));
    // The time stays at 3.0, so the permission alone changes the icon, and it wins over a loop
    // already playing.
    button.canUpgrade = false;
    EXPECT_EQ(button.IconAt(3.0f), recording.FindBrush("Cannot"));

    WindowRenderContext context;
    context.painter = &recording.painter;
    button.SetArea(Rect(10, 10, 58, 58));
    recording.Start();
    button.OnRender(context);
    // An assertion that ends the test, since the next line reads batch 0.
    ASSERT_EQ(recording.painter.GetBatches().Count(), 1);
    EXPECT_STREQ(recording.painter.GetBatches().At(0).batchType, "IncreaseAbilityLevelButton");
    recording.Finish();
    // Runs while the global still points to the system; the scoped global puts the old value back
    // only at the end of the test.
    animations.Teardown();
}
