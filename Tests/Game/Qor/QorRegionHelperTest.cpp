/*
 * Checks the conversion between comma-separated region names and region lists in both directions,
 * with the errors that parsing reports.
 */
#include "Game/Qor/QorRegionHelper.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct RegionListTextCase
{
    const char* text;
    std::vector<Qor::Region> regions;
    std::vector<std::string> errors;
};

std::vector<Qor::Region> RegionVectorOf(const QorRegionHelper::RegionList& regions)
{
    // A plain vector can be compared with the expected lists directly, whatever container the
    // helper uses.
    return std::vector<Qor::Region>(regions.begin(), regions.end());
}
}

TEST(QorRegionHelperTest, TextsParseToTheirRegionsWithEachBadPieceReported)
{
    using Qor::Region;
    // The good regions keep the order of the text, and a bad piece doesn't stop the rest:
    // "NaWest,EuWest,NaWest" gives two regions and one error for the repeat. Empty pieces are
    // passed over in silence, so ",NaWest,,EuWest," gives the same two regions and no error. None
    // is accepted as a name like the others.
    const std::vector<RegionListTextCase> cases = {
        {"NaWest,EuWest,NaWest", {Region::NaWest, Region::EuWest}, {"Duplicate region : 'NaWest'"}},
        {"EuWest,Atlantis", {Region::EuWest}, {"Failed to parse region : 'Atlantis'"}},
        // Names are matched exactly.
        {"nawest", {}, {"Failed to parse region : 'nawest'"}},
        // The default of the custom-game search: no region and nothing to report.
        {"", {}, {}},
        {",NaWest,,EuWest,", {Region::NaWest, Region::EuWest}, {}},
        {"SouthAfrica,Brazil,AuEast,RuWest,EuWest,NaEast,NaWest,None",
         {Region::SouthAfrica, Region::Brazil, Region::AuEast, Region::RuWest, Region::EuWest, Region::NaEast,
          Region::NaWest, Region::None},
         {}},
    };
    for (const RegionListTextCase& each : cases)
    {
        SCOPED_TRACE(each.text);
        // One capture for each text, so its errors are compared on their own.
        OutputCapture output;
        EXPECT_EQ(RegionVectorOf(QorRegionHelper::ParseRegions(each.text)), each.regions);
        EXPECT_EQ(output.Errors(), each.errors);
        EXPECT_EQ(output.Asserts(), std::vector<std::string>{});
    }
}

TEST(QorRegionHelperTest, RegionsPrintAsTheirNamesJoinedByCommasAndParseBack)
{
    QorRegionHelper::RegionList regions;
    EXPECT_STREQ(QorRegionHelper::RegionsToString(regions).GetBuffer(), "");
    regions.PushBack(Qor::Region::EuWest);
    regions.PushBack(Qor::Region::NaEast);
    const FixedString<256> text = QorRegionHelper::RegionsToString(regions);
    EXPECT_STREQ(text.GetBuffer(), "EuWest,NaEast");
    // The lists are compared in order, so parsing must restore the sequence as well as the
    // members.
    EXPECT_EQ(RegionVectorOf(QorRegionHelper::ParseRegions(text)), RegionVectorOf(regions));
}
