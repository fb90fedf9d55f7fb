// The options dialog's graphics page over the shipped definition, a render device of the test's own
// and the render systems' quality settings: the full-screen sizes the device offers at or above the
// minimum resolution, the staged display mode and its pending flag, a refused mode asking for no
// confirmation, the presets setting without applying, the apply-quality button's reloads, and
// restore-defaults applying the display settings at once.
#include "Core/Window/ListBoxItem.h"
#include "Game/Window/Options/OptionsDialogGraphicsPanel.h"
#include "Support/OptionsPagesBed.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Page = OptionsDialogGraphicsPanel;

// The bed holds the dialog, the device and the render systems' settings; the helpers reach through
// it, so a test acts on the same objects as the page does.
class OptionsGraphicsPageTest : public testing::Test
{
protected:
    Page& Graphics() { return bed.dialog.GetGraphicsPanel(); }
    RenderDeviceSettings& Device() { return bed.renderDevice.GetSettings(); }
    std::vector<std::string> SizeTexts()
    {
        std::vector<std::string> texts;
        // Read from the popup in list order, so a comparison checks the order of the sizes as well
        // as their presence.
        const ListBox& list = Graphics().GetFullScreenSizeComboBox().Popup();
        for (int32_t i = 0; i < list.ItemCount(); ++i)
            texts.emplace_back(list.ItemAt(i)->text.GetBuffer());
        return texts;
    }
    std::string SelectedSize() { return Graphics().GetFullScreenSizeComboBox().Popup().SelectedItemText(); }
    void ChooseWindowType(RenderDeviceWindowType type)
    {
        EnumWithStringIdComboBox& combo = Graphics().GetWindowTypeComboBox();
        // Looked up by the item's value and not by position, because the list leaves Child out and
        // its positions need not match the enum. The selection goes through the popup, as a choice
        // of the player's would.
        combo.Popup().SelectIndex(combo.Popup().FindItemIndex(static_cast<int32_t>(type)));
    }
    int32_t Recreations(const char* poolName)
    {
        // The trailing space ends the pool's name, so "Effect" does not also count a pool whose
        // name merely begins that way.
        const std::string line = std::string("TexturePool::RecreateAllResources { Type:") + poolName + " ";
        int32_t count = 0;
        // Every print since the fixture was made is counted, so the tests compare running totals
        // and not the work of the last step.
        for (const std::string& print : bed.output.Prints())
            count += print.find(line) != std::string::npos ? 1 : 0;
        return count;
    }
    // A texture of the pool with its resource, so that recreating the pool's resources shows.
    void ActiveTexture(const char* name, TexturePoolType pool)
    {
        // The file only has to exist under the texture's name; its content is three letters and no
        // picture.
        bed.screen.bed.Data().Write(std::string("Texture/") + name + ".dds", "dds");
        Texture* texture = bed.Textures().FindOrLoadTexture(name, "OptionsGraphicsPageTest", pool,
                                                            MakeTextureQualityGroup(0), false, false);
        ASSERT_NE(nullptr, texture);
        texture->CreateResource();
        // Kept so that the destructor can release it.
        held.push_back(texture);
    }
    ~OptionsGraphicsPageTest() override
    {
        // Runs before the members are destroyed, so the textures go back while the bed that owns
        // their pools still exists.
        for (Texture* texture : held)
            bed.Textures().ReleaseTexture(texture);
    }

    OptionsPagesBed bed;
    std::vector<Texture*> held;
};

TEST_F(OptionsGraphicsPageTest, OffersTheDevicesSizesFromTheMinimumResolutionAndSelectsTheCurrentOne)
{
    // Listed from small to large; the expected lists below keep this order.
    bed.renderDevice.displayModes = {Size(800, 600), Size(1280, 720), Size(1920, 1080), Size(2560, 1440)};
    struct Case
    {
        Size minimum;
        Size current;
        std::vector<std::string> texts;
        std::string selected;
    };
    // The rows build on each other and must stay in this order. The last one finds no mode of at
    // least 4000 x 3000 and expects the single size left by the row before it, although the
    // current size is 1920 x 1080 by then. In the fourth, 1920 x 1080 is wide enough for 1000 but
    // not tall enough for 1200, so 2560 x 1440 alone remains.
    const Case cases[] = {
        {Size(1280, 720), Size(1920, 1080), {"1280 x 720", "1920 x 1080", "2560 x 1440"}, "1920 x 1080"},
        {Size(0, 0), Size(1920, 1080), {"800 x 600", "1280 x 720", "1920 x 1080", "2560 x 1440"}, "1920 x 1080"},
        // The current size no longer offered: the first.
        {Size(1920, 1000), Size(1280, 720), {"1920 x 1080", "2560 x 1440"}, "1920 x 1080"},
        // Tall enough is not enough: both sides count.
        {Size(1000, 1200), Size(2560, 1440), {"2560 x 1440"}, "2560 x 1440"},
        // None offered: the list keeps what it had.
        {Size(4000, 3000), Size(1920, 1080), {"2560 x 1440"}, "2560 x 1440"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.minimum.width);
        Graphics().SetMinimumResolution(c.minimum);
        // The minimum and the current size are both set before the rebuild, which works out the
        // list from the one and the selection from the other.
        Device().exclusiveFullScreenSize.SetValue(c.current);
        Graphics().RebuildDisplayModes();
        EXPECT_EQ(c.texts, SizeTexts());
        EXPECT_EQ(c.selected, SelectedSize());
    }
    // Rebuilding is no choice of the player's.
    EXPECT_FALSE(Graphics().HasPendingVideoChanges());
    bed.ExpectClean();
}

TEST_F(OptionsGraphicsPageTest, AChosenModeStaysPendingUntilAnsweredAndTheSizeOnlyCountsForFullScreen)
{
    EnumWithStringIdComboBox& windowType = Graphics().GetWindowTypeComboBox();
    // Child is never offered.
    EXPECT_EQ(kRenderDeviceWindowTypeCount - 1, windowType.Popup().ItemCount());
    // FindItemIndex answers -1 for a value that is not in the list.
    EXPECT_EQ(-1, windowType.Popup().FindItemIndex(static_cast<int32_t>(RenderDeviceWindowType::Child)));
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::Normal), windowType.Popup().SelectedItemData());
    EXPECT_FALSE(Graphics().GetApplyVideoButton().IsEnabled());
    EXPECT_FALSE(Graphics().GetFullScreenSizeComboBox().IsEnabled());

    ChooseWindowType(RenderDeviceWindowType::ExclusiveFullScreen);
    // Choosing is enough to raise the flag; no button has been pressed yet.
    EXPECT_TRUE(Graphics().HasPendingVideoChanges());
    EXPECT_TRUE(Graphics().GetApplyVideoButton().IsEnabled());
    EXPECT_TRUE(Graphics().GetFullScreenSizeComboBox().IsEnabled());
    ChooseWindowType(RenderDeviceWindowType::VirtualFullScreen);
    // A virtual full screen takes no size of its own, so the size list closes again although the
    // choice is still pending.
    EXPECT_FALSE(Graphics().GetFullScreenSizeComboBox().IsEnabled());

    // Closed without applying: nothing reaches the device, the choice stays pending.
    bed.dialog.GetCancelChangesButton().PressButton(ButtonPressType::Left);
    EXPECT_TRUE(bed.renderDevice.requests.empty());
    EXPECT_TRUE(Graphics().HasPendingVideoChanges());
    // A resynchronisation shows the device's window type again; the flag stays.
    Graphics().GetPresetButton(2).PressButton(ButtonPressType::Left);
    // The list now agrees with the device while the flag is still up: the flag tells that a choice
    // was made, not that the mode shown differs from the device's.
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::Normal), windowType.Popup().SelectedItemData());
    EXPECT_TRUE(Graphics().HasPendingVideoChanges());
    bed.ExpectClean();
}

TEST_F(OptionsGraphicsPageTest, ARefusedModeIsReportedAndAsksForNoConfirmation)
{
    // The device still records the request and then turns it down, so both sides of the refusal
    // can be checked.
    bed.renderDevice.acceptsRequests = false;
    ChooseWindowType(RenderDeviceWindowType::VirtualFullScreen);
    Graphics().GetApplyVideoButton().PressButton(ButtonPressType::Left);
    // Fatal, because the next line reads the first request.
    ASSERT_EQ(1u, bed.renderDevice.requests.size());
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen), bed.renderDevice.requests[0].windowType);
    EXPECT_FALSE(bed.confirmation.IsVisible());
    EXPECT_TRUE(Graphics().HasPendingVideoChanges());
    // A refusal leaves the device's own setting as it was.
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::Normal), Device().windowType.GetValue());
    // Copied once, so that begin and end belong to the same list.
    const std::vector<std::string> prints = bed.output.Prints();
    EXPECT_EQ(1, std::count_if(prints.begin(), prints.end(), [](const std::string& line) {
                  return line.find("refused the display mode VirtualFullScreen") != std::string::npos;
              }));

    // Accepted when tried again.
    bed.renderDevice.acceptsRequests = true;
    // Pressed without choosing again: the refused mode was still pending, so the second try sends
    // it once more.
    Graphics().GetApplyVideoButton().PressButton(ButtonPressType::Left);
    EXPECT_TRUE(bed.confirmation.IsVisible());
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen), Device().windowType.GetValue());
    bed.ExpectClean();
}

TEST_F(OptionsGraphicsPageTest, PresetsSetEveryQualityAndApplyNothingUntilTheApplyButton)
{
    // One texture in each of two pools, so that recreating one pool can be told from recreating
    // the other.
    ActiveTexture("unit", TexturePoolType::MeshMainView);
    ActiveTexture("effect", TexturePoolType::Effect);
    EXPECT_FALSE(Graphics().GetApplyQualityButton().IsEnabled());
    Graphics().GetPresetButton(2).PressButton(ButtonPressType::Left);
    // Preset 2 leaves no anti-aliasing change waiting. Its number is not copied everywhere: water
    // and shadows go to 2, while textures, meshes and particles go to 1.
    EXPECT_FALSE(bed.postProcess.isAntiAliasingEnabled.IsChanged());
    EXPECT_EQ(2, bed.postProcess.waterQuality.GetValue());
    EXPECT_EQ(2, bed.shadows.shadowQuality.GetValue());
    for (Setting<int32_t>* texture :
         {&bed.Textures().unitTextureQuality, &bed.Textures().terrainPropTextureQuality,
          &bed.Textures().terrainSurfaceTextureQuality, &bed.Textures().effectTextureQuality})
        EXPECT_EQ(1, texture->GetValue()) << texture->GetName();
    EXPECT_EQ(1, bed.meshResources.unitMeshQuality.GetValue());
    EXPECT_EQ(1, bed.meshResources.terrainMeshQuality.GetValue());
    EXPECT_EQ(1, bed.effectSettings.particleEmitterQuality.GetValue());
    // The combo boxes show them.
    EXPECT_EQ(1, Graphics().GetQualityComboBox(Page::kUnitTextureQuality).Popup().SelectedItemData());
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(0, Recreations("MeshMainView") + Recreations("Effect"));
    EXPECT_FALSE(bed.meshResources.IsReloadRequested());
    EXPECT_TRUE(Graphics().GetApplyQualityButton().IsEnabled());

    Graphics().GetApplyQualityButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(1, Recreations("MeshMainView"));
    EXPECT_EQ(1, Recreations("Effect"));
    // The meshes are only asked to reload here; the texture pools have already been recreated by
    // the press.
    EXPECT_TRUE(bed.meshResources.IsReloadRequested());
    // Applying also settles the settings, so they no longer count as changed and the button goes
    // off again.
    EXPECT_FALSE(bed.shadows.shadowQuality.IsChanged());
    EXPECT_FALSE(Graphics().GetApplyQualityButton().IsEnabled());

    // Only what changed is reloaded.
    Graphics().GetQualityComboBox(Page::kEffectTextureQuality).Popup().SelectIndex(0);
    // The choice is written to the setting at once; only the reload waits for the apply.
    EXPECT_EQ(0, bed.Textures().effectTextureQuality.GetValue());
    Graphics().ApplyQualityChanges();
    EXPECT_EQ(1, Recreations("MeshMainView"));
    // A running total: one recreation from the button and one from this call, while MeshMainView
    // stays at 1.
    EXPECT_EQ(2, Recreations("Effect"));

    // The lowest turns anti-aliasing off as well.
    Graphics().GetPresetButton(0).PressButton(ButtonPressType::Left);
    EXPECT_FALSE(bed.postProcess.isAntiAliasingEnabled.GetValue());
    EXPECT_FALSE(Graphics().GetAntiAliasingButton().IsActive());
    bed.ExpectClean();
}

TEST_F(OptionsGraphicsPageTest, AQualityComboWithoutSelectionWritesNothing)
{
    EnumWithStringIdComboBox& shadows = Graphics().GetQualityComboBox(Page::kShadowQuality);
    // A filled list, so selecting -1 really takes a selection away.
    ASSERT_EQ(kShadowQualityCount, shadows.Popup().ItemCount());
    shadows.Popup().SelectIndex(-1);
    // No step of this test has set the quality, so it must still hold its default; a written -1
    // would show here.
    EXPECT_EQ(bed.shadows.shadowQuality.GetDefaultValue(), bed.shadows.shadowQuality.GetValue());
    bed.ExpectClean();
}

TEST_F(OptionsGraphicsPageTest, RestoreAppliesTheDisplayDefaultsAtOnceAndTheQualities)
{
    // Setting the value sends no request to the device, so the single request found below comes
    // from the restore.
    Device().windowType.SetValue(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen));
    bed.Textures().unitTextureQuality.SetValue(0);
    // Restore-defaults acts on the visible page, so this page is shown first.
    bed.dialog.ShowPage(OptionsDialogPage::Graphics);
    bed.dialog.GetRestoreDefaultsButton().PressButton(ButtonPressType::Left);
    ASSERT_EQ(1u, bed.renderDevice.requests.size());
    EXPECT_EQ(Device().windowType.GetDefaultValue(), bed.renderDevice.requests[0].windowType);
    // Unlike a mode applied with its button, the restored one is not put to the player for
    // confirmation.
    EXPECT_FALSE(bed.confirmation.IsVisible());
    EXPECT_EQ(bed.Textures().unitTextureQuality.GetDefaultValue(), bed.Textures().unitTextureQuality.GetValue());
    // The restored quality is not left waiting for the apply button either.
    EXPECT_FALSE(bed.Textures().unitTextureQuality.IsChanged());
    bed.ExpectClean();
}
} // namespace
