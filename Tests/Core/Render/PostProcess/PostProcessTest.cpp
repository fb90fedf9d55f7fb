/*
 * Follows the two settings of a PostProcess from registration to removal. Constructing the object
 * puts one setting in each of two groups, LoadSettings gives them the values expected on a fresh
 * install, and Setup is noted by name. The group pointers are kept after the object is destroyed,
 * which is how the test sees that both settings have gone.
 */
#include "Core/Render/PostProcess/PostProcess.h"

#include "Core/Render/RenderQuality.h"
#include "Core/Utility/SettingGroup.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/SetupPrintsRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// What the render layer's implementation would do, reduced to noting its set-up.
class TestPostProcess : public SetupPrintsRecorder<PostProcess>
{
public:
    using SetupPrintsRecorder::SetupPrintsRecorder;
    void RenderFinalComposition(float, const Rect*) override {}
    void RenderFinalComposition(float) override {}
    void RenderScene(SceneRenderer&, const Camera&) override {}
    void LoadSettings() override {}
    void UnloadSettings() override {}
    void Teardown() override {}
};

TEST(PostProcessTest, AFreshInstallHasAntiAliasingOnAndWaterAtUltra)
{
    OutputCapture output;
    ScopedSettingSystem settings;
    RecordingSettingArchiver archiver;
    settings->SetArchiver(&archiver);
    auto postProcess = std::make_unique<TestPostProcess>(output);

    const SettingGroup* device = settings->FindGroup("Render-Device");
    const SettingGroup* water = settings->FindGroup("PostProcess");
    ASSERT_NE(device, nullptr);
    ASSERT_NE(water, nullptr);
    ASSERT_EQ(device->SettingCount(), 1);
    ASSERT_EQ(water->SettingCount(), 1);
    // Comparing addresses shows that the group refers to the object's own member and not to a
    // copy.
    EXPECT_EQ(device->GetSetting(0), &postProcess->isAntiAliasingEnabled);
    EXPECT_STREQ(device->GetSetting(0)->GetName(), "IsAntiAliasingEnabled");
    EXPECT_EQ(water->GetSetting(0), &postProcess->waterQuality);
    EXPECT_STREQ(water->GetSetting(0)->GetName(), "WaterQuality");

    settings->LoadSettings();
    EXPECT_TRUE(postProcess->isAntiAliasingEnabled.GetValue());
    EXPECT_EQ(postProcess->waterQuality.GetValue(), static_cast<int32_t>(WaterQuality::Ultra));

    postProcess->Setup();
    EXPECT_EQ(postProcess->printsAtSetup, std::vector<std::string>{"Setup:PostProcess"});

    // Destruction has to unregister both settings, or the groups would keep pointers into freed
    // memory.
    postProcess.reset();
    EXPECT_EQ(device->SettingCount(), 0);
    EXPECT_EQ(water->SettingCount(), 0);
    // The archiver is declared after settings and so dies first; detach it while both still exist.
    settings->SetArchiver(nullptr);
    EXPECT_TRUE(output.IsClean());
}
}
