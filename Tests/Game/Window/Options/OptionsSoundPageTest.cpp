// The options dialog's sound page over the shipped definition: its nine rows in their order, the
// master and game toggles deciding which rows can be used, the volume applied to the playing sounds
// at every step of a drag, a category's sounds stopped when it is turned off, the row's card, the
// sliders following the settings, restore-defaults resetting every toggle and volume and stopping
// every sound, and a slider that cannot carry a volume writing nothing.
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/Options/OptionsDialogSoundPanel.h"
#include "Support/OptionsPagesBed.h"
#include "Support/RecordingSoundSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One bed for the whole page. The helpers go by category and not by row number, so apart from the
// test of the order itself nothing here depends on where a row stands.
class OptionsSoundPageTest : public testing::Test
{
protected:
    OptionsDialogSoundPanel& Page() { return bed.dialog.GetSoundPanel(); }
    // Dereferenced unchecked, so only categories that have a row may be asked for.
    VolumePanel& Row(SoundVolumeCategory category) { return *Page().GetRow(category); }
    Setting<bool>& Toggle(SoundVolumeCategory category) { return *bed.soundSettings.GetToggleSetting(category); }
    Setting<float>& Volume(SoundVolumeCategory category) { return *bed.soundSettings.GetVolumeSetting(category); }
    RecordingSoundSystem& Sound() { return bed.screen.sound; }
    // Works as a flip: pressing the same row twice brings its toggle back to where it was.
    void Press(SoundVolumeCategory category) { Row(category).GetToggleButton().PressButton(ButtonPressType::Left); }
    // The inner slider moved to percent of its track, as a drag moves it.
    static void DragTo(ScreenSlider& slider, int32_t percent) { slider.InnerSlider().SetValue(percent, true); }

    OptionsPagesBed bed;
};

TEST_F(OptionsSoundPageTest, HoldsTheNineRowsInOrderWithTheirSlidersAtTheVolumes)
{
    const SoundVolumeCategory order[] = {
        SoundVolumeCategory::Master,     SoundVolumeCategory::Music,     SoundVolumeCategory::Game,
        SoundVolumeCategory::Ambient,    SoundVolumeCategory::Effects,   SoundVolumeCategory::Voice,
        SoundVolumeCategory::Chronicler, SoundVolumeCategory::Interface, SoundVolumeCategory::VoiceChat};
    for (int32_t i = 0; i < OptionsDialogSoundPanel::kRowCount; ++i)
    {
        SCOPED_TRACE(i);
        // Looked up by index here, and by category in the helper above; together with the next
        // check this ties each position to its category.
        VolumePanel& row = *Page().GetRow(i);
        EXPECT_EQ(order[i], row.GetCategory());
        EXPECT_EQ(&Page(), row.Parent());
        EXPECT_STRNE("", row.GetNameLabel().GetDef().text.GetText());
        // The slider shows the volume as a share of its maximum: were the maximum 100, a volume of
        // 0.5 would stand at 50.
        EXPECT_FLOAT_EQ(Volume(order[i]).GetValue() * row.GetSlider().GetDef().maxValue, row.GetSlider().Value());
    }
    // The rows run from 0 to 8, so index 9 is the first one without a row and gives null.
    EXPECT_EQ(nullptr, Page().GetRow(OptionsDialogSoundPanel::kRowCount));

    // A change made elsewhere reaches the slider.
    Volume(SoundVolumeCategory::Music).SetValue(0.5f);
    // Setting the value informs nobody; this notice is what carries it to the slider.
    Volume(SoundVolumeCategory::Music).NotifyChanged(false);
    EXPECT_FLOAT_EQ(0.5f * Row(SoundVolumeCategory::Music).GetSlider().GetDef().maxValue,
                    Row(SoundVolumeCategory::Music).GetSlider().Value());
    bed.ExpectClean();
}

TEST_F(OptionsSoundPageTest, TheMasterAndGameTogglesDecideWhichRowsCanBeUsed)
{
    struct Case
    {
        const char* name;
        bool master;
        bool game;
    };
    const SoundVolumeCategory gameCategories[] = {SoundVolumeCategory::Ambient, SoundVolumeCategory::Effects,
                                                  SoundVolumeCategory::Voice, SoundVolumeCategory::Chronicler,
                                                  SoundVolumeCategory::Interface};
    // In the last case the game toggle stays on, so it is the master alone that takes every other
    // row out of use.
    for (const Case& c : {Case{"all on", true, true}, Case{"game off", true, false}, Case{"master off", false, true}})
    {
        SCOPED_TRACE(c.name);
        // No notice follows the two values, so the rows must come out right from the values alone.
        Toggle(SoundVolumeCategory::Master).SetValue(c.master);
        Toggle(SoundVolumeCategory::Game).SetValue(c.game);
        for (int32_t i = 0; i < OptionsDialogSoundPanel::kRowCount; ++i)
        {
            VolumePanel& row = *Page().GetRow(i);
            const SoundVolumeCategory category = row.GetCategory();
            bool isGameCategory = false;
            for (SoundVolumeCategory each : gameCategories)
                isGameCategory = isGameCategory || each == category;
            SCOPED_TRACE(static_cast<int32_t>(category));
            // The master's toggle can be used in every case, or sound could not be turned on
            // again. With game off, Ambient gives true && (false || false), so its toggle is
            // closed, while the Game row gives true && (true || false) and stays open for the same
            // reason as the master's.
            const bool toggleEnabled =
                category == SoundVolumeCategory::Master || (c.master && (!isGameCategory || c.game));
            // Slider and name are stricter than the toggle. With game off, the Game row gives true
            // && (false || (true && false)): its toggle works but its slider does not. Music is no
            // game category and stays active.
            const bool active = c.master && (c.game || (!isGameCategory && category != SoundVolumeCategory::Game));
            EXPECT_EQ(toggleEnabled, row.GetToggleButton().IsEnabled());
            EXPECT_EQ(active, row.GetSlider().IsEnabled());
            EXPECT_EQ(active, row.GetNameLabel().IsEnabled());
        }
    }
    bed.ExpectClean();
}

TEST_F(OptionsSoundPageTest, TurningACategoryOffStopsItsSoundsAndTheMasterStopsThemAll)
{
    Press(SoundVolumeCategory::Effects);
    EXPECT_FALSE(Toggle(SoundVolumeCategory::Effects).GetValue());
    EXPECT_FALSE(Row(SoundVolumeCategory::Effects).GetToggleButton().IsActive());
    // The whole list is compared, so stopping any further category would fail here.
    EXPECT_EQ(std::vector<SoundVolumeCategory>{SoundVolumeCategory::Effects}, Sound().stoppedCategories);

    // On again: nothing to stop.
    Press(SoundVolumeCategory::Effects);
    EXPECT_TRUE(Toggle(SoundVolumeCategory::Effects).GetValue());
    // Still the one entry from turning it off.
    EXPECT_EQ(1u, Sound().stoppedCategories.size());

    Press(SoundVolumeCategory::Master);
    EXPECT_EQ(SoundVolumeCategory::Master, Sound().stoppedCategories.back());
    // The settings file changes with them.
    EXPECT_TRUE(Toggle(SoundVolumeCategory::Master).IsChanged());
    bed.ExpectClean();
}

TEST_F(OptionsSoundPageTest, ADragAppliesTheVolumeAtEveryStep)
{
    ScreenSlider& slider = Row(SoundVolumeCategory::Music).GetSlider();
    const float maximum = slider.GetDef().maxValue;
    // The volume is worked out by dividing by this, so it has to be above 0.
    ASSERT_GT(maximum, 0.0f);
    for (const int32_t percent : {20, 45, 60})
    {
        SCOPED_TRACE(percent);
        DragTo(slider, percent);
        // Expected from the slider's own value and not from the percent, so the check holds
        // whatever range the definition gives the slider.
        EXPECT_FLOAT_EQ(slider.Value() / maximum, Volume(SoundVolumeCategory::Music).GetValue());
        EXPECT_EQ(SoundVolumeCategory::Music, Sound().volumeChangedCategories.back());
    }
    // Three steps, three applications; a volume applied twice in one step would show here.
    EXPECT_EQ(3u, Sound().volumeChangedCategories.size());
    // The drag's end adds nothing.
    slider.InnerSlider().ValueChangedCallback()->OnDragFinished(slider.InnerSlider());
    EXPECT_EQ(3u, Sound().volumeChangedCategories.size());
    bed.ExpectClean();
}

TEST_F(OptionsSoundPageTest, TheCardShowsThePercentageOrTheMutedText)
{
    VolumePanel& row = Row(SoundVolumeCategory::Ambient);
    const VolumePanelInfoCardDef& cardDef = row.GetVolumePanelDef().infoCardDef;
    // Both texts must exist, or the muted case would only compare one empty string with another.
    ASSERT_STRNE("", cardDef.volumeWhenToggledOff.GetText());
    ASSERT_STRNE("", cardDef.desc.GetText());
    struct Case
    {
        bool isOn;
        std::string value;
    };
    for (const Case& c : {Case{true, "65%"}, Case{false, cardDef.volumeWhenToggledOff.GetText()}})
    {
        SCOPED_TRACE(c.value);
        Toggle(SoundVolumeCategory::Ambient).SetValue(c.isOn);
        // The volume is 0.65 in both cases; only the toggle decides between "65%" and the muted
        // text.
        Volume(SoundVolumeCategory::Ambient).SetValue(0.65f);
        FixedString<32> value;
        row.FormatCardValue(value);
        EXPECT_EQ(c.value, value.GetBuffer());
    }
    // The name label asks the row for the card, which anchors at the row.
    row.SetArea(Rect(10, 20, 400, 60));
    GameInfoCard card;
    // The card is filled without being drawn. The renderer must be between this call and
    // EndRenderToNull while it is filled.
    card.GetRenderer().BeginRenderToNull(1.0f, 1.0f);
    row.GetNameLabel().FillGameInfoCard(card, Point(12, 22));
    EXPECT_EQ(GameInfoCardAnchorType::TopLeft, card.GetRenderer().GetAnchorType());
    EXPECT_EQ(row.Area(), card.GetRenderer().GetAnchorArea());
    card.GetRenderer().EndRenderToNull();
    bed.ExpectClean();
}

TEST_F(OptionsSoundPageTest, RestoreDefaultsResetsEveryToggleAndVolumeAndStopsEverySound)
{
    for (int32_t i = 0; i < kSoundVolumeCategoryCount; ++i)
    {
        const SoundVolumeCategory category = static_cast<SoundVolumeCategory>(i);
        Toggle(category).SetValue(false);
        // Every category is moved, including those that the toggles above have taken out of use,
        // so the restore must not pass over a closed row.
        Volume(category).SetValue(0.25f);
    }
    bed.dialog.ShowPage(OptionsDialogPage::Sound);
    bed.dialog.GetRestoreDefaultsButton().PressButton(ButtonPressType::Left);
    for (int32_t i = 0; i < kSoundVolumeCategoryCount; ++i)
    {
        const SoundVolumeCategory category = static_cast<SoundVolumeCategory>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Toggle(category).GetDefaultValue(), Toggle(category).GetValue());
        EXPECT_EQ(Volume(category).GetDefaultValue(), Volume(category).GetValue());
        // The slider must follow the restored volume without a drag.
        EXPECT_FLOAT_EQ(Volume(category).GetValue() * Row(category).GetSlider().GetDef().maxValue,
                        Row(category).GetSlider().Value());
    }
    // Music too: StopAllSounds, not the stop that spares it.
    EXPECT_EQ("StopAllSounds", Sound().calls.back());
    bed.ExpectClean();
}

TEST_F(OptionsSoundPageTest, ASliderWithoutAPositiveMaximumIsReportedOnceAndWritesNothing)
{
    ScreenSlider& slider = Row(SoundVolumeCategory::Voice).GetSlider();
    // Both ends are 0, so the slider has no range and no share of the maximum can be worked out
    // from it.
    slider.GetDef().minValue = 0.0f;
    slider.GetDef().maxValue = 0.0f;
    // Kept from before the drags, since the test is about the value not changing at all.
    const float before = Volume(SoundVolumeCategory::Voice).GetValue();
    // The inner track still moves; what it shows over a zero range is 0.
    DragTo(slider, 40);
    DragTo(slider, 70);
    EXPECT_EQ(before, Volume(SoundVolumeCategory::Voice).GetValue());
    EXPECT_TRUE(Sound().volumeChangedCategories.empty());
    // Two drags and a single report: the second one is passed over silently, so a long drag does
    // not repeat it at every step.
    EXPECT_EQ(1u, bed.output.Asserts().size());
}
} // namespace
