#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushAnimation.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/CaptureFaeWellQuest.h"
#include "Game/Entity/Quest/CaptureFaeWellQuestDef.h"
#include "Game/Entity/Quest/HauntedMinionsQuest.h"
#include "Game/Entity/Quest/HauntedMinionsQuestDef.h"
#include "Game/Entity/Quest/HeavenEscortQuest.h"
#include "Game/Entity/Quest/HeavenEscortQuestDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/KillAdjacentLaneTowersQuest.h"
#include "Game/Entity/Quest/KillDragonQuest.h"
#include "Game/Entity/Quest/KillDragonQuestDef.h"
#include "Game/Entity/Quest/KillLaneTowersQuestDef.h"
#include "Game/Entity/Quest/KingOfTheHillQuest.h"
#include "Game/Entity/Quest/KingOfTheHillQuestDef.h"
#include "Game/Entity/Quest/NecromancerQuest.h"
#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Quest/RaiseGryphonQuest.h"
#include "Game/Entity/Quest/RaiseGryphonQuestDef.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuest.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuestDef.h"
#include "Game/Entity/Quest/VIPEscortQuest.h"
#include "Game/Entity/Quest/VIPEscortQuestDef.h"
#include "Game/Entity/Quest/VericPlagueQuest.h"
#include "Game/Entity/Quest/VericPlagueQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitPickUp.h"
#include "Game/Window/Hud/QuestWindow/QuestPipCountDef.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusDrawing.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusPanelCommonDef.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusRenderParams.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestTypeWorlds.h"
#include "Support/RecordingPainter.h"
#include "Support/RecordingQuestBehavior.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Holds the arguments of one marker call, in the order of that call, so a recorder can fill it
// with a braced list.
struct Mark
{
    Vector3 position;
    QuestObjectiveType owner = QuestObjectiveType::Invalid;
    bool isPrimary = false;
    bool isActive = false;
};

struct MapOverlay
{
    Vector3 position;
    // Kept as an address and not owned. Tests compare it with the address of the expected brush,
    // so it is identity that counts and not equal content.
    const Brush* brush = nullptr;
    Point size;
};

// The minimap as the quest sees it: what it was asked to mark, in order.
class RecordingMarkers : public QuestMiniMapMarkers
{
public:
    void RenderQuestMinimapMarker(const Vector3& position, QuestObjectiveType owner, bool isPrimary,
                                  bool isActive) override
    {
        marks.push_back({position, owner, isPrimary, isActive});
    }
    void RenderMinimapOverlay(const Vector3& position, Brush* brush, const Point& size) override
    {
        overlays.push_back({position, brush, size});
    }

    std::vector<Mark> marks;
    std::vector<MapOverlay> overlays;
};

// The main view's side over a recording painter: the capture bars and progress bars asked for.
class RecordingPaintContext : public QuestPaintContext
{
public:
    // Only a reference is kept, so the painter has to outlive this context; the tests declare the
    // painter first.
    explicit RecordingPaintContext(Painter& painter)
        : painter(painter)
    {
    }

    Painter& GetPainter() override { return painter; }
    // The unit's address is all that is kept; the second argument is dropped, so tests can tell
    // which unit got a capture bar but not what value went with it.
    void RenderUnitCaptureOverlay(const Entity& unit, float) override { captureOverlays.push_back(&unit); }
    void RenderUnitProgressBar(const Rect& area, float fraction) override { progressBars.push_back({area, fraction}); }

    Painter& painter;
    std::vector<const Entity*> captureOverlays;
    std::vector<std::pair<Rect, float>> progressBars;
};

// The quest status panel as the quest sees it: which operation it chose and with what.
class RecordingStatusPanel : public QuestStatusDrawing
{
public:
    QuestStatusPanelCommonDef& CommonDef() override { return common; }
    // The drawing operations are const in the interface, which is why the two recording members
    // they write to are mutable.
    void RenderOneIconOneBar(Painter&, const QuestStatusRenderParams& drawn,
                             QuestStatusOneIconOneBarDef&) const override
    {
        operations.push_back("one bar");
        params = drawn;
    }
    void RenderOneIconTwoBars(Painter&, const QuestStatusRenderParams& drawn,
                              QuestStatusOneIconTwoBarsDef&) const override
    {
        operations.push_back("two bars");
        params = drawn;
    }
    void RenderIconAndPipCounts(Painter&, const QuestStatusRenderParams& drawn,
                                const QuestPipCountLayoutDef&) const override
    {
        operations.push_back("pips");
        params = drawn;
    }

    QuestStatusPanelCommonDef common;
    mutable std::vector<std::string> operations;
    // Holds the parameters of the latest operation only. Each call overwrites them, so they belong
    // to the last entry in the operations list.
    mutable QuestStatusRenderParams params;
};

// Compares the channels exactly, without a tolerance. That suits colours handed through unchanged;
// one that is scaled or blended on its way to the painter would need a different comparison.
bool IsSameDrawnColor(const Color& a, const Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Turns a mark into words that are easy to list and to read in a failure. An enemy mark with
// isPrimary true and isActive false becomes "Enemy primary passive". The position is left out, so
// tests that care about the place check it separately.
std::string DrawnMarkText(const Mark& mark)
{
    return std::string(ToString(mark.owner)) + (mark.isPrimary ? " primary" : " secondary") +
           (mark.isActive ? " active" : " passive");
}

// One quest of the type on the small map, placed in the schedule but not started, so a test sets
// the state it draws; heroes at seat 2 (team 0) and seat 7 (team 1). The first world has the client,
// whose active player a test seats; the other is a host's world.
template <typename Behaviour>
class QuestDrawing : public QuestTypeWorlds<Behaviour>
{
protected:
    using Base = QuestTypeWorlds<Behaviour>;

    // The base builds both worlds and their heroes first, then each world gets its one quest.
    // Names from the base need this-> because the base depends on the template parameter and is
    // not searched otherwise.
    QuestDrawing(const char* name, const std::string& text)
        : Base(name, text, {}, {}, {{2, 0}, {7, 1}})
    {
        for (World* each : {&this->world, &this->other})
        {
            each->Quests().SetMaxQuestCount(1);
            each->Quests().CreateQuestsInOrder(this->Ids({name}));
        }
        // Only the first world receives the client. The other must stay without one, since a test
        // relies on the quest there asserting that a world client exists.
        this->world.SetWorldClient(&this->client, nullptr);
        this->client.world = &this->world;
        SeatActivePlayer(2, 0);
    }

    // Changes seat, team and hero together so the viewer is consistent. Seat -1 is a viewer
    // without a hero; Hero is not asked for in that case. Call it again before each drawing that
    // should be seen from another side.
    void SeatActivePlayer(int32_t seat, int32_t team)
    {
        this->client.activePlayerIndex = seat;
        this->client.activeTeamIndex = team;
        this->client.heroUnit = seat != -1 ? this->Hero(this->world, seat) : nullptr;
    }

    Behaviour& Quest() { return this->Behavior(this->world); }

    // The status the quest draws into a recording panel; its one operation is checked.
    QuestStatusRenderParams Status()
    {
        // A fresh panel is used for each call, so operations of earlier drawings cannot add to the
        // count checked below.
        RecordingStatusPanel panel;
        RecordingPainter painter({});
        this->QuestOf(this->world).RenderStatusPanel(panel, painter.painter);
        EXPECT_EQ(panel.operations.size(), 1u);
        // The expectation above does not stop the test, so the empty list is handled here and
        // element 0 is read only when it exists. With no operation the name is empty and the
        // returned parameters are the defaults.
        lastOperation = panel.operations.empty() ? std::string() : panel.operations[0];
        return panel.params;
    }

    // Written by each call of Status, so it has to be read before the next one. It tells which of
    // the panel's layouts the returned parameters were meant for.
    std::string lastOperation;

    // The two sides' bars as the first team's player sees them; the second team's player sees them
    // swapped, its own side first.
    struct TeamBars
    {
        float first;
        float second;
        float maximum;
        // The pending parts default to zero, so a quest without such a part can give just three
        // numbers and still have the absence of a bonus checked.
        float firstPending = 0.0f;
        float secondPending = 0.0f;
    };

    // With {3, 5, 8}, the viewer at seat 2 must get 3 then 5, and the viewer at seat 7 must get 5
    // then 3, both out of 8. Pending parts swap together with their side's value. The last seated
    // viewer stays active after the call.
    void ExpectTeamBarsFromEitherSide(const TeamBars& fromFirstTeam)
    {
        const TeamBars& bars = fromFirstTeam;
        for (const auto& [seat, team] : {std::pair{2, 0}, std::pair{7, 1}})
        {
            SeatActivePlayer(seat, team);
            const QuestStatusRenderParams status = Status();
            EXPECT_EQ(lastOperation, "two bars");
            EXPECT_EQ(status.icon.objectiveType, QuestObjectiveType::Neutral);
            EXPECT_EQ(status.icon.icon, &this->QuestOf(this->world).Def().objectiveSummaryIcon);
            EXPECT_EQ(status.primaryBar.kind, QuestStatusRenderParams::Bar::kValue);
            // The bars carry teams 0 and 1 for both viewers: the number follows the bar's
            // position, the viewer's side being first, and not the real team whose value it shows.
            EXPECT_EQ(std::tuple(status.primaryBar.team, status.secondaryBar.team), std::tuple(0, 1));
            const auto drawn = [](const QuestStatusRenderParams::Bar& bar) {
                return std::tuple(bar.values.current, bar.values.primaryBonus, bar.values.maximum);
            };
            const bool isFirst = team == 0;
            EXPECT_EQ(drawn(status.primaryBar),
                      std::tuple(isFirst ? bars.first : bars.second, isFirst ? bars.firstPending : bars.secondPending,
                                 bars.maximum))
                << "seen from team " << team;
            EXPECT_EQ(drawn(status.secondaryBar),
                      std::tuple(isFirst ? bars.second : bars.first, isFirst ? bars.secondPending : bars.firstPending,
                                 bars.maximum))
                << "seen from team " << team;
        }
    }

    // Gives the seat's hero the items and returns one of them.
    Entity* GiveItem(int32_t seat, const char* itemName, int32_t count = 1)
    {
        // The giving happens in its own block, so the scope is closed again before the inventory
        // is searched.
        Entity* player = this->world.Players().GetPlayer(seat);
        {
            World::RandModifiableScope simulating(this->world);
            EXPECT_TRUE(UnitPickUp::GiveItemToPlayerHero(player, this->Named(itemName).GetProxyItem(), 0, count));
        }
        EntityList items;
        player->IPlayer()->items.GetAllItems(items);
        // Returns the first held item with that name. If the hero already held one, this may be
        // the earlier item and not the one just given.
        for (EntityList::ConstIterator item = items.Begin(); item != items.End(); ++item)
            if (std::string((*item)->Def()->entityDefId.GetName()) == itemName)
                return *item;
        // This records a failure without stopping the test, so the caller goes on with a null
        // item.
        ADD_FAILURE() << "no " << itemName << " held at seat " << seat;
        return nullptr;
    }

    std::vector<std::string> MarkTexts()
    {
        // A new recorder per call keeps the marks of one viewer apart from those of the next,
        // which lets a test reseat the player and simply ask again.
        RecordingMarkers markers;
        this->QuestOf(this->world).RenderMinimap(markers);
        std::vector<std::string> texts;
        for (const Mark& mark : markers.marks)
            texts.push_back(DrawnMarkText(mark));
        return texts;
    }

    // A unit of the definition for the team on the first world, marked for the quest's overlay.
    Entity* MarkedUnit(const char* defName, int32_t teamIndex, const Vector3& position)
    {
        CreateUnitParams params(this->Named(defName).GetProxyUnit(), position, Matrix33());
        params.teamIndex = teamIndex;
        // The quest overlay is drawn only over units that carry the quest's mark. Heroes are
        // created without going through here, and one of them serves as the unmarked unit that is
        // refused.
        params.questFlag = true;
        World::RandModifiableScope simulating(this->world);
        return this->world.Entities().CreateUnit(params);
    }
};

// Joins the common quest record with the record of one type. The type name and the key have to
// belong together, as "KillDragon" does with "killDragonQuestDef", and the values set in def are
// what the drawing later reads.
template <typename Def>
std::string DrawnTypeText(const char* name, const char* type, const char* key, Def def)
{
    return QuestEntityText(name, type, 0, -1, 0.0f) + NestedRecordText(key, def);
}

// One area is shared by the hero overlay tests, so an expected position can be worked out from the
// same rectangle that was passed to the drawing.
const Rect kDrawnHeroArea(100, 200, 164, 232);

// ---- King of the hill ------------------------------------------------------------------------

KingOfTheHillQuestDef DrawnHillDef(const char* icon)
{
    KingOfTheHillQuestDef def;
    def.isOnHillIcon.SetName(icon);
    // This is the maximum both score bars are expected to show.
    def.pointThreshold = 10.0f;
    return def;
}

class KingOfTheHillDrawingTest : public QuestDrawing<KingOfTheHillQuest>
{
protected:
    // The icon name is a parameter so that a derived fixture can use the same quest with a brush
    // that the painter does not have.
    explicit KingOfTheHillDrawingTest(const char* icon = "Icon_OnHill")
        : QuestDrawing("Quest_Hill",
                       DrawnTypeText("Quest_Hill", "KingOfTheHillDragon", "kingOfTheHillQuestDef", DrawnHillDef(icon)))
    {
    }
};

class KingOfTheHillMissingIconTest : public KingOfTheHillDrawingTest
{
protected:
    KingOfTheHillMissingIconTest()
        : KingOfTheHillDrawingTest("Icon_NotShipped")
    {
    }
};

// ---- Kill dragon ------------------------------------------------------------------------------

class KillDragonDrawingTest : public QuestDrawing<KillDragonQuest>
{
protected:
    // The type's definition is left at its defaults, so the dragon's bar is expected as plain unit
    // health and not as a share.
    KillDragonDrawingTest()
        : QuestDrawing("Quest_Dragon",
                       DrawnTypeText("Quest_Dragon", "KillDragon", "killDragonQuestDef", KillDragonQuestDef()))
    {
    }
};

// ---- Necromancer and fae well ----------------------------------------------------------------

NecromancerQuestDef DrawnCoffinsDef()
{
    NecromancerQuestDef def;
    // The goal that both sides' energy bars are measured against.
    def.thresholdEnergy = 30.0f;
    return def;
}

class NecromancerDrawingTest : public QuestDrawing<NecromancerQuest>
{
protected:
    NecromancerDrawingTest()
        : QuestDrawing("Quest_Coffins",
                       DrawnTypeText("Quest_Coffins", "Necromancer", "necromancerQuestDef", DrawnCoffinsDef()))
    {
    }
    // Tests put units into this list by hand. A derived destructor runs before its bases, so the
    // list is emptied while the world and its units still exist.
    ~NecromancerDrawingTest() override { Quest().capturePoints.Clear(); }
};

CaptureFaeWellQuestDef DrawnWellsDef()
{
    CaptureFaeWellQuestDef def;
    // Kept small so that a test can exceed it: one captured well and two being taken already make
    // three.
    def.victoryCaptureCount = 2;
    return def;
}

class CaptureFaeWellDrawingTest : public QuestDrawing<CaptureFaeWellQuest>
{
protected:
    CaptureFaeWellDrawingTest()
        : QuestDrawing("Quest_Wells",
                       DrawnTypeText("Quest_Wells", "CaptureFaeWell", "captureFaeWellQuestDef", DrawnWellsDef()))
    {
    }
    // The wells were added by the tests themselves and are removed again before the base destroys
    // the world.
    ~CaptureFaeWellDrawingTest() override { Quest().capturePoints.Clear(); }
};

// ---- Kill lane towers -------------------------------------------------------------------------

KillLaneTowersQuestDef DrawnTowersDef()
{
    KillLaneTowersQuestDef def;
    def.friendlyLowestHealthMiniMapOverlay.SetName("Mark_Friendly");
    def.enemyLowestHealthMiniMapOverlay.SetName("Mark_Enemy");
    // Width and height differ, so swapping them on the way to the minimap would be noticed.
    def.miniMapOverlaySize = Point{24, 16};
    return def;
}

// Two flip-books of ten frames at 20 a second over the recording painter's textures.
class KillLaneTowersDrawingTest : public QuestDrawing<KillAdjacentLaneTowersQuest>
{
protected:
    KillLaneTowersDrawingTest()
        : QuestDrawing("Quest_Towers",
                       DrawnTypeText("Quest_Towers", "KillLaneTowers", "killLaneTowersQuestDef", DrawnTowersDef()))
    {
        // The order matters here. The sheet, the two animations and the manifest naming them are
        // written first, then the global pointer is moved to this fixture's system, and only then
        // does Setup run with all of its files in place.
        animationData.Write("Texture/sheet.tga", "not read by the fake textures");
        WriteBrushAnimation(animationData, "Mark_Friendly", BrushAnimationText().Text());
        WriteBrushAnimation(animationData, "Mark_Enemy", BrushAnimationText().Text());
        WriteBrushAnimationManifest(animationData, {"Mark_Friendly", "Mark_Enemy"});
        // The earlier system is remembered so the destructor can put it back for whatever runs
        // next in the same process.
        previousAnimations = g_brushAnimationSystem;
        g_brushAnimationSystem = &animations;
        animations.Setup();
    }
    // Takes the towers out of each side's three lanes, then shuts down the animation system and
    // restores the global pointer. This body runs before the members are destroyed, so the global
    // does not outlive the system it points to.
    ~KillLaneTowersDrawingTest() override
    {
        for (int32_t team = 0; team < 2; ++team)
            for (int32_t lane = 0; lane < 3; ++lane)
                Quest().teamStates[team].laneStates[lane].lossConditionTower = nullptr;
        animations.Teardown();
        g_brushAnimationSystem = previousAnimations;
    }

    const Brush* Frame(const char* animation, int32_t frame)
    {
        // Returns the address of the frame held by the animation system. The quest is expected to
        // pass on that same brush, so tests compare addresses.
        return &animations.FindBrushAnimation(animation, "test")->GetFrame(frame);
    }

    // Members are built in the order they are declared and destroyed in reverse. The painter,
    // whose textures the animations use, and the folder with their files therefore exist before
    // the animation system and outlast it.
    RecordingPainter painter{{}};
    ScopedDataFolder animationData;
    BrushAnimationSystem animations;
    BrushAnimationSystem* previousAnimations = nullptr;
};

// ---- Raise gryphon ----------------------------------------------------------------------------

QuestHeroOverlayLayout DrawnCountOverlay(const char* underlay, const char* format)
{
    // Builds the underlay, text format and two text colours shared by the own and the other hero's
    // overlay. White is the normal colour and red the one for a full count, so the two cannot be
    // confused in a check.
    QuestHeroOverlayLayout overlay;
    overlay.underlay.SetName(underlay);
    overlay.textFormat.SetId(format);
    overlay.normalTextColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    overlay.maxCountTextColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    return overlay;
}

RaiseGryphonQuestDef DrawnGryphonDef()
{
    RaiseGryphonQuestDef def;
    def.gryphonFoodItem.SetName("Item_GryphonFood");
    def.gryphonFoodUnit.SetName("Pickup_GryphonFood");
    def.perPlayerValueIcon.SetName("Icon_Food");
    // The two overlays differ in both underlay and format, so a test can tell from either which
    // one was chosen for a hero.
    def.activeHeroMainViewOverlay = DrawnCountOverlay("Underlay_Own", "Food_OfMost");
    def.otherHeroMainViewOverlay = DrawnCountOverlay("Underlay_Other", "Food_Count");
    // Low enough that delivered and held food together can pass it, which the status test uses to
    // check the limit on the pending part.
    def.completionThresholdFood = 6;
    return def;
}

class RaiseGryphonDrawingTest : public QuestDrawing<RaiseGryphonQuest>
{
protected:
    RaiseGryphonDrawingTest()
        : QuestDrawing("Quest_Gryphon",
                       DrawnTypeText("Quest_Gryphon", "RaiseGryphon", "raiseGryphonQuestDef", DrawnGryphonDef()))
    {
        // {0} is the hero's count and {1} the most a stack holds, so 2 food reads "2 of" that
        // maximum on the player's own hero and plain "2" on others. The table has to be loaded
        // before anything is drawn.
        strings.LoadTable({{"Food_OfMost", "{0} of {1}"}, {"Food_Count", "{0}"}});
    }

    void GiveFood(int32_t seat, int32_t count) { GiveItem(seat, "Item_GryphonFood", count); }

    ScopedStringSystem strings;
};
// ---- Veric's plague and haunted minions ---------------------------------------------------------

VericPlagueQuestDef DrawnPlagueDef()
{
    VericPlagueQuestDef def;
    def.victoryThresholdPelts = 8;
    // The food item stands in as the pelt, so items given with GiveItem count as this quest's
    // pelts.
    def.peltItem.SetName("Item_GryphonFood");
    return def;
}

class VericPlagueDrawingTest : public QuestDrawing<VericPlagueQuest>
{
protected:
    VericPlagueDrawingTest()
        : QuestDrawing("Quest_Plague",
                       DrawnTypeText("Quest_Plague", "VericPlague", "vericPlagueQuestDef", DrawnPlagueDef()))
    {
    }
};

HauntedMinionsQuestDef DrawnGhostsDef()
{
    HauntedMinionsQuestDef def;
    // The goal that both sides' kill counts are measured against.
    def.victoryKillCount = 10;
    return def;
}

class HauntedMinionsDrawingTest : public QuestDrawing<HauntedMinionsQuest>
{
protected:
    HauntedMinionsDrawingTest()
        : QuestDrawing("Quest_Ghosts",
                       DrawnTypeText("Quest_Ghosts", "HauntedMinions", "hauntedMinionsQuestDef", DrawnGhostsDef()))
    {
    }
};

// ---- Troll bridge -----------------------------------------------------------------------------

TrollBridgeTreasureQuestDef DrawnBridgeDef()
{
    TrollBridgeTreasureQuestDef def;
    // This flag is what makes the status bar ask for health as a share; the dragon quest, with its
    // default definition, gets plain unit health.
    def.showObjectiveSummaryHealthAsPercentage = true;
    return def;
}

class TrollBridgeDrawingTest : public QuestDrawing<TrollBridgeTreasureQuest>
{
protected:
    TrollBridgeDrawingTest()
        : QuestDrawing("Quest_Bridge", DrawnTypeText("Quest_Bridge", "TrollBridgeTreasure",
                                                     "trollBridgeTreasureQuestDef", DrawnBridgeDef()))
    {
    }
    // The tests point the quest at units and an item of their own making. The pointers are dropped
    // here, before the base takes the world down.
    ~TrollBridgeDrawingTest() override
    {
        Quest().troll = nullptr;
        Quest().treasureUnit = nullptr;
        Quest().treasureItem = nullptr;
        Quest().dropOffUnit = nullptr;
    }
};

// ---- Escorts ----------------------------------------------------------------------------------

class VIPEscortDrawingTest : public QuestDrawing<VIPEscortQuest>
{
protected:
    VIPEscortDrawingTest()
        : QuestDrawing("Quest_Envoy",
                       DrawnTypeText("Quest_Envoy", "VIPEscort", "vipEscortQuestDef", VIPEscortQuestDef()))
    {
    }
    // Clears the checkpoints, the capturable unit and the VIP item of both sides, the parts a test
    // fills by hand, while the world they live in still exists.
    ~VIPEscortDrawingTest() override
    {
        for (int32_t team = 0; team < 2; ++team)
        {
            Quest().teamState[team].checkpointBuffAgents.Clear();
            Quest().teamState[team].checkpointUnit = nullptr;
            Quest().teamState[team].vipPickupItem = nullptr;
        }
    }
};

HeavenEscortQuestDef DrawnSeraphDef()
{
    HeavenEscortQuestDef def;
    // With this goal, two completed escorts leave room for one more pip, however many beacons are
    // being carried.
    def.completedEscortsNeeded = 3;
    return def;
}

class HeavenEscortDrawingTest : public QuestDrawing<HeavenEscortQuest>
{
protected:
    HeavenEscortDrawingTest()
        : QuestDrawing("Quest_Seraph",
                       DrawnTypeText("Quest_Seraph", "HeavenEscort", "heavenEscortQuestDef", DrawnSeraphDef()))
    {
    }
    // The escorts hold pointers to units and items of the world, so both sides' lists are emptied
    // before the base destroys it.
    ~HeavenEscortDrawingTest() override
    {
        for (int32_t team = 0; team < 2; ++team)
            Quest().teamState[team].escortState.Clear();
    }

    // Adds a running escort to a side. A null agent means the escort has no mark on the minimap,
    // and a null beacon means nobody carries it, so it does not count as in progress. The
    // destination is the position the mark is expected at.
    HeavenEscortState& AddEscort(int32_t team, Entity* agent, Entity* beaconItem, const Vector3& destination)
    {
        HeavenEscortState& escort = Quest().teamState[team].escortState.PushBack();
        escort.destinationBuffAgent = agent;
        escort.escortBeaconItem = beaconItem;
        escort.destinationPosition = destination;
        return escort;
    }
};
} // namespace

// The forwarders reach the behaviour only from a world with a client, only with a unit to draw
// over, and the unit overlay only for a unit the quest marked; a host's world draws nothing.
TEST_F(KillDragonDrawingTest, TheForwardersDrawOnlyOnAClientWorldOverAGivenMarkedUnit)
{
    RecordingPainter painter({});
    RecordingPaintContext context(painter.painter);
    RecordingQuestBehavior recording;
    // One recorder serves both quests, so its counters show whether either quest reached its
    // behaviour. It lives on this test's stack and has to be detached from both quests at the end;
    // the checks in between are all EXPECTs, so a failed one does not skip that step.
    for (World* each : {&world, &other})
    {
        recording.Attach(QuestOf(*each).ThisEntity());
        QuestOf(*each).SetBehavior(&recording);
    }
    Entity* marked = MarkedUnit("CapturePoint_Necromancer", -1, Vector3(4.0f, 0.0f, 4.0f));
    Entity* hero = Hero(world, 2);
    {
        // Three refused calls lead to a single assertion. A missing unit is ignored silently in
        // both methods, while the hero, a real unit without the quest's mark, is reported.
        OutputCapture capture;
        QuestOf(world).RenderMainViewOverlay(context, nullptr, kDrawnHeroArea, 1.0f, 1.0f);
        QuestOf(world).RenderUnitQuestOverlay(context, nullptr, 1.0f);
        QuestOf(world).RenderUnitQuestOverlay(context, hero, 1.0f);
        EXPECT_EQ(capture.Asserts(), Strings{"unit->IUnit()->quest.HasQuestOverlay()"});
    }
    EXPECT_EQ(recording.mainViewOverlayCount + recording.unitOverlayCount, 0);
    QuestOf(world).RenderMainViewOverlay(context, hero, kDrawnHeroArea, 1.0f, 1.0f);
    QuestOf(world).RenderUnitQuestOverlay(context, marked, 1.0f);
    EXPECT_EQ(recording.mainViewOverlayCount, 1);
    EXPECT_EQ(recording.unitOverlayCount, 1);
    EXPECT_EQ(recording.lastOverlayUnit, marked);

    // The counters are reset so that the calls on the world without a client are judged by
    // themselves.
    recording.mainViewOverlayCount = 0;
    recording.unitOverlayCount = 0;
    RecordingMarkers markers;
    {
        OutputCapture capture;
        QuestOf(other).RenderMainViewOverlay(context, Hero(other, 2), kDrawnHeroArea, 1.0f, 1.0f);
        QuestOf(other).RenderUnitQuestOverlay(context, Hero(other, 2), 1.0f);
        QuestOf(other).RenderMinimap(markers);
        // The parentheses build a list of three equal strings: each of the three calls asserts
        // once, and the counters below confirm that none went on to the behaviour.
        EXPECT_EQ(capture.Asserts(), Strings(3, "thisEntity->WorldClient() != NULL"));
    }
    EXPECT_EQ(recording.mainViewOverlayCount + recording.unitOverlayCount, 0);
    EXPECT_TRUE(markers.marks.empty());
    // The quests outlive the local recorder, so neither may keep pointing at it once the test
    // returns.
    for (World* each : {&world, &other})
        QuestOf(*each).SetBehavior(nullptr);
}

// The hill's mark: neutral while nobody holds it, else the holder's side from the active player's
// view, active only while the holder is contested.
TEST_F(KingOfTheHillDrawingTest, TheHillMarkFollowsItsHolderAndContest)
{
    // An activeTeam of -1 means a viewer who belongs to no side and has no hero.
    struct Case
    {
        int32_t controllingTeam;
        bool isUncontested;
        int32_t activeTeam;
        const char* mark;
    };
    // With no holder the mark is passive even though the hill is not flagged as uncontested. For a
    // held hill, team 0's is friendly to team 0 and enemy to team 1, and a viewer without a side
    // sees the holder as an enemy.
    const Case cases[] = {
        {-1, false, 0, "Neutral primary passive"}, {0, true, 0, "Friendly primary passive"},
        {0, false, 0, "Friendly primary active"},  {0, false, 1, "Enemy primary active"},
        {1, true, 0, "Enemy primary passive"},     {1, true, -1, "Enemy primary passive"},
    };
    Quest().hillPosition = Vector3(8.0f, 0.0f, 9.0f);
    for (const Case& each : cases)
    {
        Quest().controllingTeamIndex = each.controllingTeam;
        Quest().isHillUncontested = each.isUncontested;
        // Maps the team to one of the seats that has a hero: team 0 to seat 2, team 1 to seat 7,
        // and no team to seat -1.
        SeatActivePlayer(each.activeTeam == -1 ? -1 : (each.activeTeam == 0 ? 2 : 7), each.activeTeam);
        EXPECT_EQ(MarkTexts(), Strings{each.mark}) << each.controllingTeam << " " << each.activeTeam;
    }
}

// The on-hill icon goes over a hero whose player stands on the hill, white, in the icon layout of
// the hero's area; nobody else gets it.
TEST_F(KingOfTheHillDrawingTest, OnlyAHeroOnTheHillWearsTheIcon)
{
    RecordingPainter painter({"Icon_OnHill"});
    RecordingPaintContext context(painter.painter);
    // The hero on the hill is not the active player's own, since seat 2 is active. The icon
    // therefore depends on the drawn hero's state and not on who is watching.
    Quest().playerStates[7].isOnHill = true;
    for (const auto& [seat, drawn] : {std::pair{2, 0u}, std::pair{7, 1u}})
    {
        painter.Start();
        QuestOf(world).RenderMainViewOverlay(context, Hero(world, seat), kDrawnHeroArea, 2.0f, 1.0f);
        painter.Finish();
        const auto icons = painter.BrushesOf("Icon_OnHill");
        // Stops the test on a wrong count, which keeps the access to the first icon below valid.
        ASSERT_EQ(icons.size(), drawn) << seat;
        if (drawn == 0)
            continue;
        // The expected place is calculated from the definition's layout with the same area and
        // scale of 2 as the drawing. Only the layout is read here, so the icon name passed in has
        // no effect.
        EXPECT_EQ(icons[0].rect, DrawnHillDef("").heroOverlayIconLayout.CalculateArea(kDrawnHeroArea, 2.0f));
        EXPECT_TRUE(IsSameDrawnColor(icons[0].color, Color(1.0f, 1.0f, 1.0f, 1.0f)));
    }
}

// A brush the definition names but the data lacks is reported the first time it is looked for,
// then skipped quietly frame after frame: nothing is drawn through it.
TEST_F(KingOfTheHillMissingIconTest, AMissingBrushIsReportedOnceOverManyFrames)
{
    // The painter knows a different icon from the one this fixture's definition names, so the
    // lookup is bound to miss.
    RecordingPainter painter({"Icon_OnHill"});
    RecordingPaintContext context(painter.painter);
    // Puts the drawn hero on the hill, so that each frame really does try to draw the icon.
    // Without this nothing would be drawn for another reason, and the test would prove little.
    Quest().playerStates[2].isOnHill = true;
    OutputCapture capture;
    for (int32_t frame = 0; frame < 30; ++frame)
    {
        painter.Start();
        QuestOf(world).RenderMainViewOverlay(context, Hero(world, 2), kDrawnHeroArea, 1.0f, 1.0f);
        painter.Finish();
        EXPECT_TRUE(painter.drawnBrushes.empty()) << frame;
    }
    // Thirty frames produce one error and no assertion. A lookup that was repeated and reported in
    // each frame would give thirty.
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(capture.Asserts().empty());
}

// The dragon's place is marked while the dragon lives.
TEST_F(KillDragonDrawingTest, TheDragonsPlaceIsMarkedWhileItLives)
{
    // The position alone is not enough for a mark: without a dragon unit the list stays empty.
    Quest().dragonSpawnPosition = Vector3(5.0f, 0.0f, 7.0f);
    EXPECT_TRUE(MarkTexts().empty());
    // A hero takes the dragon's part. The mark is expected at the spawn position set above, which
    // the check of z against 7 tells apart from a mark placed by the unit.
    Quest().dragonUnit = Hero(world, 7);
    RecordingMarkers markers;
    QuestOf(world).RenderMinimap(markers);
    ASSERT_EQ(markers.marks.size(), 1u);
    EXPECT_EQ(DrawnMarkText(markers.marks[0]), "Neutral primary active");
    EXPECT_EQ(markers.marks[0].position.z, 7.0f);
    // The borrowed hero is taken out of the quest again before the fixture is torn down.
    Quest().dragonUnit = nullptr;
}

// Each coffin is marked by its side from the active player's view, active while being captured;
// the capture bar goes over the coffins the quest marked.
TEST_F(NecromancerDrawingTest, EachCoffinShowsItsSideAndCapture)
{
    Entity* neutral = MarkedUnit("CapturePoint_Necromancer", -1, Vector3(2.0f, 0.0f, 2.0f));
    Entity* ours = MarkedUnit("CapturePoint_Necromancer", 0, Vector3(4.0f, 0.0f, 4.0f));
    Entity* theirs = MarkedUnit("CapturePoint_Necromancer", 1, Vector3(6.0f, 0.0f, 6.0f));
    for (Entity* point : {neutral, ours, theirs})
        Quest().capturePoints.PushBack(point);
    {
        World::RandModifiableScope simulating(world);
        // The hero of seat 2 captures the other side's coffin. That changes its mark from passive
        // to active but not its side, which remains the holder's until the capture is complete.
        theirs->IUnit()->captureTarget.SetCaptureSource(Hero(world, 2));
    }
    EXPECT_EQ(MarkTexts(), (Strings{"Neutral primary passive", "Friendly primary passive", "Enemy primary active"}));
    // For a viewer without a side, team 0's coffin also counts as an enemy's. The neutral one
    // stays neutral, and the capture still shows as active.
    SeatActivePlayer(-1, -1);
    EXPECT_EQ(MarkTexts(), (Strings{"Neutral primary passive", "Enemy primary passive", "Enemy primary active"}));

    RecordingPainter painter({});
    RecordingPaintContext context(painter.painter);
    QuestOf(world).RenderUnitQuestOverlay(context, ours, 1.0f);
    // Exactly one overlay is recorded and it is for the unit passed in, although the quest knows
    // three coffins.
    EXPECT_EQ(context.captureOverlays, std::vector<const Entity*>{ours});
    World::RandModifiableScope simulating(world);
    // Ends the capture by hand, so no coffin still refers to the hero when the fixture cleans up.
    theirs->IUnit()->captureTarget.SetCaptureSource(nullptr);
}

// Only the wells still of no side are marked; one being captured shows active.
TEST_F(CaptureFaeWellDrawingTest, OnlyNeutralWellsAreMarked)
{
    Entity* free = MarkedUnit("CapturePoint_Necromancer", -1, Vector3(2.0f, 0.0f, 2.0f));
    Entity* taken = MarkedUnit("CapturePoint_Necromancer", 1, Vector3(4.0f, 0.0f, 4.0f));
    Entity* contested = MarkedUnit("CapturePoint_Necromancer", -1, Vector3(6.0f, 0.0f, 6.0f));
    for (Entity* point : {free, taken, contested})
        Quest().capturePoints.PushBack(point);
    // Lasts to the end of the test, because the capture source is changed once more after the
    // drawing.
    World::RandModifiableScope simulating(world);
    contested->IUnit()->captureTarget.SetCaptureSource(Hero(world, 7));
    // Three wells give two marks: the taken one is skipped, and the others keep the order in which
    // they were added.
    EXPECT_EQ(MarkTexts(), (Strings{"Neutral primary passive", "Neutral primary active"}));
    contested->IUnit()->captureTarget.SetCaptureSource(nullptr);
}

// The weakest marked tower's mark is a frame of its side's flip-book chosen by the program clock:
// it moves on while the world's tick stands still.
TEST_F(KillLaneTowersDrawingTest, TheWeakestTowerMarkAnimatesOnTheProgramClock)
{
    // Puts the program clock under the test's control; time advances only through the calls in the
    // loop.
    ScopedTestClock clock;
    Entity* ours = MarkedUnit("CapturePoint_Necromancer", 0, Vector3(3.0f, 0.0f, 5.0f));
    Entity* theirs = MarkedUnit("CapturePoint_Necromancer", 1, Vector3(12.0f, 0.0f, 11.0f));
    // A mark needs both entries: the tower has to be in one of its side's lanes and also be that
    // side's lowest. The two sides use different lanes, so the search must go beyond the first
    // one.
    Quest().teamStates[0].laneStates[1].lossConditionTower = ours;
    Quest().teamStates[0].lowestLossConditionTower = ours;
    Quest().teamStates[1].laneStates[2].lossConditionTower = theirs;
    Quest().teamStates[1].lowestLossConditionTower = theirs;
    const int32_t tick = world.GetTick();
    // The steps add up to 0, 60 and 500 ms. At 20 frames a second a frame lasts 50 ms, so 60 ms is
    // in frame 1, and 500 ms is ten frames on, which wraps around to frame 0 of the ten.
    for (const auto& [milliseconds, frame] : {std::pair{0u, 0}, std::pair{60u, 1}, std::pair{440u, 0}})
    {
        clock.Advance(milliseconds);
        RecordingMarkers markers;
        QuestOf(world).RenderMinimap(markers);
        // Both sides' marks must be there before they are read by index; the first team's comes
        // first.
        ASSERT_EQ(markers.overlays.size(), 2u);
        EXPECT_EQ(markers.overlays[0].brush, Frame("Mark_Friendly", frame)) << milliseconds;
        EXPECT_EQ(markers.overlays[1].brush, Frame("Mark_Enemy", frame)) << milliseconds;
        EXPECT_EQ(markers.overlays[0].position.x, 3.0f);
        EXPECT_EQ(markers.overlays[1].size.x, 24);
        EXPECT_EQ(markers.overlays[1].size.y, 16);
    }
    // The world has not moved a tick while the frames changed, so the animation cannot depend on
    // world time and goes on while the simulation is halted.
    EXPECT_EQ(world.GetTick(), tick);
    // A tower that is not its side's weakest gets no mark.
    Quest().teamStates[1].lowestLossConditionTower = nullptr;
    RecordingMarkers markers;
    QuestOf(world).RenderMinimap(markers);
    EXPECT_EQ(markers.overlays.size(), 1u);
}

// The food count over heroes: nothing below 1; the active player's own hero reads its count of
// the most a stack holds, others their count alone; the text takes the maximum's colour there.
TEST_F(RaiseGryphonDrawingTest, TheFoodCountOverHeroes)
{
    // The maximum is read from the loaded item, so the expected texts follow the data and not a
    // number repeated here.
    const int32_t most = Named("Item_GryphonFood").GetProxyItem()->IItem()->Def()->dropOff.maxDropOffCount;
    // The cases with 2 food are meant to be below the maximum. With a maximum of 2 they would also
    // be full stacks and expect the wrong colour.
    ASSERT_GT(most, 2);
    struct Case
    {
        int32_t seat;
        int32_t food;
        const char* underlay;
        std::string text;
        bool isAtMost;
    };
    // The order of the rows matters, because food is only ever added. For each seat the amounts
    // rise, 0, 2 and the maximum at seat 2, then 2 and the maximum at seat 7.
    const std::vector<Case> cases = {
        {2, 0, nullptr, "", false},
        {2, 2, "Underlay_Own", "2 of " + std::to_string(most), false},
        {7, 2, "Underlay_Other", "2", false},
        {2, most, "Underlay_Own", std::to_string(most) + " of " + std::to_string(most), true},
        {7, most, "Underlay_Other", std::to_string(most), true},
    };
    RecordingPainter painter({"Underlay_Own", "Underlay_Other", "Icon_Food"});
    RecordingPaintContext context(painter.painter);
    for (const Case& each : cases)
    {
        // Hands over only what is missing. If the hero holds 2 from an earlier row and the row
        // asks for the maximum, the difference is given.
        const int32_t held = Quest().PerPlayerValue(each.seat);
        if (each.food > held)
            GiveFood(each.seat, each.food - held);
        // Confirms the count the quest itself sees before drawing, so a failed handover is not
        // mistaken for a drawing error.
        ASSERT_EQ(Quest().PerPlayerValue(each.seat), each.food);
        painter.Start();
        QuestOf(world).RenderMainViewOverlay(context, Hero(world, each.seat), kDrawnHeroArea, 1.0f, 1.0f);
        painter.Finish();
        // A row without an underlay expects nothing at all to be drawn: no brush, no icon and no
        // text.
        if (each.underlay == nullptr)
        {
            EXPECT_TRUE(painter.drawnBrushes.empty());
            EXPECT_TRUE(painter.texts.empty());
            continue;
        }
        const auto underlays = painter.BrushesOf(each.underlay);
        ASSERT_EQ(underlays.size(), 1u) << each.seat << " " << each.food;
        ASSERT_EQ(painter.BrushesOf("Icon_Food").size(), 1u);
        EXPECT_TRUE(IsSameDrawnColor(painter.BrushesOf("Icon_Food")[0].color, Color(1.0f, 1.0f, 1.0f, 1.0f)));
        EXPECT_EQ(painter.TextStrings(), Strings{each.text});
        ASSERT_EQ(painter.texts.size(), 1u);
        // Only the text changes colour at the maximum, while the food icon above stays white in
        // each case.
        EXPECT_TRUE(IsSameDrawnColor(painter.texts[0].params.color,
                                     each.isAtMost ? Color(1.0f, 0.0f, 0.0f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 1.0f)))
            << each.seat << " " << each.food;
    }
}

// Two sides' values of the goal: the active player's side first (as the first team's colour), the
// other second, whichever side the active player is on.
TEST_F(KingOfTheHillDrawingTest, TheStatusShowsBothSidesScoresOfTheThresholdActiveSideFirst)
{
    // The two scores differ, so showing the sides in the wrong order cannot go unnoticed.
    Quest().teamStates[0].score = 3.0f;
    Quest().teamStates[1].score = 5.0f;
    for (const auto& [seat, team, first, second] : {std::tuple{2, 0, 3.0f, 5.0f}, std::tuple{7, 1, 5.0f, 3.0f}})
    {
        SeatActivePlayer(seat, team);
        const QuestStatusRenderParams status = Status();
        EXPECT_EQ(lastOperation, "two bars");
        EXPECT_EQ(status.icon.objectiveType, QuestObjectiveType::Neutral);
        EXPECT_EQ(status.icon.icon, &QuestOf(world).Def().objectiveSummaryIcon);
        EXPECT_EQ(status.primaryBar.kind, QuestStatusRenderParams::Bar::kValue);
        // The viewer's side is always given team 0 here, even for the viewer at seat 7 who is on
        // team 1, so the number selects the bar's colour and not the owner of the score.
        EXPECT_EQ(status.primaryBar.team, 0);
        EXPECT_EQ(status.secondaryBar.team, 1);
        EXPECT_EQ(status.primaryBar.values.current, first) << team;
        EXPECT_EQ(status.secondaryBar.values.current, second) << team;
        EXPECT_EQ(status.primaryBar.values.maximum, 10.0f);
        // The maximum used for the text is a separate value from the one that scales the bar, and
        // both have to be the definition's threshold of 10.
        EXPECT_EQ(status.secondaryBar.values.maximumShownInText, 10.0f);
        EXPECT_EQ(status.primaryBar.values.primaryBonus, 0.0f) << "no pending part";
    }
}

// The dragon's own health bar, as a share when the definition asks; none once it is dead.
TEST_F(KillDragonDrawingTest, TheStatusFollowsTheDragonsHealth)
{
    Quest().dragonUnit = Hero(world, 7);
    QuestStatusRenderParams status = Status();
    EXPECT_EQ(lastOperation, "one bar");
    EXPECT_EQ(status.icon.objectiveType, QuestObjectiveType::Neutral);
    EXPECT_EQ(status.primaryBar.kind, QuestStatusRenderParams::Bar::kUnitHealth);
    EXPECT_EQ(status.primaryBar.unit, Hero(world, 7));
    // Without a dragon the panel still draws its one operation, which Status checks, but the bar
    // has no unit to read health from. This also takes the borrowed hero out of the quest.
    Quest().dragonUnit = nullptr;
    status = Status();
    EXPECT_EQ(status.primaryBar.unit, nullptr);
}

// A side's wells in pips: its captures, then the wells it is taking, never past the target.
TEST_F(CaptureFaeWellDrawingTest, TheStatusCountsCapturesAndWellsBeingTakenUpToTheTarget)
{
    // Kept next to the quest's own list so that the steps below can address a well by its number.
    std::vector<Entity*> wells;
    for (int32_t i = 0; i < 3; ++i)
    {
        wells.push_back(MarkedUnit("CapturePoint_Necromancer", -1, Vector3(2.0f + 2.0f * i, 0.0f, 2.0f)));
        Quest().capturePoints.PushBack(wells.back());
    }
    Quest().captureCountPerTeam[0] = 1;
    Quest().captureCountPerTeam[1] = 0;
    {
        // A capture started keeps its side on the well after the capturer stepped off.
        World::RandModifiableScope simulating(world);
        // Wells 0 and 1 are begun by seat 2 of team 0 and well 2 by seat 7 of team 1. Setting the
        // source and then clearing it leaves a started capture with nobody on the well.
        for (const auto& [well, seat] : {std::pair{0, 2}, std::pair{1, 2}, std::pair{2, 7}})
        {
            wells[well]->IUnit()->captureTarget.SetCaptureSource(Hero(world, seat));
            wells[well]->IUnit()->captureTarget.SetCaptureSource(nullptr);
        }
    }
    const QuestStatusRenderParams status = Status();
    EXPECT_EQ(lastOperation, "pips");
    // The pip index is the objective type as a number, from the viewer's side: own captures are
    // friendly and come first, the other side's are enemy.
    EXPECT_EQ(status.primaryPipCount.index, static_cast<int32_t>(QuestObjectiveType::Friendly));
    EXPECT_EQ(status.secondaryPipCount.index, static_cast<int32_t>(QuestObjectiveType::Enemy));
    EXPECT_EQ(status.primaryPipCount.renderData,
              &QuestOf(world).Def().captureFaeWellQuestDef.questSummaryData.Get().renderData);
    const PipCountValues ours = status.primaryPipCount.values;
    const PipCountValues theirs = status.secondaryPipCount.values;
    // Team 0 has 1 captured and 2 being taken, which is 3 for a target of 2, so only 2 - 1 = 1 is
    // shown in progress. Team 1 has none captured and its single well fits.
    EXPECT_EQ(std::tuple(ours.completed, ours.inProgress, ours.total), std::tuple(1, 1, 2)) << "two taken, one fits";
    EXPECT_EQ(std::tuple(theirs.completed, theirs.inProgress, theirs.total), std::tuple(0, 1, 2));
}

// The quests scored as two sides' values of a goal show the viewer's side first, each with what it
// holds and has yet to bring in, as pending, where the quest has such a part.
TEST_F(VericPlagueDrawingTest, TheStatusShowsBothSidesPeltsOfTheThreshold)
{
    // The items only have to be held. They appear as the bars' current values of 3 and 5 out of 8,
    // and the pending parts are expected to stay at zero.
    GiveItem(2, "Item_GryphonFood", 3);
    GiveItem(7, "Item_GryphonFood", 5);
    ExpectTeamBarsFromEitherSide({3.0f, 5.0f, 8.0f});
}

TEST_F(NecromancerDrawingTest, TheStatusShowsBothSidesEnergyOfTheThreshold)
{
    Quest().energyPerTeam[0] = 12.0f;
    Quest().energyPerTeam[1] = 20.0f;
    // The maximum of 30 is the definition's thresholdEnergy, set in this fixture's record.
    ExpectTeamBarsFromEitherSide({12.0f, 20.0f, 30.0f});
}

TEST_F(HauntedMinionsDrawingTest, TheStatusShowsBothSidesKillsOfTheGoal)
{
    // The counts are whole numbers that the bars carry as floats; values this small convert
    // exactly, so comparing for equality is sound.
    Quest().teamStates[0].killCount = 4;
    Quest().teamStates[1].killCount = 7;
    ExpectTeamBarsFromEitherSide({4.0f, 7.0f, 10.0f});
}

// Food held counts as pending, but never past what the gryphon still needs.
TEST_F(RaiseGryphonDrawingTest, TheStatusShowsDeliveredFoodWithHeldFoodPendingUpToTheGoal)
{
    Quest().teamState[0].totalFoodCollected = 3;
    Quest().teamState[1].totalFoodCollected = 5;
    GiveFood(2, 2);
    GiveFood(7, 3);
    // The goal is 6. Team 0 has delivered 3 and holds 2, which fits, so 2 are pending. Team 1 has
    // delivered 5 and holds 3, but only 6 - 5 = 1 is still needed, so 1 is pending.
    ExpectTeamBarsFromEitherSide({3.0f, 5.0f, 6.0f, 2.0f, 1.0f});
}

// The bridge's one bar follows the phase's objective: the troll, then the treasure on the ground,
// then its bearer, framed by the objective's side from the viewer's and shown as a share.
TEST_F(TrollBridgeDrawingTest, TheStatusFollowsThePhasesObjective)
{
    // Capture points take the parts of the troll and the treasure. The test only compares which
    // unit the bar was given, so any two distinct units will do.
    Entity* troll = MarkedUnit("CapturePoint_Necromancer", -1, Vector3(8.0f, 0.0f, 8.0f));
    Entity* treasure = MarkedUnit("CapturePoint_Necromancer", -1, Vector3(9.0f, 0.0f, 8.0f));
    Quest().troll = troll;
    Quest().treasureUnit = treasure;
    // Held by the hero of seat 2, which makes that hero the bearer the last two cases expect.
    Quest().treasureItem = GiveItem(2, "Item_GryphonFood");
    const TrollBridgeTreasureQuestDef& def = QuestOf(world).Def().trollBridgeTreasureQuestDef;
    struct Case
    {
        int32_t phase;
        int32_t activeSeat;
        Entity* unit;
        QuestObjectiveType owner;
        const BrushId* icon;
    };
    // The last two rows are the same state seen from both sides: the bar's unit is the same
    // bearer, while the side and the icon change with the viewer. Rows one and two stay neutral
    // whoever looks.
    const Case cases[] = {
        {TrollBridgeTreasureQuest::kPhaseTroll, 2, troll, QuestObjectiveType::Neutral, &def.trollSummaryIcon},
        {TrollBridgeTreasureQuest::kPhaseTreasureOnGround, 7, treasure, QuestObjectiveType::Neutral,
         &def.treasureSummaryIcon},
        {TrollBridgeTreasureQuest::kPhaseTreasureCarried, 2, Hero(world, 2), QuestObjectiveType::Friendly,
         &def.friendlyTreasureBearerSummaryIcon},
        {TrollBridgeTreasureQuest::kPhaseTreasureCarried, 7, Hero(world, 2), QuestObjectiveType::Enemy,
         &def.enemyTreasureBearerSummaryIcon},
    };
    for (const Case& each : cases)
    {
        // The troll, the treasure and the item are all set throughout, so it is the phase alone
        // that selects the bar's unit.
        Quest().questPhase = each.phase;
        SeatActivePlayer(each.activeSeat, each.activeSeat == 2 ? 0 : 1);
        const QuestStatusRenderParams status = Status();
        EXPECT_EQ(lastOperation, "one bar");
        EXPECT_EQ(status.primaryBar.unit, each.unit) << each.phase << " " << each.activeSeat;
        EXPECT_EQ(status.primaryBar.kind, QuestStatusRenderParams::Bar::kUnitHealthShare);
        EXPECT_EQ(status.icon.objectiveType, each.owner) << each.phase << " " << each.activeSeat;
        EXPECT_EQ(status.icon.icon, each.icon) << each.phase << " " << each.activeSeat;
    }
}

// The troll's point while it lives; then the drop-off, passive until somebody bears the treasure,
// then of the bearer's side from the viewer's.
TEST_F(TrollBridgeDrawingTest, TheMarksFollowThePhaseAndTheBearer)
{
    // The spawn point and the drop-off have different z values, 3 and 12, which lets the z of the
    // first mark tell which of the two places was marked.
    Quest().spawnPosition = Vector3(8.0f, 0.0f, 3.0f);
    Quest().dropOffBasis.position = Vector3(2.0f, 0.0f, 12.0f);
    Quest().troll = MarkedUnit("CapturePoint_Necromancer", -1, Vector3(8.0f, 0.0f, 3.0f));
    Entity* carried = GiveItem(7, "Item_GryphonFood");
    struct Case
    {
        int32_t phase;
        Entity* item;
        int32_t activeSeat;
        Strings marks;
        float firstMarkZ;
    };
    // Phase -1 is none of the named phases and must leave the map empty; its z is then not looked
    // at. In the two carried rows the bearer sits at seat 7, so the mark is an enemy's for seat 2
    // and friendly for seat 7.
    const std::vector<Case> cases = {
        {TrollBridgeTreasureQuest::kPhaseTroll, nullptr, 2, {"Neutral primary active"}, 3.0f},
        {TrollBridgeTreasureQuest::kPhaseTreasureOnGround, nullptr, 2, {"Neutral secondary passive"}, 12.0f},
        {TrollBridgeTreasureQuest::kPhaseTreasureCarried, carried, 2, {"Enemy secondary active"}, 12.0f},
        {TrollBridgeTreasureQuest::kPhaseTreasureCarried, carried, 7, {"Friendly secondary active"}, 12.0f},
        {-1, nullptr, 2, {}, 0.0f},
    };
    for (const Case& each : cases)
    {
        Quest().questPhase = each.phase;
        // The item is set for each row, because the side of the drop-off mark comes from whoever
        // holds it. Null means that nobody bears the treasure.
        Quest().treasureItem = each.item;
        SeatActivePlayer(each.activeSeat, each.activeSeat == 2 ? 0 : 1);
        RecordingMarkers markers;
        QuestOf(world).RenderMinimap(markers);
        Strings texts;
        for (const Mark& mark : markers.marks)
            texts.push_back(DrawnMarkText(mark));
        EXPECT_EQ(texts, each.marks) << each.phase << " " << each.activeSeat;
        if (!markers.marks.empty())
        {
            EXPECT_EQ(markers.marks[0].position.z, each.firstMarkZ) << each.phase;
        }
    }
}

// The next two checkpoints of each side are marked in its colour from the viewer's side, the
// current one primary and active while its capturable unit is being captured.
TEST_F(VIPEscortDrawingTest, EachSidesNextTwoCheckpointsAreMarked)
{
    // Three checkpoints for the first side, one more than may be marked, so the third shows that
    // the marks stop after two.
    for (int32_t i = 0; i < 3; ++i)
        Quest().teamState[0].checkpointBuffAgents.PushBack(
            MarkedUnit("CapturePoint_Necromancer", 0, Vector3(2.0f + i, 0.0f, 2.0f)));
    Quest().teamState[1].checkpointBuffAgents.PushBack(
        MarkedUnit("CapturePoint_Necromancer", 1, Vector3(14.0f, 0.0f, 14.0f)));
    Entity* checkpoint = MarkedUnit("CapturePoint_Necromancer", -1, Vector3(2.0f, 0.0f, 2.0f));
    // The active state comes from this capturable unit and not from the checkpoint agents in the
    // list. The other side has no such unit, so its current checkpoint stays passive.
    Quest().teamState[0].checkpointUnit = checkpoint;
    {
        World::RandModifiableScope simulating(world);
        checkpoint->IUnit()->captureTarget.SetCaptureSource(Hero(world, 2));
    }
    EXPECT_EQ(MarkTexts(), (Strings{"Friendly primary active", "Friendly secondary passive", "Enemy primary passive"}));
    // The order of the marks does not depend on the viewer: team 0's come first in both cases, and
    // only the friendly and enemy labels change over.
    SeatActivePlayer(7, 1);
    EXPECT_EQ(MarkTexts(), (Strings{"Enemy primary active", "Enemy secondary passive", "Friendly primary passive"}));
    World::RandModifiableScope simulating(world);
    // Ends the capture, so the checkpoint does not refer to the hero any more when the fixture is
    // taken down.
    checkpoint->IUnit()->captureTarget.SetCaptureSource(nullptr);
}

// A side's checkpoints in pips: those passed, the next one pending while its VIP is carried.
TEST_F(VIPEscortDrawingTest, TheStatusCountsPassedCheckpointsAndTheCarriedVIP)
{
    // The list holds the checkpoints still ahead, so the passed ones are the difference: 4 - 3 = 1
    // for this side and 3 - 1 = 2 for the other.
    Quest().teamState[0].totalCheckpointCount = 4;
    for (int32_t i = 0; i < 3; ++i)
        Quest().teamState[0].checkpointBuffAgents.PushBack(
            MarkedUnit("CapturePoint_Necromancer", 0, Vector3(2.0f + i, 0.0f, 2.0f)));
    // An item in a hero's hands takes the VIP's part and puts one pip in progress. The other side
    // has no such item, so its count in progress is 0.
    Quest().teamState[0].vipPickupItem = GiveItem(2, "Item_GryphonFood");
    Quest().teamState[1].totalCheckpointCount = 3;
    Quest().teamState[1].checkpointBuffAgents.PushBack(
        MarkedUnit("CapturePoint_Necromancer", 1, Vector3(14.0f, 0.0f, 14.0f)));
    using Pips = std::tuple<int32_t, int32_t, int32_t>;
    // Each triple is completed, in progress and total. The viewer at seat 7 gets the same two
    // triples in the opposite order.
    for (const auto& [seat, first, second] :
         {std::tuple{2, Pips(1, 1, 4), Pips(2, 0, 3)}, std::tuple{7, Pips(2, 0, 3), Pips(1, 1, 4)}})
    {
        SeatActivePlayer(seat, seat == 2 ? 0 : 1);
        const QuestStatusRenderParams status = Status();
        EXPECT_EQ(lastOperation, "pips");
        EXPECT_EQ(status.primaryPipCount.renderData,
                  &QuestOf(world).Def().vipEscortQuestDef.questSummaryData.Get().renderData);
        const PipCountValues& ours = status.primaryPipCount.values;
        const PipCountValues& theirs = status.secondaryPipCount.values;
        EXPECT_EQ(Pips(ours.completed, ours.inProgress, ours.total), first) << seat;
        EXPECT_EQ(Pips(theirs.completed, theirs.inProgress, theirs.total), second) << seat;
    }
}

// A side's escorts in pips: those completed, then the beacons carried, never past the goal.
TEST_F(HeavenEscortDrawingTest, TheStatusCountsCompletedEscortsAndCarriedBeaconsUpToTheGoal)
{
    // The same held item is used for several escorts. Escorts are counted one by one, so it counts
    // once for each escort that refers to it.
    Entity* beacon = GiveItem(2, "Item_GryphonFood");
    Quest().teamState[0].completedEscortCount = 1;
    AddEscort(0, nullptr, beacon, Vector3());
    AddEscort(0, nullptr, beacon, Vector3());
    // Nobody carries this escort's beacon, so it adds no pip in progress.
    AddEscort(0, nullptr, nullptr, Vector3());
    Quest().teamState[1].completedEscortCount = 2;
    AddEscort(1, nullptr, beacon, Vector3());
    // With two completed and two beacons carried this side would reach 4, so only 3 - 2 = 1 is
    // shown in progress. The first side's 1 completed and 2 carried make exactly 3 and are shown
    // in full.
    AddEscort(1, nullptr, beacon, Vector3());
    using Pips = std::tuple<int32_t, int32_t, int32_t>;
    for (const auto& [seat, first, second] :
         {std::tuple{2, Pips(1, 2, 3), Pips(2, 1, 3)}, std::tuple{7, Pips(2, 1, 3), Pips(1, 2, 3)}})
    {
        SeatActivePlayer(seat, seat == 2 ? 0 : 1);
        const QuestStatusRenderParams status = Status();
        EXPECT_EQ(lastOperation, "pips");
        const PipCountValues& ours = status.primaryPipCount.values;
        const PipCountValues& theirs = status.secondaryPipCount.values;
        EXPECT_EQ(Pips(ours.completed, ours.inProgress, ours.total), first) << seat;
        EXPECT_EQ(Pips(theirs.completed, theirs.inProgress, theirs.total), second) << seat;
    }
}

// Each running escort's destination: the viewer's side's shows primary and active only while the
// viewer's own hero carries its beacon; the other side's are primary and passive; an escort with no
// destination agent has no mark.
TEST_F(HeavenEscortDrawingTest, EachEscortsDestinationIsMarkedFromTheViewersSide)
{
    // One agent serves several escorts. It stands at x 5, which is none of the destinations, so a
    // mark placed at the agent would be caught by the comparison of places.
    Entity* agent = MarkedUnit("CapturePoint_Necromancer", -1, Vector3(5.0f, 0.0f, 5.0f));
    Entity* carriedByFirst = GiveItem(2, "Item_GryphonFood");
    Entity* carriedBySecond = GiveItem(7, "Item_GryphonFood");
    AddEscort(0, agent, carriedByFirst, Vector3(1.0f, 0.0f, 0.0f));
    AddEscort(0, agent, nullptr, Vector3(2.0f, 0.0f, 0.0f));
    // The beacon of this escort is carried but there is no agent, so its destination at x 3 must
    // be missing from the marks.
    AddEscort(0, nullptr, carriedByFirst, Vector3(3.0f, 0.0f, 0.0f));
    AddEscort(1, agent, carriedBySecond, Vector3(4.0f, 0.0f, 0.0f));
    // From seat 2 the second escort is secondary, because its beacon is not in the viewer's hands.
    // From seat 7 the same escort belongs to the other side and is primary and passive like its
    // neighbour, whether or not its beacon is carried.
    const std::vector<std::pair<int32_t, Strings>> cases = {
        {2, {"Friendly primary active", "Friendly secondary passive", "Enemy primary passive"}},
        {7, {"Enemy primary passive", "Enemy primary passive", "Friendly primary active"}},
    };
    for (const auto& [seat, marks] : cases)
    {
        SeatActivePlayer(seat, seat == 2 ? 0 : 1);
        RecordingMarkers markers;
        QuestOf(world).RenderMinimap(markers);
        Strings texts;
        // The x of each destination identifies its escort, so the list shows both which escorts
        // were marked and in what order.
        std::vector<float> places;
        for (const Mark& mark : markers.marks)
        {
            texts.push_back(DrawnMarkText(mark));
            places.push_back(mark.position.x);
        }
        EXPECT_EQ(texts, marks) << seat;
        // Both viewers get marks at the same places in the same order; the viewer's side alters
        // only how they are labelled.
        EXPECT_EQ(places, (std::vector<float>{1.0f, 2.0f, 4.0f})) << seat;
    }
}
