// The small cards every window can show: the key lines of a game input (none, one or two
// bindings, no input, an id past the inputs), the simple card of an icon, a name and a
// description, and the floating menu's card of an action with and without an address, enabled or
// not; each by the texts it queues in order.
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/InfoCard/GameInfoCardFloatingMenuRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Loads a small string table and gives the renderer inputs and key names, so that each test can
// compare the texts a card queues, in order, with a plain list. Tests bind their own keys, which
// keeps the expected lines independent of the bindings an input starts with.
class GameInfoCardSimpleCardsTest : public ::testing::Test
{
protected:
    GameInfoCardSimpleCardsTest()
    {
        // The two formats shape what the tests see: "{0}:" turns the label "Key" into "Key:", and
        // "{0}" shows a key without modifiers as its bare name, "A".
        card.strings.LoadTable({{"LabelFormat", "{0}:"},
                                {"Primary", "Key"},
                                {"Secondary", "Second key"},
                                {"Plain", "{0}"},
                                {"KeyA", "A"},
                                {"KeyB", "B"},
                                {"Name", "Shield"},
                                {"Desc", "Blocks a blow"},
                                {"Title", "Add friend"},
                                {"Does", "Asks them to be friends"},
                                {"Disabled", "Already friends"},
                                {"Url", "Link"}});
        card.def.inputMappingRendererDef.primaryMappingLabel = StringId("Primary");
        card.def.inputMappingRendererDef.secondaryMappingLabel = StringId("Secondary");
        // These tables are indexed by the enumerations' values. Only the entries the tests bind
        // are filled: no modifier, and the keys A and B.
        strings.inputModifierFormats[static_cast<int32_t>(InputModifiers::None)] = StringId("Plain");
        strings.keyboardKeyStrings[static_cast<int32_t>(KeyboardKey::A)] = StringId("KeyA");
        strings.keyboardKeyStrings[static_cast<int32_t>(KeyboardKey::B)] = StringId("KeyB");
        inputs.Setup();
        card.renderer.SetInputs(&inputs, &strings);
        // One action alone is given texts. The others keep the definition's defaults, which the
        // last test relies on.
        FloatingMenuActionDef& action =
            card.def.floatingMenuRendererDef.actionDefs[static_cast<int32_t>(FloatingMenuAction::AddFriend)];
        action.titleText = StringId("Title");
        action.descriptionText = StringId("Does");
        action.disabledText = StringId("Disabled");
        card.def.floatingMenuRendererDef.urlLabelText = StringId("Url");
    }

    // The input's bindings replaced by the given keys, in order.
    void Bind(GameInputId id, const std::vector<KeyboardKey>& keys)
    {
        InputMappingList& mappings = inputs.GetInput(id)->Mappings();
        // Cleared first, so that an empty key list really leaves the input without bindings and
        // nothing stays from an earlier case.
        mappings.Clear();
        for (size_t i = 0; i < keys.size(); ++i)
            mappings.SetMapping(static_cast<int32_t>(i), InputMapping(keys[i], InputModifiers::None));
    }

    // The texts the fill queued, in order, and the card's size.
    Strings Texts(const InfoCardTestBed::Fill& fill)
    {
        // The size is kept aside because the caller gets only the texts. The recording is read
        // after Draw has returned, when the card is complete.
        lastSize = card.Draw(fill, Rect(0, 0, 400, 400));
        return card.recording.TextStrings();
    }

    OutputCapture output;
    InfoCardTestBed card;
    GameInputs inputs{nullptr};
    GameInputStrings strings;
    Size lastSize;
};
} // namespace

TEST_F(GameInfoCardSimpleCardsTest, AnInputShowsOneLineForEachOfItsBindings)
{
    const GameInputId id = GameInputId::ResetCamera;
    struct Case
    {
        const char* name;
        std::vector<KeyboardKey> keys;
        Strings texts;
        int32_t height;
    };
    // Lines of 20 pixels; the section's gap of 6 only after a line.
    const Case cases[] = {
        {"no binding: nothing, no gap", {}, {}, 0},
        {"one binding", {KeyboardKey::A}, {"Key:", "A"}, 20 + 6},
        {"two bindings, first then second", {KeyboardKey::B, KeyboardKey::A}, {"Key:", "B", "Second key:", "A"}, 46},
    };
    card.def.sectionVerticalGap = 6;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bind(id, c.keys);
        // The returned reference must be the renderer that was passed in, so that calls can be
        // chained.
        EXPECT_EQ(Texts([id](GameInfoCardRenderer& r) {
                      EXPECT_EQ(&GameInfoCardInputMappingRenderer::AddInputMapping(r, static_cast<int32_t>(id)), &r);
                  }),
                  c.texts);
        EXPECT_EQ(card.renderer.GetTotalHeight(), c.height);
    }
    // Set after the loop, whose last case leaves two bindings on the input. The card drawn next
    // therefore has four texts: label, value, label, value.
    card.def.colors[static_cast<int32_t>(GameInfoCardTextColor::InputMapping)].foreGround =
        Color(0.5f, 0.75f, 1.0f, 1.0f);
    card.Draw(
        [id](GameInfoCardRenderer& r) {
            GameInfoCardInputMappingRenderer::AddInputMapping(r, static_cast<int32_t>(id));
        },
        Rect(0, 0, 400, 400));
    // Fatal, because the checks below read the texts by index.
    ASSERT_EQ(card.recording.texts.size(), 4u);
    EXPECT_EQ(Color::ToArgb32(card.recording.texts[1].style.textDefaultColor),
              Color::ToArgb32(Color(0.5f, 0.75f, 1.0f, 1.0f)))
        << "the values in the InputMapping colours";
    EXPECT_EQ(Color::ToArgb32(card.recording.texts[0].style.textDefaultColor),
              Color::ToArgb32(Color(1.0f, 1.0f, 1.0f, 1.0f)))
        << "labels left white by the definition";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardSimpleCardsTest, NoInputAddsNothingAndAnIdPastTheInputsIsReported)
{
    struct Case
    {
        int32_t id;
        Strings asserts;
    };
    // -1 stands for no input and is accepted silently. Other values outside the range are
    // reported, both the first one past the end and -2, so the check for -1 must not be widened to
    // all negative ids.
    const Case cases[] = {
        {-1, {}}, {kGameInputIdCount, {"inputMap.IsIndexValid(id)"}}, {-2, {"inputMap.IsIndexValid(id)"}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        output.Clear();
        EXPECT_EQ(Texts([&c](GameInfoCardRenderer& r) { GameInfoCardInputMappingRenderer::AddInputMapping(r, c.id); }),
                  Strings{});
        EXPECT_EQ(card.renderer.GetTotalHeight(), 0);
        // A section left open on the refused path would make the next AddSectionGap close the
        // wrong one.
        EXPECT_EQ(card.renderer.GetSectionDepth(), 0);
        EXPECT_EQ(output.Asserts(), c.asserts);
    }
}

TEST_F(GameInfoCardSimpleCardsTest, ASimpleCardIsATitleAParagraphAndTheKeysOfItsInput)
{
    Bind(GameInputId::ToggleCameraFollowHero, {KeyboardKey::A});
    SimpleCardDef simple;
    simple.name = StringId("Name");
    simple.desc = StringId("Desc");
    card.def.multiLineTextWidth = 300;
    // The returned fill holds the id by value, as the parameter is gone by the time the fill runs.
    // It refers to the definition instead, so the description emptied further down is seen without
    // any change here.
    const auto render = [&simple](int32_t inputId) {
        return [&simple, inputId](GameInfoCardRenderer& r) {
            GameInfoCardRenderer::RenderSimpleCard(simple, {r, GameInfoCardTitleType::Standard, inputId});
        };
    };
    EXPECT_EQ(Texts(render(-1)), (Strings{"Shield", "Blocks a blow"}));
    // The key lines come after the paragraph, and the same card with -1 simply ends there.
    EXPECT_EQ(Texts(render(static_cast<int32_t>(GameInputId::ToggleCameraFollowHero))),
              (Strings{"Shield", "Blocks a blow", "Key:", "A"}));

    simple.desc = StringId();
    EXPECT_EQ(Texts(render(-1)), (Strings{"Shield", ""}));
    // The title "Shield" is much narrower than 300, so the width can only come from the empty
    // paragraph.
    EXPECT_EQ(lastSize.width, 300) << "an empty description is still a paragraph of the wrapping width";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardSimpleCardsTest, AFloatingMenuCardShowsTheAddressAndWhyItIsDisabledOnlyWhenThereAreThey)
{
    struct Case
    {
        const char* name;
        bool isEnabled;
        const char* url;
        Strings texts;
    };
    // The address and the reason for being disabled are independent of each other. The address
    // counts as absent when it is null or empty, and its label goes through the label format, so
    // "Link" shows as "Link:". The reason comes last.
    const Case cases[] = {
        {"enabled, no address: a title and a paragraph", true, nullptr, {"Add friend", "Asks them to be friends"}},
        {"an empty address adds no line", true, "", {"Add friend", "Asks them to be friends"}},
        {"disabled with an address: all four, in order",
         false,
         "kestu.example/friends",
         {"Add friend", "Asks them to be friends", "Link:", "kestu.example/friends", "Already friends"}},
        {"disabled without an address", false, nullptr, {"Add friend", "Asks them to be friends", "Already friends"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts([&c](GameInfoCardRenderer& r) {
                      GameInfoCardFloatingMenuRenderer::Render(r, FloatingMenuAction::AddFriend, c.isEnabled, c.url);
                  }),
                  c.texts);
    }
    // Checked before the invalid action below, which is meant to leave a report.
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];

    EXPECT_EQ(Texts([](GameInfoCardRenderer& r) {
                  GameInfoCardFloatingMenuRenderer::Render(r, FloatingMenuAction::Invalid, true, nullptr);
              }),
              Strings{});
    // The invalid action is reported once and stops before its title, so the card stays without
    // any text.
    EXPECT_EQ(output.Asserts(), Strings{"action != FloatingMenuAction::Invalid"});
    // Adding or removing an action fails here, a reminder that the definition holds an entry for
    // each action by its index.
    EXPECT_EQ(kFloatingMenuActionCount, 35);
    // The title and the paragraph are queued even when their strings are empty, so an action
    // without texts still gives two entries. It is enabled, hence no third.
    EXPECT_EQ(Texts([](GameInfoCardRenderer& r) {
                  GameInfoCardFloatingMenuRenderer::Render(r, FloatingMenuAction::GivePlayerWarning, true, nullptr);
              }),
              (Strings{"", ""}))
        << "an action the definition leaves out has an empty title and no text";
}
