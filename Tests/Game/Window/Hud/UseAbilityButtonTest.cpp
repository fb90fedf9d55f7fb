// The ability button on a client of the Highmoor match: what a press of each kind does for an
// unlearned, a point-targeted and an untargeted ability (feedback, the cursor action's use state,
// the command sent), a left press released elsewhere, the button drawn with and without an
// ability, the flash of a cooldown that ended while the button was not drawn, the key panel of an
// input with and without a binding, the outline a UI tip pointing at the button asks for, the
// choice between its own and its charges' cooldown, and the cost's text.
#include "Game/Window/Hud/UseAbilityButton.h"

#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintRectBorder.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Game/Window/UiTips/UiTipHighlightAreaProvider.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/Window/UiTips/UiTipWindow.h"
#include "Game/World/World.h"
#include "Support/FakeSoundSystem.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedTestClock.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
using SentCommand = FakeMatchClient::SentCommand;

// A button showing the ability a test gives it, without icon or key.
class ShownAbilityButton : public UseAbilityButton
{
public:
    ShownAbilityButton()
        : UseAbilityButton("UseAbilityButton")
    {
    }

    Entity* GetAbility() const override { return ability; }
    Brush* GetIcon() override { return nullptr; }
    Brush* GetEmptyUnderlay() override { return nullptr; }
    int32_t GetInputIndex() const override { return inputIndex; }

    // Null stands for a slot without an ability, which the button draws as a batch of another
    // type.
    Entity* ability = nullptr;
    // At -1 the button has no input and so no key to show; the key panel test puts a GameInputId
    // here as a number.
    int32_t inputIndex = -1;
};

// The tests change the levels of the hero's abilities, and the client and the global sound system
// are made to point at members of this fixture. The constructor saves or links these and the
// destructor puts them back before the members go.
class UseAbilityButtonTest : public HighmoorHeroInputs
{
protected:
    UseAbilityButtonTest()
        : previousSounds(g_soundSystem)
    {
        // The old pointer was saved in the initialiser list, before this line overwrites it.
        // Swapping first means that any sound played from here on reaches the fake.
        g_soundSystem = &sounds;
        SeatHero();
        client.SetActivePlayer(3, false);
        client.SetInputFeedbackSystem(&feedback);
        button.SetHud(&hud);
        // The button works from this object itself, so a test can name a brush in look after the
        // constructor has run and see it in the next frame.
        button.SetSharedDef(&look);
        // A square of 40 pixels: the press at (120, 120) falls in its middle and the release at
        // (400, 300) far outside it.
        button.SetArea(Rect(100, 100, 140, 140));
        // The cost chip, the key panel and their texts are placed by these layouts, so each gets
        // one that fills its parent and the tests can count what is drawn.
        for (WindowLayout* layout :
             {&look.chargeCountLayout, &look.resourcePanel.layout, &look.resourcePanel.textLayout,
              &look.hotkeyPanel.layout, &look.hotkeyPanel.textLayout})
            *layout = WholeAreaLayout();
        // The styles, with their sounds, are the HUD's definitions'; these buttons have none.
        button.SetPressedSoundEnabled(false);
        hero = player->IPlayer()->avatar.Hero();
        // The press test writes internalLevel directly, so the levels of slots 0 to 4 are saved
        // first. The count has to agree with the size of savedLevels and with the loop in the
        // destructor.
        for (int32_t slot = 0; slot < 5; ++slot)
            savedLevels[slot] = hero->IUnit()->abilities.SpecialAbility(slot)->IAbility()->internalLevel;
    }

    ~UseAbilityButtonTest() override
    {
        // Done first, while the hero, the player and the feedback system are still in place, since
        // a point-targeted press leaves the cursor action in its use state.
        client.GetCursorAction().CancelToDefaultState();
        for (int32_t slot = 0; slot < 5; ++slot)
            hero->IUnit()->abilities.SpecialAbility(slot)->IAbility()->internalLevel = savedLevels[slot];
        // The client belongs to the base class and outlives feedback, so the link has to go before
        // this fixture's members are destroyed. The same holds for the global sound pointer below.
        client.SetInputFeedbackSystem(nullptr);
        client.SetActivePlayer(-1, false);
        g_soundSystem = previousSounds;
    }

    // The hero's first special that targets the way asked, learned when asked; null for none.
    Entity* Special(WorldActionTargetingType targeting, bool learned) { return HeroSpecial(hero, targeting, learned); }

    // Joins the command ids in the order sent, so one comparison checks kind, number and order: a
    // single use gives "HeroUseAbility;", two give it twice.
    std::string SentKinds() const
    {
        std::string text;
        for (const SentCommand& command : client.sentCommands)
            text += std::string(ToString(command.id)) + ";";
        return text;
    }

    static MouseButtonEvent LeftAt(int32_t x, int32_t y)
    {
        MouseButtonEvent event;
        event.button = MouseButton::Left;
        event.cursorX = x;
        event.cursorY = y;
        return event;
    }

    // The button drawn once on the recording painter.
    void Draw()
    {
        WindowRenderContext context;
        context.painter = &recording.painter;
        // Begins a new frame in the recorder. Tests draw several times and judge each frame alone,
        // such as one border while a tip shows and none after it.
        recording.Start();
        button.OnRender(context);
        recording.Finish();
    }

    FakeSoundSystem sounds;
    SoundSystem* previousSounds;
    // The one brush name the tests count by; the key panel test gives it to the panel's underlay
    // and the cost test to the mana chip.
    RecordingPainter recording{{"Hotkey"}};
    // Takes the address of the base class's client, which is built before this member and
    // destroyed after it.
    InputFeedbackSystem feedback{&client};
    Hud hud{&client};
    UseAbilityButtonSharedDef look;
    ShownAbilityButton button;
    Entity* hero = nullptr;
    int32_t savedLevels[5] = {};
};
} // namespace

TEST_F(UseAbilityButtonTest, APressUsesTheAbilityOrTellsWhyNot)
{
    Entity* point = Special(WorldActionTargetingType::PointTarget, true);
    ASSERT_NE(point, nullptr);
    struct Case
    {
        const char* name;
        Entity* ability;
        bool learned;
        ButtonPressType pressType;
        std::string sent;
        bool hasFeedback;
        bool entersUseState;
    };
    // Nothing is sent in any row: a point-targeted ability still waits for its target when the
    // button is pressed. Once it is learned the kind of press matters, as the left button enters
    // the use state and Enter does not.
    const Case cases[] = {
        {"no ability", nullptr, true, ButtonPressType::Left, "", false, false},
        {"an unlearned ability: feedback, nothing sent", point, false, ButtonPressType::Left, "", true, false},
        {"an unlearned ability by Enter: feedback too", point, false, ButtonPressType::Enter, "", true, false},
        {"a point-targeted ability: the cursor action takes the target", point, true, ButtonPressType::Left, "", false,
         true},
        {"a point-targeted ability by Enter: nothing further", point, true, ButtonPressType::Enter, "", false, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture capture;
        client.sentCommands.clear();
        // Clears the last feedback, or the id left by an unlearned row would count for the learned
        // one after it.
        feedback.Reset();
        // Levels count from 0 here, so 0 is a learned ability at its first level and -1 one not
        // learned. Each row sets its own, whatever Special() left behind.
        if (each.ability != nullptr)
            each.ability->IAbility()->internalLevel = each.learned ? 0 : -1;
        button.ability = each.ability;
        button.OnPressed(each.pressType);
        EXPECT_EQ(SentKinds(), each.sent);
        EXPECT_EQ(feedback.GetLastId() != InputFeedbackId::Invalid, each.hasFeedback) << ToString(feedback.GetLastId());
        // The states are told apart by address: the current one has to be the very object the
        // cursor action keeps for using abilities.
        EXPECT_EQ(client.GetCursorAction().GetCurrentState() == &client.GetCursorAction().GetUseAbilityState(),
                  each.entersUseState);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        // The fourth row leaves the use state behind; without this the Enter row after it would
        // start in that state and seem to have entered it.
        client.GetCursorAction().CancelToDefaultState();
    }
}

TEST_F(UseAbilityButtonTest, AnUntargetedAbilityIsSentAlsoWhenTheLeftButtonIsReleasedElsewhere)
{
    Entity* untargeted = Special(WorldActionTargetingType::Untargeted, true);
    ASSERT_NE(untargeted, nullptr);
    button.ability = untargeted;
    client.sentCommands.clear();
    EXPECT_TRUE(button.OnMouseButtonPressed(LeftAt(120, 120)));
    EXPECT_TRUE(button.OnMouseButtonReleasedAnywhere(LeftAt(400, 300))) << "released far from the button";
    // Press and release together make one command. Had both of them sent it, the text would hold
    // the name twice.
    EXPECT_EQ(SentKinds(), "HeroUseAbility;");
    EXPECT_FALSE(button.IsDragging()) << "an ability button is never dragged";
}

TEST_F(UseAbilityButtonTest, AButtonDrawsItsLayersInOneBatchOfItsKind)
{
    // Hides the fixture's recorder and knows no brush names, as only batches are looked at. Draw()
    // would still use the fixture's, so the button is rendered directly, and both frames fall
    // between one Start and Finish to leave two batches side by side.
    RecordingPainter recording{{}};
    WindowRenderContext context;
    context.painter = &recording.painter;
    recording.Start();
    button.ability = nullptr;
    button.OnRender(context);
    button.ability = Special(WorldActionTargetingType::PointTarget, true);
    ASSERT_NE(button.ability, nullptr);
    button.OnRender(context);
    ASSERT_EQ(recording.painter.GetBatches().Count(), 2);
    const PaintBatch& empty = recording.painter.GetBatches().At(0);
    const PaintBatch& shown = recording.painter.GetBatches().At(1);
    EXPECT_STREQ(empty.batchType, "EmptyUseAbilityButton");
    // Layers with nothing to show take their entries too: this button has neither icon nor input,
    // yet its key panel counts two here, and the full batch below still comes to
    // 1+1+1+2+1+1+1+2+2+1 = 13.
    EXPECT_EQ(empty.ItemCount(), 3) << "the underlay and the key panel's two entries";
    EXPECT_STREQ(shown.batchType, "UseAbilityButton");
    // Underlay, icon, state, cooldown (2), flash, toggle, charges, cost (2), key (2) and frame: the
    // same for every ability, so that the buttons of a bar draw layer by layer.
    EXPECT_EQ(shown.ItemCount(), 13);
    recording.Finish();
}

TEST_F(UseAbilityButtonTest, ACooldownThatEndedWhileTheButtonWasNotDrawnFlashesFromTheNextFrameDrawn)
{
    // Time moves only through Advance, so a start time can be compared exactly with the float read
    // just before the frame.
    ScopedTestClock clock;
    Entity* ability = Special(WorldActionTargetingType::Untargeted, true);
    ASSERT_NE(ability, nullptr);
    button.ability = ability;
    // A reference to the ability's live state: writing progress here is what the button sees when
    // next drawn. At 0.5 the cooldown runs, at 1.0 it has ended.
    AbilityUseState& use = ability->IAbility()->useState;
    use.cooldownProgress.progress = 0.5f;
    Draw();
    EXPECT_TRUE(button.IsCooldownRunning());
    EXPECT_EQ(button.CooldownFinishedStartTime(), -1.0f) << "no flash before a cooldown ends";

    // The cooldown ends; five seconds pass without a frame of the button.
    use.cooldownProgress.progress = 1.0f;
    clock.Advance(5000);
    EXPECT_TRUE(button.IsCooldownRunning()) << "nothing changes until the button is drawn";
    // Puts the frame 5.25 seconds after the cooldown's end, so a flash dated back to the end would
    // not match drawnAt.
    clock.Advance(250);
    const float drawnAt = RealTime::GetSeconds();
    Draw();
    EXPECT_FALSE(button.IsCooldownRunning());
    EXPECT_EQ(button.CooldownFinishedStartTime(), drawnAt) << "the flash starts on the frame drawn, not before";
    // By the second frame the button already knows the cooldown as ended, so there is no change
    // from running to ended and the start time stays.
    clock.Advance(100);
    Draw();
    EXPECT_EQ(button.CooldownFinishedStartTime(), drawnAt) << "and starts once";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UseAbilityButtonTest, WithKeysShownOnlyAnInputWithABindingDrawsTheKeyPanel)
{
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    settings.showUseAbilityButtonHotKeyOverlay.SetValue(true);
    look.hotkeyPanel.underlay.SetName("Hotkey");
    button.ability = Special(WorldActionTargetingType::Untargeted, true);
    ASSERT_NE(button.ability, nullptr);
    GameInput* input = g_gameInputs->GetInput(GameInputId::UseSpecialAbility0);
    ASSERT_NE(input, nullptr);
    // A copy, taken before the mappings are cleared, because the inputs are global and other tests
    // use them. The ASSERTs stand before the change: a failed one leaves the test at once and
    // would skip the restoring line at the end.
    const InputMappingList savedMappings = input->Mappings();
    input->Mappings().Clear();
    input->Mappings().SetMapping(0, InputMapping(KeyboardKey::Q, InputModifiers::None));
    button.inputIndex = static_cast<int32_t>(GameInputId::UseSpecialAbility0);
    struct Case
    {
        const char* name;
        bool isBound;
        bool showsKeys;
        size_t panels;
    };
    // The row without a binding has to stay last, since the loop clears the mappings and does not
    // set the key again. It keeps the overlay setting on, so the missing binding alone hides the
    // panel.
    const Case cases[] = {
        {"bound, keys shown", true, true, 1},
        {"bound, keys hidden", true, false, 0},
        {"without a binding", false, true, 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        if (!each.isBound)
            input->Mappings().Clear();
        settings.showUseAbilityButtonHotKeyOverlay.SetValue(each.showsKeys);
        Draw();
        EXPECT_EQ(recording.BrushesOf("Hotkey").size(), each.panels);
    }
    input->Mappings() = savedMappings;
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UseAbilityButtonTest, TheButtonATipPointsAtDrawsItsOutline)
{
    // The HUD answers the tip with the button, as the bar holding it would.
    struct ButtonAnswers : UiTipHighlightAreaProvider
    {
        void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query) override
        {
            // Gives the same answer whichever tip asks; the window passed along is the one
            // HighlightTarget() returns afterwards.
            query.SetHighlightArea(target->Area(), target);
        }
        const Window* target = nullptr;
    } provider;
    // Set before a tip is shown, because the answer reads the target's area.
    provider.target = &button;
    UiTipWindow tips(&client);
    tips.SetHighlightAreaProviders(nullptr, &provider, nullptr);
    // The button has only its Hud to reach the tip window through, so without this link it would
    // draw no outline.
    hud.SetUiTipWindow(&tips);
    button.ability = Special(WorldActionTargetingType::Untargeted, true);
    ASSERT_NE(button.ability, nullptr);
    Draw();
    EXPECT_TRUE(recording.drawnBorders.empty()) << "no tip shows";

    tips.ShowTip(UiTipType::HudSpecialAbilities);
    ASSERT_EQ(tips.HighlightTarget(), &button);
    Draw();
    ASSERT_EQ(recording.drawnBorders.size(), 1u);
    EXPECT_EQ(recording.drawnBorders[0].rect, button.Area());
    EXPECT_EQ(recording.drawnBorders[0].width, UiTipSystem::kTargetOutlineWidth);

    provider.target = nullptr;
    tips.HideNow();
    Draw();
    EXPECT_TRUE(recording.drawnBorders.empty()) << "the tip gone";
    // The tip window is a local of this test while the Hud lives on in the fixture, so the link is
    // cut before the window goes out of scope.
    hud.SetUiTipWindow(nullptr);
}

TEST_F(UseAbilityButtonTest, ACostShowsOnItsResourcesChipOnlyAboveZero)
{
    // The underlays are indexed by resource type. Only mana's gets the counted name, so one drawn
    // brush means the mana chip and no other.
    look.resourcePanel.abilityResourceUnderlays[static_cast<int32_t>(AbilityResourceType::Mana)].SetName("Hotkey");
    Entity* ability = Special(WorldActionTargetingType::Untargeted, true);
    ASSERT_NE(ability, nullptr);
    button.ability = ability;
    UseAbilityQuery query;
    // The expected price comes from the ability's own query and not from a fixed number, so the
    // test holds when the shipped cost changes. The ASSERTs make sure that the first check is a
    // mana cost above zero.
    ability->IAbility()->CreateUseAbilityQuery(false, query);
    ASSERT_GT(query.resourceChecks.Count(), 0);
    ASSERT_EQ(query.resourceChecks[0].resourceType, AbilityResourceType::Mana);
    ASSERT_GT(query.resourceChecks[0].required, 0.0f);
    Draw();
    EXPECT_EQ(recording.BrushesOf("Hotkey").size(), 1u) << "the mana chip";
    const std::vector<std::string> shown = recording.TextStrings();
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        std::string(UseAbilityButton::CostText(query.resourceChecks[0].required))),
              shown.end());

    // With every cost waived the ability costs 0: no chip, no number.
    World& world = *ability->World();
    // exchange sets the flag and returns its old value in one step; the old value goes back at the
    // end, as the world is not this test's own.
    const bool wasIgnoringCosts = std::exchange(world.GetDebugWorldState().ignoreAbilityCosts, true);
    Draw();
    EXPECT_TRUE(recording.BrushesOf("Hotkey").empty());
    // Exactly one text fewer than in the first frame: had that shown one, this must show none, 0 +
    // 1 = 1. Adding on this side avoids subtracting from an unsigned size.
    EXPECT_EQ(recording.TextStrings().size() + 1, shown.size()) << "the cost's text left out";
    world.GetDebugWorldState().ignoreAbilityCosts = wasIgnoringCosts;
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST(UseAbilityButtonCooldownTest, TheMainOverlayShowsTheLongerCooldownOnlyWhileNoChargeIsLeft)
{
    using Cooldown = UseAbilityButton::Cooldown;
    const Cooldown none;
    // The row names fit if the time left is the second number times the third: 0.5 * 10 = 5 for
    // the own cooldown, and 2, 15 and 5 for the charges' short, long and equal ones.
    const Cooldown ownLong = {true, 0.5f, 10.0f};
    const Cooldown chargesShort = {true, 0.5f, 4.0f};
    const Cooldown chargesLong = {true, 0.75f, 20.0f};
    const Cooldown chargesEqual = {true, 0.25f, 20.0f};
    struct Case
    {
        const char* name;
        Cooldown own;
        Cooldown charges;
        bool hasChargeLeft;
        // 0 none, 1 own, 2 charges.
        int32_t shown;
    };
    const Case cases[] = {
        {"nothing runs", none, none, true, 0},
        {"only the own cooldown", ownLong, none, true, 1},
        {"recharging with a charge left: nothing on the main overlay", none, chargesShort, true, 0},
        {"recharging with no charge left", none, chargesShort, false, 2},
        {"both, no charge left, the own longer", ownLong, chargesShort, false, 1},
        {"both, no charge left, the charges longer", ownLong, chargesLong, false, 2},
        {"both, no charge left, equal: the charges", ownLong, chargesEqual, false, 2},
        {"both with a charge left: the own alone", ownLong, chargesLong, true, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // With a charge left the charges' cooldown drops out before any comparison, so the own one
        // shows even beside a longer one, or nothing shows at all. Without a charge the own
        // cooldown must be strictly longer to win.
        const Cooldown chosen = UseAbilityButton::ChooseMainCooldown(each.own, each.charges, each.hasChargeLeft);
        EXPECT_EQ(chosen.isRunning, each.shown != 0);
        if (each.shown != 0)
        {
            EXPECT_EQ(chosen.Remaining(), (each.shown == 1 ? each.own : each.charges).Remaining());
        }
    }
}

TEST(UseAbilityButtonCostTest, ACostIsRoundedUp)
{
    // Rounding up keeps a small cost from reading as 0, the number that stands for no cost. A
    // whole amount stays as it is, while the least bit over it, 2.01, already gives the next
    // number.
    EXPECT_STREQ(UseAbilityButton::CostText(0.4f), "1");
    EXPECT_STREQ(UseAbilityButton::CostText(2.0f), "2");
    EXPECT_STREQ(UseAbilityButton::CostText(2.01f), "3");
}
