// The ability button on a client of the Highmoor match: what a press of each kind does for an
// unlearned, a point-targeted and an untargeted ability (feedback, the cursor action's use state,
// the command sent), a left press released elsewhere, the button drawn with and without an
// ability, the choice between its own and its charges' cooldown, and the cost's text.
#include "Game/Window/Hud/UseAbilityButton.h"

#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Support/FakeSoundSystem.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/RecordingPainter.h"

#include <gtest/gtest.h>

#include <string>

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
    int32_t GetInputIndex() const override { return -1; }

    Entity* ability = nullptr;
};

class UseAbilityButtonTest : public HighmoorHeroInputs
{
protected:
    UseAbilityButtonTest()
        : previousSounds(g_soundSystem)
    {
        g_soundSystem = &sounds;
        SeatHero();
        client.SetActivePlayer(3, false);
        client.SetInputFeedbackSystem(&feedback);
        button.SetHud(&hud);
        button.SetSharedDef(&look);
        button.SetArea(Rect(100, 100, 140, 140));
        // The styles, with their sounds, are the HUD's definitions'; these buttons have none.
        button.SetPressedSoundEnabled(false);
        hero = player->IPlayer()->avatar.Hero();
        for (int32_t slot = 0; slot < 5; ++slot)
            savedLevels[slot] = hero->IUnit()->abilities.SpecialAbility(slot)->IAbility()->internalLevel;
    }

    ~UseAbilityButtonTest() override
    {
        client.GetCursorAction().CancelToDefaultState();
        for (int32_t slot = 0; slot < 5; ++slot)
            hero->IUnit()->abilities.SpecialAbility(slot)->IAbility()->internalLevel = savedLevels[slot];
        client.SetInputFeedbackSystem(nullptr);
        client.SetActivePlayer(-1, false);
        g_soundSystem = previousSounds;
    }

    // The hero's first special that targets the way asked, learned when asked; null for none.
    Entity* Special(WorldActionTargetingType targeting, bool learned) { return HeroSpecial(hero, targeting, learned); }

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

    FakeSoundSystem sounds;
    SoundSystem* previousSounds;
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
        feedback.Reset();
        if (each.ability != nullptr)
            each.ability->IAbility()->internalLevel = each.learned ? 0 : -1;
        button.ability = each.ability;
        button.OnPressed(each.pressType);
        EXPECT_EQ(SentKinds(), each.sent);
        EXPECT_EQ(feedback.GetLastId() != InputFeedbackId::Invalid, each.hasFeedback) << ToString(feedback.GetLastId());
        EXPECT_EQ(client.GetCursorAction().GetCurrentState() == &client.GetCursorAction().GetUseAbilityState(),
                  each.entersUseState);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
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
    EXPECT_EQ(SentKinds(), "HeroUseAbility;");
    EXPECT_FALSE(button.IsDragging()) << "an ability button is never dragged";
}

TEST_F(UseAbilityButtonTest, AButtonDrawsItsLayersInOneBatchOfItsKind)
{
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
    EXPECT_EQ(empty.ItemCount(), 3) << "the underlay and the key panel's two entries";
    EXPECT_STREQ(shown.batchType, "UseAbilityButton");
    // Underlay, icon, state, cooldown (2), flash, toggle, charges, cost (2), key (2) and frame: the
    // same for every ability, so that the buttons of a bar draw layer by layer.
    EXPECT_EQ(shown.ItemCount(), 13);
    recording.Finish();
}

TEST(UseAbilityButtonCooldownTest, TheMainOverlayShowsTheLongerCooldownOnlyWhileNoChargeIsLeft)
{
    using Cooldown = UseAbilityButton::Cooldown;
    const Cooldown none;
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
    EXPECT_STREQ(UseAbilityButton::CostText(0.4f), "1");
    EXPECT_STREQ(UseAbilityButton::CostText(2.0f), "2");
    EXPECT_STREQ(UseAbilityButton::CostText(2.01f), "3");
}
