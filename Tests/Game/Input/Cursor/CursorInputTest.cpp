// The mouse-button inputs of the world view fed by SDL mouse events on a Highmoor match: what lies
// under the cursor (the HUD's minimap and hero icons, the main view's terrain), the commands each
// input sends, the held move's cadence, the ping cursors and their wheel, the cursor action's first
// say, and the units forgotten when they leave the world.
#include "Game/Input/Cursor/CursorInput.h"

#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Cursor/HeroMoveCursorInput.h"
#include "Game/Input/Cursor/PingCursorInput.h"
#include "Game/Render/MainView.h"
#include "Game/Window/MainViewWindow/MainViewWindow.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientSelection.h"
#include "Support/FakeCursor.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTestClock.h"
#include "Support/SdlGameInputs.h"
#include "Support/SharedHighmoorWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using SentCommand = FakeMatchClient::SentCommand;

std::map<std::string, std::string> FieldsOf(const SentCommand& command)
{
    std::map<std::string, std::string> fields;
    for (const RecordingArchive::Entry& entry : command.fields)
        fields[entry.label] = entry.value;
    return fields;
}

// The "position" field of a ping.
Vector3 PositionOf(const SentCommand& command)
{
    Vector3 position;
    std::istringstream(FieldsOf(command)["position"]) >> position.x >> position.y >> position.z;
    return position;
}

std::string IdText(const Entity* entity)
{
    return std::to_string(entity->GetId());
}

// One Highmoor match with a hero on team 0 for the suite; each test has its own client, inputs,
// HUD and main view, looking down on open ground at the cursor.
class CursorInputTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        hero = AddHeroPlayer(SharedHighmoorWorld::Get(), 3, 0)->IPlayer()->avatar.Hero();
        const EntityList& units = SharedHighmoorWorld::Get().Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            if (std::string((*i)->Def()->entityDefId.GetName()) == "ShopKeeper_Highmoor" && shop == nullptr)
                shop = *i;
            else if (std::string((*i)->Def()->entityDefId.GetName()) == "Tower_Highmoor" && tower == nullptr)
                tower = *i;
        }
    }

    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    CursorInputTest()
        : previousSettings(g_gameSettings)
        , savedTick(World().GetTick())
        , savedUnlocked(g_worldConst->camera.unlocked)
    {
        g_gameSettings = &settings;
        client.world = &World();
        client.isGameStarted = true;
        client.activePlayerIndex = 3;
        client.activeTeamIndex = 0;
        client.heroUnit = hero;
        targets.hud.miniMap = &miniMap;
        targets.hud.heroIcons = &heroIcons;
        targets.hud.mainViewWheel = &mainViewWheel;
        targets.hud.miniMapWheel = &miniMapWheel;
        sdl.Inputs().GetTargets().mainViewCamera = &view.GetCamera();
        // The world view's branch of the params is the main view window's.
        window.Show(&client, &view);
        sdl.Inputs().GetTargets().mainViewWindow = &window;
        // The minimap at the top left, the hero icons beside it; the view's ground everywhere else.
        miniMap.area = {0, 0, 20, 20, nullptr, Vector3(70.0f, 0.0f, 80.0f)};
        heroIcons.area = {30, 0, 40, 10, hero, Vector3()};
        g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
        MainViewCamera& camera = view.GetCamera();
        camera.viewport = Viewport(200, 100, 0.0f, 1.0f);
        camera.nearZ = 1.0f;
        camera.farZ = 1000.0f;
        camera.SetFocusPosition(Vector3(60.0f, 0.0f, 60.0f));
        camera.SetYawPitchZoom(0.0f, 60.0f, 100.0f);
        cursor.SetPosition(100, 50);
    }

    ~CursorInputTest() override
    {
        client.GetSelection().Deselect();
        g_worldConst->camera.unlocked = savedUnlocked;
        World().SetTick(savedTick);
        g_gameSettings = previousSettings;
        SDL_SetModState(KMOD_NONE);
    }

    static ::World& World() { return SharedHighmoorWorld::Get(); }
    void OnMiniMap(Entity* unit)
    {
        miniMap.area.unit = unit;
        cursor.SetPosition(10, 10);
    }
    void OnHeroIcon() { cursor.SetPosition(35, 5); }
    void OnGround() { cursor.SetPosition(100, 50); }
    void Click(uint8_t button, uint16_t mod = KMOD_NONE)
    {
        sdl.PressButton(button, mod);
        sdl.ReleaseButton(button, mod);
    }
    void NextFrame() { sdl.Inputs().UpdateCursorInputs(); }
    // The ground point under the cursor, as the main view's camera finds it.
    Vector3 GroundAtCursor()
    {
        Vector3 point;
        EXPECT_TRUE(view.GetCamera().RayCastTerrain(point));
        return point;
    }
    std::vector<CommandId> SentIds() const
    {
        std::vector<CommandId> ids;
        for (const SentCommand& command : client.sentCommands)
            ids.push_back(command.id);
        return ids;
    }

    static inline Entity* hero = nullptr;
    static inline Entity* shop = nullptr;
    static inline Entity* tower = nullptr;
    OutputCapture capture;
    GameSettings settings;
    GameSettings* previousSettings;
    int32_t savedTick;
    MainViewCameraModeData savedUnlocked;
    FakeCursor cursor;
    FakeMatchClient client;
    SdlGameInputs sdl{&client};
    FakeGameInputTargets targets{sdl.Inputs()};
    MainView view{client};
    MainViewWindow window{nullptr};
    FakeHudMiniMap miniMap;
    FakeHudTeamMemberHeroIcons heroIcons;
    FakeHudPingWheel mainViewWheel;
    FakeHudPingWheel miniMapWheel;
};
} // namespace

TEST_F(CursorInputTest, TheParamsNameTheMiniMapThenAHeroIconThenTheMainViewAndNothingOutsideAMatch)
{
    const CursorInput& input = *sdl.Inputs().GetCursorInput(GameInputId::HeroMoveCursor);
    OnMiniMap(shop);
    CursorInputEventParams params = input.BuildEventParams();
    EXPECT_EQ(CursorInputEventLocation::MiniMap, params.GetLocation());
    EXPECT_EQ(shop, params.GetLiveUnit());
    EXPECT_FLOAT_EQ(80.0f, params.GetTerrainPosition().z);

    OnHeroIcon();
    params = input.BuildEventParams();
    EXPECT_EQ(CursorInputEventLocation::TeamMemberHeroIcon, params.GetLocation());
    EXPECT_EQ(hero, params.GetUnit());
    EXPECT_FALSE(params.HasTerrainPosition());

    OnGround();
    params = input.BuildEventParams();
    EXPECT_EQ(CursorInputEventLocation::MainView, params.GetLocation());
    EXPECT_EQ(nullptr, params.GetUnit());
    ASSERT_TRUE(params.HasTerrainPosition());
    EXPECT_FLOAT_EQ(GroundAtCursor().x, params.GetTerrainPosition().x);

    client.isGameStarted = false;
    params = input.BuildEventParams();
    EXPECT_EQ(CursorInputEventLocation::Invalid, params.GetLocation());
    EXPECT_FALSE(params.HasTerrainPosition());
    Click(SDL_BUTTON_RIGHT);
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(CursorInputTest, ARightClickFollowsAUnitThatNeverMovesInALineAndMovesToTheGroundOtherwise)
{
    OnMiniMap(shop);
    Click(SDL_BUTTON_RIGHT);
    ASSERT_EQ(std::vector<CommandId>{CommandId::HeroMoveToTarget}, SentIds());
    EXPECT_EQ(IdText(shop), FieldsOf(client.sentCommands[0])["targetId"]);

    // The hero moves to the point the minimap stands for, not to the hero under it.
    client.sentCommands.clear();
    OnMiniMap(hero);
    Click(SDL_BUTTON_RIGHT);
    ASSERT_EQ(std::vector<CommandId>{CommandId::HeroMoveToPosition}, SentIds());
    EXPECT_EQ("70", FieldsOf(client.sentCommands[0])["x"]);
    EXPECT_EQ("80", FieldsOf(client.sentCommands[0])["z"]);
    EXPECT_EQ("false", FieldsOf(client.sentCommands[0])["isInputTypeHold"]);

    // Shift attack-moves to the ground under the cursor in the main view.
    client.sentCommands.clear();
    OnGround();
    Click(SDL_BUTTON_RIGHT, KMOD_LSHIFT);
    ASSERT_EQ(std::vector<CommandId>{CommandId::HeroAttackPosition}, SentIds());
    EXPECT_FLOAT_EQ(GroundAtCursor().z, std::stof(FieldsOf(client.sentCommands[0])["z"]));
}

TEST_F(CursorInputTest, AHeldMoveIsSentAgainAfterEachIntervalOfWorldTimeUntilReleased)
{
    const float interval = g_worldConst->userInterface.holdMoveUpdateInterval;
    ASSERT_GT(interval, 0.0f);
    const int32_t ticksPerInterval = static_cast<int32_t>(interval * 100.0f + 0.5f);
    OnGround();
    sdl.PressButton(SDL_BUTTON_RIGHT);
    ASSERT_EQ(1u, client.sentCommands.size());
    EXPECT_EQ("false", FieldsOf(client.sentCommands[0])["isInputTypeHold"]);

    // A tick short of the interval sends nothing; a tick past it sends the held move once.
    World().SetTick(World().GetTick() + ticksPerInterval - 1);
    NextFrame();
    EXPECT_EQ(1u, client.sentCommands.size());
    World().SetTick(World().GetTick() + 2);
    NextFrame();
    NextFrame();
    ASSERT_EQ(2u, client.sentCommands.size());
    EXPECT_EQ(CommandId::HeroMoveToPosition, client.sentCommands[1].id);
    EXPECT_EQ("true", FieldsOf(client.sentCommands[1])["isInputTypeHold"]);

    // The next interval counts from that command; over the sky nothing is sent, but the time goes on.
    cursor.SetPosition(100, -5000);
    Vector3 sky;
    ASSERT_FALSE(view.GetCamera().RayCastTerrain(sky));
    World().SetTick(World().GetTick() + ticksPerInterval + 1);
    NextFrame();
    EXPECT_EQ(2u, client.sentCommands.size());
    OnGround();
    World().SetTick(World().GetTick() + ticksPerInterval + 1);
    NextFrame();
    EXPECT_EQ(3u, client.sentCommands.size());

    sdl.ReleaseButton(SDL_BUTTON_RIGHT);
    World().SetTick(World().GetTick() + 10 * ticksPerInterval);
    NextFrame();
    EXPECT_EQ(3u, client.sentCommands.size());
    EXPECT_FALSE(static_cast<HeroMoveCursorInput*>(sdl.Inputs().GetCursorInput(GameInputId::HeroMoveCursor))->IsHeld());
}

TEST_F(CursorInputTest, AQuickAltClickPingsAlertAndAHeldOnePingsTheWheelsChoice)
{
    ScopedTestClock clock;
    OnGround();
    const Vector3 ground = GroundAtCursor();
    Click(SDL_BUTTON_LEFT, KMOD_LALT);
    NextFrame();
    ASSERT_EQ(std::vector<CommandId>{CommandId::Ping}, SentIds());
    EXPECT_EQ("Alert", FieldsOf(client.sentCommands[0])["pingType"]);
    EXPECT_FLOAT_EQ(ground.x, PositionOf(client.sentCommands[0]).x);
    EXPECT_EQ(std::to_string(kNoEntityId), FieldsOf(client.sentCommands[0])["anchorUnitId"]);
    EXPECT_TRUE(mainViewWheel.shownAt.empty());
    EXPECT_EQ(nullptr, client.GetSelection().SelectedUnit()) << "the plain left click stayed up";

    // Held past the reveal delay, the world view's wheel opens at the press point; the release pings its choice.
    client.sentCommands.clear();
    sdl.PressButton(SDL_BUTTON_LEFT, KMOD_LALT);
    clock.Advance(100);
    NextFrame();
    EXPECT_TRUE(mainViewWheel.shownAt.empty());
    clock.Advance(50);
    NextFrame();
    ASSERT_EQ(1u, mainViewWheel.shownAt.size());
    EXPECT_EQ(100, mainViewWheel.shownAt[0].x);
    EXPECT_EQ(50, mainViewWheel.shownAt[0].y);
    mainViewWheel.hoveredType = WorldPingType::OnMyWay;
    cursor.SetPosition(130, 20);
    sdl.ReleaseButton(SDL_BUTTON_LEFT, KMOD_LALT);
    EXPECT_FALSE(mainViewWheel.isShown);
    ASSERT_EQ(std::vector<CommandId>{CommandId::Ping}, SentIds());
    EXPECT_EQ("OnMyWay", FieldsOf(client.sentCommands[0])["pingType"]);
    EXPECT_FLOAT_EQ(ground.z, PositionOf(client.sentCommands[0]).z);

    // The wheel's centre chooses nothing, so nothing is pinged; the Retreat press held over the
    // world view opens the same wheel: the place decides, not the kind.
    client.sentCommands.clear();
    OnGround();
    sdl.PressButton(SDL_BUTTON_LEFT, KMOD_LCTRL);
    clock.Advance(200);
    NextFrame();
    EXPECT_TRUE(mainViewWheel.isShown);
    mainViewWheel.hoveredType = WorldPingType::Invalid;
    sdl.ReleaseButton(SDL_BUTTON_LEFT, KMOD_LCTRL);
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_EQ(2u, mainViewWheel.shownAt.size());
    EXPECT_TRUE(miniMapWheel.shownAt.empty());
}

TEST_F(CursorInputTest, APingHeldOverAHeroIconNeverOpensTheWheelAndPingsTheHero)
{
    ScopedTestClock clock;
    OnHeroIcon();
    sdl.PressButton(SDL_BUTTON_LEFT, KMOD_LALT);
    for (int32_t frame = 0; frame < 5; ++frame)
    {
        clock.Advance(1000);
        NextFrame();
    }
    EXPECT_TRUE(mainViewWheel.shownAt.empty());
    sdl.ReleaseButton(SDL_BUTTON_LEFT, KMOD_LALT);
    ASSERT_EQ(std::vector<CommandId>{CommandId::Ping}, SentIds());
    EXPECT_EQ("Alert", FieldsOf(client.sentCommands[0])["pingType"]);
    EXPECT_EQ(IdText(hero), FieldsOf(client.sentCommands[0])["anchorUnitId"]);
}

TEST_F(CursorInputTest, AClickATargetingStateConsumesNeitherSelectsNorClearsTheSelection)
{
    // Without a state taking it, a left click on the hero's icon selects it, a second focuses the
    // camera on it (when the setting lets it), a click on open ground clears the selection.
    OnHeroIcon();
    Click(SDL_BUTTON_LEFT);
    EXPECT_EQ(hero, client.GetSelection().SelectedUnit());
    const Vector3 away(10.0f, 0.0f, 10.0f);
    settings.enableUnitFocusOnDoubleClick.SetValue(false);
    view.GetCamera().SetFocusPosition(away);
    Click(SDL_BUTTON_LEFT);
    EXPECT_FLOAT_EQ(away.x, view.GetCamera().GetFocusPosition().x);
    settings.enableUnitFocusOnDoubleClick.SetValue(true);
    Click(SDL_BUTTON_LEFT);
    EXPECT_EQ(hero, client.GetSelection().SelectedUnit());
    const auto& heroBases = hero->IUnit()->basis.History();
    EXPECT_FLOAT_EQ(heroBases[heroBases.Count() - 1].basis.position.x, view.GetCamera().GetFocusPosition().x);
    OnGround();
    Click(SDL_BUTTON_LEFT);
    EXPECT_EQ(nullptr, client.GetSelection().SelectedUnit());

    // A click on the minimap is the minimap's press, whatever unit lies there.
    client.GetSelection().SetSelectedUnit(tower);
    miniMap.calls.clear();
    OnMiniMap(hero);
    Click(SDL_BUTTON_LEFT);
    EXPECT_EQ(tower, client.GetSelection().SelectedUnit());
    EXPECT_EQ((std::vector<std::string>{"start press", "clear press"}), miniMap.calls);

    targets.cursorAction.state = "targeting";
    targets.cursorAction.calls.clear();
    OnHeroIcon();
    Click(SDL_BUTTON_LEFT);
    OnGround();
    Click(SDL_BUTTON_LEFT);
    EXPECT_EQ(tower, client.GetSelection().SelectedUnit());
    EXPECT_EQ(
        (std::vector<std::string>{"press targeting", "release targeting", "press targeting", "release targeting"}),
        targets.cursorAction.calls);

    // The move button's click leaves the state for the default one and moves nobody.
    targets.cursorAction.calls.clear();
    Click(SDL_BUTTON_RIGHT);
    EXPECT_EQ((std::vector<std::string>{"cancel targeting"}), targets.cursorAction.calls);
    EXPECT_TRUE(client.sentCommands.empty());

    // In the default state the cursor action may attack the live unit under the cursor.
    targets.cursorAction.calls.clear();
    targets.cursorAction.capturableUnits = {tower};
    OnMiniMap(tower);
    Click(SDL_BUTTON_RIGHT, KMOD_LSHIFT);
    EXPECT_EQ((std::vector<std::string>{"try attack refused", "try capture accepted"}), targets.cursorAction.calls);
    EXPECT_TRUE(client.sentCommands.empty());
}

TEST_F(CursorInputTest, AUnitLeavingTheWorldIsForgottenByTheLeftClickAndThePing)
{
    GameSignal removed(GameSignalType::UnitRemoved);
    removed.entity = hero;
    client.GetSelection().SetSelectedUnit(tower);

    // The click's unit is gone at the release: a click on nothing clears the selection.
    OnHeroIcon();
    sdl.PressButton(SDL_BUTTON_LEFT);
    sdl.Inputs().OnSignal(removed);
    sdl.ReleaseButton(SDL_BUTTON_LEFT);
    EXPECT_EQ(nullptr, client.GetSelection().SelectedUnit());

    // The ping's unit is gone: with no ground point either, nothing is pinged.
    sdl.PressButton(SDL_BUTTON_LEFT, KMOD_LALT);
    sdl.Inputs().OnSignal(removed);
    sdl.ReleaseButton(SDL_BUTTON_LEFT, KMOD_LALT);
    EXPECT_TRUE(client.sentCommands.empty());

    // Another unit's leaving changes nothing.
    removed.entity = tower;
    sdl.PressButton(SDL_BUTTON_LEFT, KMOD_LALT);
    sdl.Inputs().OnSignal(removed);
    sdl.ReleaseButton(SDL_BUTTON_LEFT, KMOD_LALT);
    EXPECT_EQ(std::vector<CommandId>{CommandId::Ping}, SentIds());
}
