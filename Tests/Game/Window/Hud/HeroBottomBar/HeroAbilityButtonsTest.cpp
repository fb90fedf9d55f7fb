// The hero ability bar's buttons and level bars: which ability, icon and key each source shows on
// a client of the Highmoor match, the cards' anchor, the glyph buttons' look with glyphs allowed
// and not, and the level bars' pips, with a glyph of three tiers, one of four and one that lists
// itself among its prerequisites.
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/GameInputId.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/HeroBottomBar/GlyphDropTarget.h"
#include "Game/Window/Hud/HeroBottomBar/GlyphLevelBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityLevelBar.h"
#include "Game/Window/Hud/HeroBottomBar/UseGlyphAbilityButton.h"
#include "Game/Window/Hud/HeroBottomBar/UseGlyphAbilityButtonSharedDef.h"
#include "Game/Window/Hud/HeroBottomBar/UseHeroAbilityButton.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/ItemDefText.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedWorldConst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Wires one hero ability button to a HUD and a shared look for player 3. The tests change only the
// button's source or the client's hero and then compare against the hero entity kept here.
class HeroAbilityButtonsTest : public HighmoorHeroInputs
{
protected:
    HeroAbilityButtonsTest()
    {
        // Seating comes first: the last line of this constructor reads the hero through the
        // player, so the player and its avatar have to exist by then.
        SeatHero();
        client.SetActivePlayer(3, false);
        button.SetHud(&hud);
        button.SetSharedDef(&look);
        hero = player->IPlayer()->avatar.Hero();
    }

    // The body runs before the members are destroyed, so the active player is taken back while the
    // HUD and the button still exist.
    ~HeroAbilityButtonsTest() override { client.SetActivePlayer(-1, false); }

    // The HUD and the look are declared ahead of the button that is given their addresses; members
    // go in reverse order, so the button is destroyed first.
    Hud hud{&client};
    UseAbilityButtonSharedDef look;
    UseHeroAbilityButton button;
    Entity* hero = nullptr;
};
} // namespace

// Walks a table of sources: each row sets the client's hero and the button's source, then compares
// the ability, the key and the static lookup with the expected values.
TEST_F(HeroAbilityButtonsTest, EachSourceShowsItsAbilityAndKey)
{
    const UnitAbilities& abilities = hero->IUnit()->abilities;
    const auto special = [&](int32_t slot) { return abilities.SpecialAbility(slot); };
    const auto key = [](GameInputId id) { return static_cast<int32_t>(id); };
    // Without this guard a hero lacking the slot would turn the fifth special's row into a copy of
    // the empty slot's row, and it would pass while proving nothing.
    ASSERT_NE(special(4), nullptr) << "the shipped hero has a fifth special";
    // The ability must be one that can be used, or the missing key in its row would say nothing
    // about active abilities.
    ASSERT_TRUE(special(4)->IAbility()->Def()->HasActiveAction());
    struct Case
    {
        const char* name;
        AbilityContext context;
        int32_t index;
        // False leaves the client with no hero for the row.
        bool seated;
        Entity* ability;
        // -1 stands for no key. The recall keeps its key even without a hero, while special 0
        // loses its own along with the hero.
        int32_t input;
        // Asserts expected over the whole row: setting the source, both button queries and the
        // static lookup together.
        size_t reports;
    };
    const Case cases[] = {
        {"special 0", AbilityContext::Special, 0, true, special(0), key(GameInputId::UseSpecialAbility0), 0},
        {"special 1", AbilityContext::Special, 1, true, special(1), key(GameInputId::UseSpecialAbility1), 0},
        {"special 2", AbilityContext::Special, 2, true, special(2), key(GameInputId::UseSpecialAbility2), 0},
        {"special 3", AbilityContext::Special, 3, true, special(3), key(GameInputId::UseSpecialAbility3), 0},
        // The shipped roster has such heroes: their button is drawn in every frame of their match.
        {"an active fifth special has no key of its own", AbilityContext::Special, 4, true, special(4), -1, 0},
        {"a special slot the hero lacks", AbilityContext::Special, 5, true, nullptr, -1, 0},
        {"the recall", AbilityContext::Recall, -1, true, abilities.RecallAbility(), key(GameInputId::UseRecallAbility),
         0},
        {"the recall's key without a hero", AbilityContext::Recall, -1, false, nullptr,
         key(GameInputId::UseRecallAbility), 0},
        {"no hero, no special", AbilityContext::Special, 0, false, nullptr, -1, 0},
        // Each ask reports: the ability twice, the key's ability and the key.
        {"an item is no hero button's", AbilityContext::Item, 0, true, nullptr, -1, 4},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A new capture for each row keeps the counts apart, and it starts before the source is
        // set so that a report from there counts too.
        OutputCapture capture;
        client.heroUnit = each.seated ? hero : nullptr;
        button.SetAbilitySource(each.context, each.index);
        EXPECT_EQ(button.GetAbility(), each.ability);
        EXPECT_EQ(button.GetInputIndex(), each.input);
        EXPECT_EQ(UseHeroAbilityButton::SourceAbility(&client, each.context, each.index), each.ability)
            << "the one lookup the bar asks too";
        EXPECT_EQ(capture.Asserts().size(), each.reports) << testing::PrintToString(capture.Asserts());
    }
    // The last row already seats the hero; this line keeps the client whole if the rows are
    // reordered or an unseated one comes last.
    client.heroUnit = hero;
}

TEST_F(HeroAbilityButtonsTest, ACardIsAnchoredBelowTheMainViewsLeftOnce)
{
    button.SetAbilitySource(AbilityContext::Special, 0);
    // The pointer at (120, 920) lies inside this area, yet the anchor is expected to be the whole
    // button rectangle and not the point.
    button.SetArea(Rect(100, 900, 160, 960));
    GameInfoCard card;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.BeginRenderToNull(1.0f, 1.0f);
    OutputCapture capture;
    button.FillGameInfoCard(card, Point(120, 920));
    EXPECT_EQ(renderer.GetAnchorType(), GameInfoCardAnchorType::MainViewBottomLeft);
    EXPECT_EQ(renderer.GetAnchorArea(), button.Area());
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    // The card is still in the same render pass with its anchor set, so a second fill must report
    // exactly this one assert: a card is filled once per pass.
    button.FillGameInfoCard(card, Point(120, 920));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"_anchorType == GameInfoCardAnchorType::Invalid"});
    renderer.EndRenderToNull();
}

namespace
{
// Builds the item definitions the glyph tests run on: a chain from T_Glyph1 to T_Glyph4, and
// T_GlyphSelf apart from it.
std::string GlyphItemsText()
{
    std::vector<ItemDefText> glyphs(5);
    // The loop below indexes this list by the number of glyphs, so the two have to grow together.
    const char* names[] = {"T_Glyph1", "T_Glyph2", "T_Glyph3", "T_Glyph4", "T_GlyphSelf"};
    for (size_t i = 0; i < glyphs.size(); ++i)
    {
        glyphs[i].name = names[i];
        glyphs[i].itemType = "Glyph";
        glyphs[i].glyphType = "Mobility";
    }
    glyphs[0].futureItems = {"T_Glyph2"};
    // T_Missing is defined nowhere in this text, so only T_Glyph1 counts and the tier is 1 + 1 =
    // 2.
    glyphs[1].prerequisites = {"T_Glyph1", "T_Missing"};
    glyphs[1].futureItems = {"T_Glyph3"};
    // The higher prerequisite is listed first on purpose of the check: tiers 2 and 1 give 2 + 1 =
    // 3, whereas a walk that kept the last one would give 2.
    glyphs[2].prerequisites = {"T_Glyph2", "T_Glyph1"};
    // T_Glyph3 does not name this glyph among its future items, so the expected tier 4 can come
    // only from the prerequisites.
    glyphs[3].prerequisites = {"T_Glyph3"};
    glyphs[4].prerequisites = {"T_GlyphSelf"};
    return EntityFileText(glyphs);
}

// Stands in for the real receiver of a dropped glyph and only keeps what it was told, as x, y and
// slot, so a test can compare whole drops.
class RecordingDropTarget : public GlyphDropTarget
{
public:
    void DropGlyphOnPoint(const Point& point, int32_t glyphSlot) override
    {
        drops.push_back({point.x, point.y, glyphSlot});
    }
    std::vector<std::vector<int32_t>> drops;
};

// A small world with the glyphs above and one hero, plus a button and a level bar for each of two
// glyph slots and one level bar for a hero ability.
class HeroAbilityButtonsGlyphTest : public FenUnitWorld
{
protected:
    HeroAbilityButtonsGlyphTest()
        : FenUnitWorld(GlyphItemsText())
    {
        LoadShippedWorldConst(systems);
        // The world is handed the script, and the fixture never deletes it; the pointer is kept so
        // that a test can switch glyphs on and off during the match.
        script = new FakeWorldScript;
        world.ReplaceScript(script);
        player = AddPlayer(2, 0);
        // The hero has to be given before the client's hero is read from the avatar below, or the
        // client would be left without one.
        ItemMatch::GiveHero(world, player);
        client.world = &world;
        client.isGameStarted = true;
        client.activeTeamIndex = 0;
        client.heroUnit = player->IPlayer()->avatar.Hero();
        client.SetActivePlayer(2, false);
        // Button and level bar of the same index serve the same slot, and both buttons drop into
        // the one recorder.
        for (int32_t slot = 0; slot < 2; ++slot)
        {
            glyphButtons[slot].SetHud(&hud);
            glyphButtons[slot].SetSharedDef(&look);
            glyphButtons[slot].SetGlyphSharedDef(&glyphLook);
            glyphButtons[slot].SetGlyphSlotIndex(slot);
            glyphButtons[slot].SetDropTarget(&drops);
            levelBars[slot].SetWorldClient(&client);
            levelBars[slot].SetIndex(slot);
        }
        heroLevelBar.SetWorldClient(&client);
        heroLevelBar.SetIndex(0);
    }

    ~HeroAbilityButtonsGlyphTest() override { client.SetActivePlayer(-1, false); }

    static EntityDefId Id(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id;
    }
    static const IItemDef* Glyph(const char* name) { return IItemDef::Of(Id(name)); }
    // Puts a new glyph item into the player's given slot. Callers assert that the result is not
    // null before they rely on it.
    Entity* GiveGlyph(const char* name, int32_t slot)
    {
        const EntityDefId id = Id(name);
        return player->IPlayer()->items.CreateItem(IItemDef::ProxyItemOf(id), slot, -1.0f);
    }

    FakeWorldScript* script;
    Entity* player;
    FakeMatchClient client;
    Hud hud{&client};
    UseAbilityButtonSharedDef look;
    UseGlyphAbilityButtonSharedDef glyphLook;
    RecordingDropTarget drops;
    UseGlyphAbilityButton glyphButtons[2];
    GlyphLevelBar levelBars[2];
    HeroAbilityLevelBar heroLevelBar;
};
} // namespace

// Traces the chain one glyph at a time; T_Glyph4, for example, stands on T_Glyph3 of tier 3 and so
// gets 4.
TEST_F(HeroAbilityButtonsGlyphTest, AGlyphsTierIsOneMoreThanItsHighestPrerequisite)
{
    struct Case
    {
        const char* name;
        const char* glyph;
        int32_t tier;
        size_t reports;
    };
    const Case cases[] = {
        {"a base glyph", "T_Glyph1", 1, 0},
        {"an upgrade; a prerequisite without definition is skipped", "T_Glyph2", 2, 0},
        {"the third tier, over two prerequisites", "T_Glyph3", 3, 0},
        {"a fourth tier counts on", "T_Glyph4", 4, 0},
        {"a glyph among its own prerequisites: the walk ends, reported", "T_GlyphSelf", 1, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        ASSERT_NE(Glyph(each.glyph), nullptr);
        OutputCapture capture;
        EXPECT_EQ(GlyphLevelBar::GlyphTierLevel(Glyph(each.glyph)), each.tier);
        EXPECT_EQ(capture.Asserts().size(), each.reports) << testing::PrintToString(capture.Asserts());
    }
    // No definition gives 0, one below a base glyph, which is also the level an empty slot shows.
    EXPECT_EQ(GlyphLevelBar::GlyphTierLevel(nullptr), 0);
}

TEST_F(HeroAbilityButtonsGlyphTest, TheLevelBarsShowTheGlyphsTierAndTheAbilitysLevels)
{
    OutputCapture capture;
    EXPECT_EQ(levelBars[1].GetCurrentLevel(), 0) << "an empty slot";
    EXPECT_EQ(levelBars[1].GetMaxLevelCount(), 3);
    ASSERT_NE(GiveGlyph("T_Glyph3", 1), nullptr);
    // The bar was not told of the new item: it finds the glyph in its slot when asked.
    EXPECT_EQ(levelBars[1].GetCurrentLevel(), 3);
    EXPECT_EQ(levelBars[0].GetCurrentLevel(), 0) << "the other slot";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    ASSERT_NE(GiveGlyph("T_Glyph4", 0), nullptr);
    EXPECT_EQ(levelBars[0].GetCurrentLevel(), 4) << "shown as it is";
    // Tier 4 is above the three pips, so the single query reports once, but the level is not cut
    // down to 3.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"currentLevel <= MaxTierLevelsPerGlyph"});

    Entity* special = heroLevelBar.GetAbility();
    ASSERT_NE(special, nullptr);
    // A reference to the hero's live ability, so the levels written below are real changes and the
    // old one is put back afterwards.
    IAbility& part = *special->IAbility();
    const int32_t saved = part.internalLevel;
    part.internalLevel = -1;
    EXPECT_EQ(heroLevelBar.GetCurrentLevel(), 0) << "an unlearned ability lights nothing";
    // The stored level counts from zero and the bar from one: -1 shows as 0, and 1 shows as 2.
    part.internalLevel = 1;
    EXPECT_EQ(heroLevelBar.GetCurrentLevel(), 2);
    EXPECT_EQ(heroLevelBar.GetMaxLevelCount(), part.Def()->levelCount);
    part.internalLevel = saved;
    client.heroUnit = nullptr;
    // A missing ability gives -1, which keeps it apart from the 0 of an ability not yet learned.
    EXPECT_EQ(heroLevelBar.GetCurrentLevel(), -1);
    EXPECT_FALSE(heroLevelBar.IsLevelShown()) << "no ability without a hero";
}

TEST_F(HeroAbilityButtonsGlyphTest, GlyphButtonsFollowTheGameModeAndTheirSlots)
{
    ASSERT_NE(g_worldConst, nullptr);
    Entity* glyph = GiveGlyph("T_Glyph1", 1);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyphButtons[1].GlyphItem(), glyph);
    EXPECT_EQ(glyphButtons[0].GlyphItem(), nullptr);
    // Slot 0 is empty here and still has its key: the key follows the slot index, not the item.
    EXPECT_EQ(glyphButtons[0].GetInputIndex(), static_cast<int32_t>(GameInputId::UseGlyphAbility0));
    EXPECT_EQ(glyphButtons[1].GetInputIndex(), static_cast<int32_t>(GameInputId::UseGlyphAbility1));
    EXPECT_TRUE(glyphButtons[0].AreGlyphsEnabled());
    // The buttons get no notice of the switch; the next query already answers by it. The card
    // below is filled while glyphs are off and must still be anchored without a report.
    script->glyphsEnabled = false;
    EXPECT_FALSE(glyphButtons[1].AreGlyphsEnabled());
    GameInfoCard card;
    card.GetRenderer().BeginRenderToNull(1.0f, 1.0f);
    OutputCapture capture;
    glyphButtons[1].FillGameInfoCard(card, Point());
    EXPECT_EQ(card.GetRenderer().GetAnchorType(), GameInfoCardAnchorType::MainViewBottomLeft);
    card.GetRenderer().EndRenderToNull();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());

    // A drag starts outside a playback with an active player, and its drop goes to the target.
    script->glyphsEnabled = true;
    // The release point used below, (150, 910), lies left of this area, so the glyph is let go
    // outside its own button.
    glyphButtons[1].SetArea(Rect(200, 900, 240, 940));
    ASSERT_TRUE(glyphButtons[1].CanStartDragging());
    glyphButtons[1].StartDragging();
    CursorAction& action = client.GetCursorAction();
    // The drag is held in the client's cursor action, not in the button; comparing addresses tells
    // which state is current.
    EXPECT_EQ(action.GetCurrentState(), &action.GetItemDragState());
    EXPECT_TRUE(glyphButtons[1].OnDragReleased(Point(150, 910)));
    EXPECT_EQ(drops.drops, (std::vector<std::vector<int32_t>>{{150, 910, 1}}));
    EXPECT_TRUE(action.IsInDefaultState());
    // The release is answered with true here as well, so the return value does not tell whether a
    // glyph was dropped; only the unchanged count of drops does.
    EXPECT_TRUE(glyphButtons[1].OnDragReleased(Point(150, 910))) << "a release outside a drag";
    EXPECT_EQ(drops.drops.size(), 1u) << "drops nothing";
    client.SetActivePlayer(-1, false);
    EXPECT_FALSE(glyphButtons[1].CanStartDragging()) << "no player";
}
