/*
 * Setup prints a line before the implementation's own set-up runs. The recorder keeps what had
 * been printed when that set-up was reached, so the order of the two is checked and not just the
 * presence of the line.
 */
#include "Core/Render/Outlines/Outlines.h"

#include "Support/OutputCapture.h"
#include "Support/SetupPrintsRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// What the render layer's implementation would do, reduced to noting its set-up.
class TestOutlines : public SetupPrintsRecorder<Outlines>
{
public:
    using SetupPrintsRecorder::SetupPrintsRecorder;
    // These only complete the interface; Setup is the one call the test makes.
    bool AreOutlinesEnabled() const override { return true; }
    void UpdateOutlineMask(Camera&, OutlineRenderer&) override {}
    void RenderOutlines(Camera&, OutlineRenderer&) override {}
    void ClearOutlineMask() override {}
    void RenderOutlinesUnmasked(Camera&, OutlineRenderer&) override {}
    void LoadSettings() override {}
    void UnloadSettings() override {}
    void Teardown() override {}
};

TEST(OutlinesTest, SetupLogsItsLineBeforeTheImplementationRuns)
{
    OutputCapture output;
    TestOutlines outlines(output);
    outlines.Setup();
    EXPECT_EQ(outlines.printsAtSetup, std::vector<std::string>{"Setup:Outlines"});
    EXPECT_TRUE(output.IsClean());
}
}
