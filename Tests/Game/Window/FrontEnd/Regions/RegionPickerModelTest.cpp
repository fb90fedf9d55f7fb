/*
 * Checks that a region picker model keeps whatever selection it is handed, even one too large for
 * it, and reports the excess through an assert.
 */
#include "Game/Window/FrontEnd/Regions/RegionPickerModel.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RegionPickerModelTest, TheSelectionIsTakenAsGivenAndSeveralRegionsNeedTheModelToAllowThem)
{
    QorRegionHelper::RegionList two;
    two.PushBack(Qor::Region::EuWest);
    two.PushBack(Qor::Region::Brazil);
    for (const bool allowsSeveral : {true, false})
    {
        SCOPED_TRACE(allowsSeveral);
        OutputCapture output;
        RegionPickerModel model(allowsSeveral);
        model.SetSelectedRegions(two);
        EXPECT_EQ(model.GetSelectedRegions().Count(), 2);
        EXPECT_TRUE(model.IsRegionSelected(Qor::Region::Brazil));
        EXPECT_FALSE(model.IsRegionSelected(Qor::Region::NaWest));
        // Two regions break the limit of one only when several are not allowed, so just that run
        // captures the assert.
        EXPECT_EQ(output.Asserts(), allowsSeveral ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"_selectedRegions.Count() <= 1"});
    }
}
