/*
 * Follows the shadow quality setting through the life of its owner: constructing the shadows
 * registers it, loading gives it its default, and destroying the shadows takes it out of its
 * group. One test walks these steps in order, since each builds on the one before. The captured
 * output must stay empty throughout.
 */
#include "Core/Render/Shadows/Shadows.h"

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
class TestShadows : public SetupPrintsRecorder<Shadows>
{
public:
    using SetupPrintsRecorder::SetupPrintsRecorder;
    void UpdateShadowMap(const Camera&, float, const Vector3&, const Vector3&, ShadowRenderer&, float, float) override
    {
    }
    void UpdateShadowMap(const Camera&, float, const Vector3&, const Vector3&, ShadowRenderer&) override {}
    void ClearShadowReceiveTexture() override {}
    void RenderShadowBlockTextureDebug(const Rect&, const Color&) override {}
    void RenderShadowReceiveTextureDebug(const Rect&, const Color&) override {}
    void GetShadowCamera(Camera&) const override {}
    void LoadSettings() override {}
    void UnloadSettings() override {}
    void Teardown() override {}
};

TEST(ShadowsTest, AFreshInstallHasShadowsAtUltra)
{
    OutputCapture output;
    ScopedSettingSystem settings;
    RecordingSettingArchiver archiver;
    settings->SetArchiver(&archiver);
    // Built after the setting system, because construction is what registers the setting there.
    auto shadows = std::make_unique<TestShadows>(output);

    const SettingGroup* group = settings->FindGroup("Render-Shadows");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->SettingCount(), 1);
    // The group holds the address of the member itself, so the setting must leave the group before
    // the shadows are freed.
    EXPECT_EQ(group->GetSetting(0), &shadows->shadowQuality);
    EXPECT_STREQ(group->GetSetting(0)->GetName(), "shadowQuality");

    settings->LoadSettings();
    EXPECT_EQ(shadows->shadowQuality.GetValue(), static_cast<int32_t>(ShadowQuality::Ultra));

    shadows->Setup();
    EXPECT_EQ(shadows->printsAtSetup, std::vector<std::string>{"Setup:Shadows"});

    shadows.reset();
    EXPECT_EQ(group->SettingCount(), 0);
    // The archiver is declared after the settings and so destroyed before them; without this they
    // would keep a pointer to a dead object.
    settings->SetArchiver(nullptr);
    EXPECT_TRUE(output.IsClean());
}
}
