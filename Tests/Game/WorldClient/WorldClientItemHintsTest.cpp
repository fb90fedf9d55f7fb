// The shop's item guides of a client on the shipped data: the online service's guides kept, the
// active hero's defaults when none came, and the look-up of an item at a place of a guide.
#include "Game/WorldClient/WorldClientItemHints.h"

#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// HasLine compares whole lines, so this text has to match the printed warning to the last
// character.
constexpr const char* kDefaultsWarning = "Warning... No ItemGuides found (async Qor response not received in time?). "
                                         "Setting to defaults for active hero : Hero_Marrowind";

class WorldClientItemHintsTest : public testing::Test
{
protected:
    // Finds a unit of the data by name. It needs the loaded data, which the fixture's systems
    // member provides.
    static Entity* Proxy(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id.GetProxyEntity();
    }
    static Qor::ItemGuide Guide(const char* name, const std::vector<const char*>& items)
    {
        Qor::ItemGuide guide;
        guide.guideName.Append(name);
        for (const char* item : items)
            guide.itemNames.PushBack().Append(item);
        return guide;
    }
    // The lines are held in one local vector, so that begin and end belong to the same container.
    static bool HasLine(const OutputCapture& capture, const char* line)
    {
        const std::vector<std::string> lines = capture.PrintedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Declared before the client, so the data outlives it.
    ScopedWorldSystems systems;
    FakeMatchClient client;
    WorldClientItemHints& Hints() { return client.GetItemHints(); }
};
} // namespace

TEST_F(WorldClientItemHintsTest, TheServicesGuidesStayAndNoHeroGetsNoDefaults)
{
    // With a hero set the defaults would be available, so only the guides already present keep
    // them away.
    client.heroUnit = Proxy("Hero_Marrowind");
    ASSERT_NE(client.heroUnit, nullptr);
    DynamicVector<Qor::ItemGuide> guides;
    guides.PushBack(Guide("Mine", {"Item_Warblade"}));
    Hints().SetItemGuides(guides);
    OutputCapture capture;
    Hints().SetDefaultsIfMissing();
    ASSERT_EQ(Hints().GetItemGuides().Count(), 1);
    EXPECT_STREQ(Hints().GetItemGuides()[0].guideName.GetBuffer(), "Mine");
    EXPECT_FALSE(HasLine(capture, kDefaultsWarning));

    // Now the list is empty but there is no hero to take defaults from: it stays empty and no
    // warning is printed.
    Hints().Clear();
    client.heroUnit = nullptr;
    Hints().SetDefaultsIfMissing();
    EXPECT_TRUE(Hints().GetItemGuides().IsEmpty());
    EXPECT_TRUE(capture.PrintedLines().empty());
}

TEST_F(WorldClientItemHintsTest, WithoutTheServicesGuidesTheShippedHeroesDefaultsAreTaken)
{
    client.heroUnit = Proxy("Hero_Marrowind");
    OutputCapture capture;
    Hints().SetDefaultsIfMissing();
    EXPECT_TRUE(HasLine(capture, kDefaultsWarning));
    const DynamicVector<Qor::ItemGuide>& guides = Hints().GetItemGuides();
    ASSERT_EQ(guides.Count(), 4);
    ASSERT_EQ(guides[0].itemNames.Count(), 2);
    EXPECT_STREQ(guides[0].itemNames[0].GetBuffer(), "Item_IronBlade");
    EXPECT_STREQ(guides[0].itemNames[1].GetBuffer(), "Item_MarshTonic");
    ASSERT_EQ(guides[3].itemNames.Count(), 2);
    EXPECT_STREQ(guides[3].itemNames[0].GetBuffer(), "Item_IronBlade") << "each guide holds its own names";
    // Guides and items both count from zero: this is the second item of the fourth guide.
    ASSERT_NE(Hints().ItemAt(3, 1), nullptr);
    EXPECT_STREQ(Hints().ItemAt(3, 1)->entityDefId.GetName(), "Item_ThornGuard");
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(WorldClientItemHintsTest, APlaceOutsideTheGuidesOrWithoutAnItemOfTheDataGivesNone)
{
    DynamicVector<Qor::ItemGuide> guides;
    // The four names are a known item, an empty name, an unknown name and one of 200 characters.
    // The temporary string lives until the end of this statement, by which time Guide has appended
    // its text.
    guides.PushBack(Guide("First", {"Item_IronBlade", "", "Item_NoSuchThing", std::string(200, 'x').c_str()}));
    guides.PushBack(Guide("Empty", {}));
    Hints().SetItemGuides(guides);
    OutputCapture capture;
    // A place that does give an item comes first, so the nulls below cannot be blamed on missing
    // data.
    ASSERT_NE(Hints().ItemAt(0, 0), nullptr);
    struct Place
    {
        int32_t guide;
        int32_t item;
    };
    // There are two guides, so -1 and 2 lie outside. The first has four items, so -1 and 4 lie
    // outside, and the second has none, so even 0 does. The last three places are in range, but
    // their names match no item.
    for (const Place place :
         {Place{-1, 0}, Place{2, 0}, Place{0, -1}, Place{0, 4}, Place{1, 0}, Place{0, 1}, Place{0, 2}, Place{0, 3}})
        EXPECT_EQ(Hints().ItemAt(place.guide, place.item), nullptr) << place.guide << ", " << place.item;
    EXPECT_TRUE(capture.IsClean());
}
