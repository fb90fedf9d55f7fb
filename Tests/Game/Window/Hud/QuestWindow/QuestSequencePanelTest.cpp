// The quest sequence's five slots on the quest window's worlds: which quest each slot shows by the
// current slot, the schedule's current index and the match's number of quests (a table); what a
// slot draws for a quest, for none and for a quest not created yet; the pulse only over the
// running quest; the cards; the next-quest tip; and the definition's exact slot count.
#include "Game/Window/Hud/QuestWindow/QuestSequencePanel.h"

#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/OutputCapture.h"
#include "Support/QuestWindowWorlds.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlobal.h"
#include "Support/WholeAreaLayout.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Indices = std::vector<int32_t>;

// Lays the panel out by hand and replaces its painter with a recording one, so a test can name
// what a slot draws. The quests come from the base fixture's worlds, and the shared slot look is
// filled in code instead of being read from a file.
class QuestSequencePanelTest : public QuestWindowWorlds
{
protected:
    QuestSequencePanelTest()
    {
        data.Write("Texture/sheet.tga", "not read by the fake textures");
        // The animation and its manifest are written before Setup is called. The global already
        // points at this system by then, because members are initialised before the constructor's
        // body runs.
        WriteBrushAnimation(data, "Pulse", BrushAnimationText().Text());
        WriteBrushAnimationManifest(data, {"Pulse"});
        animations.Setup();
        // One look serves all five slots, so setting it here changes each of them.
        QuestSequenceSlotDef& look = panel.GetSlotDef();
        look.iconLayout = WholeAreaLayout();
        // These margins of 2 are what the icon's rectangle is checked against later.
        look.iconLayout.margins.left = 2;
        look.iconLayout.margins.top = 2;
        look.iconLayout.margins.right = 2;
        look.iconLayout.margins.bottom = 2;
        look.activeOverlayLayout = WholeAreaLayout();
        look.underlay = BrushId("SlotUnder");
        look.overlay = BrushId("SlotOver");
        look.emptyQuestOverlay = BrushId("SlotEmpty");
        look.activeOverlay.SetName("Pulse");
        // Makes the second slot the current one, leaving one slot for the quest before it and
        // three for those after.
        panel.GetSequenceDef().currentQuestPanelIndex = 1;
        panel.SetArea(Rect(0, 0, 250, 50));
        // The slots stand side by side, 50 pixels each; slot 3, for instance, covers x 150 to 200.
        for (int32_t i = 0; i < QuestSequencePanel::kSlotCount; ++i)
            panel.GetSlot(i).SetArea(Rect(i * 50, 0, i * 50 + 50, 50));
    }
    // The destructor's body runs before the members are destroyed, so the global and the data
    // folder still exist during Teardown.
    ~QuestSequencePanelTest() override { animations.Teardown(); }

    Indices SlotIndices() const
    {
        Indices indices;
        for (int32_t i = 0; i < QuestSequencePanel::kSlotCount; ++i)
            indices.push_back(panel.QuestIndexForSlot(i));
        return indices;
    }

    // The names of the test's brushes one frame of the slot queued, the pulse as "Pulse".
    Strings Drawn(QuestSequenceIconPanel& slot)
    {
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        // Both passes of the slot go into one recording, so the result shows their combined order:
        // what is drawn before the children, then what is drawn after them.
        slot.OnRender(context);
        slot.OnRenderAfterChildren(context);
        recording.Finish();
        Strings drawn;
        for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
        {
            // A brush that matches none of the known names keeps the question mark. The pulse's
            // brush is not in kBrushes, so this is how it appears in a slot's list.
            std::string name = "?";
            for (const std::string& known : kBrushes)
                if (each.brush == recording.FindBrush(known.c_str()))
                    name = known;
            drawn.push_back(name);
        }
        return drawn;
    }

    // Declaration order matters from here down, as members are initialised in that order:
    // recording takes kBrushes and data, and animationsGlobal takes the address of animations.
    const Strings kBrushes = {"SlotUnder", "SlotOver", "SlotEmpty", "Icon_Quest_0", "Icon_Quest_1", "Icon_Quest_2"};
    ScopedDataFolder data;
    RecordingPainter recording{kBrushes, &data};
    BrushAnimationSystem animations;
    ScopedGlobal<BrushAnimationSystem> animationsGlobal{g_brushAnimationSystem, &animations};
    QuestSequencePanel panel{&hud};
};
} // namespace

TEST_F(QuestSequencePanelTest, EachSlotShowsTheQuestAtItsDistanceFromTheCurrentSlot)
{
    EXPECT_STREQ(panel.Name(), "QuestSequencePanel");
    EXPECT_EQ(panel.GetIconPanel().Parent(), &panel);
    for (int32_t i = 0; i < QuestSequencePanel::kSlotCount; ++i)
    {
        EXPECT_STREQ(panel.GetSlot(i).Name(), "QuestPanel");
        EXPECT_EQ(panel.GetSlot(i).Parent(), &panel.GetIconPanel());
    }
    Schedule(3, 5);
    struct Case
    {
        const char* name;
        int32_t currentSlot;
        int32_t finishedQuests;
        Indices indices;
    };
    // A slot shows the schedule's current index plus the slot's distance from the current slot, or
    // -1 when that falls outside the match's quests. With slot 1 current after two quests, slot 0
    // gives 2 + 0 - 1 = 1, while slot 4 gives 2 + 4 - 1 = 5, which a match of five does not have.
    const Case cases[] = {
        {"the second slot current at the start", 1, 0, {-1, 0, 1, 2, 3}},
        {"the first slot current at the start", 0, 0, {0, 1, 2, 3, 4}},
        {"the third slot current at the start: the one before stays -1", 2, 0, {-1, -1, 0, 1, 2}},
        {"after two quests, later slots stop at the match's five", 1, 2, {1, 2, 3, 4, -1}},
        {"after three quests", 3, 3, {0, 1, 2, 3, 4}},
    };
    // Counts across the cases, which share one schedule. Quests can only be finished, not taken
    // back, so the cases must be ordered by a finishedQuests that never falls.
    int32_t finished = 0;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        for (; finished < each.finishedQuests; ++finished)
        {
            StartCurrentQuest();
            FinishActiveQuest(0);
        }
        // The new current slot takes effect at the next question without any rebuilding, as
        // QuestIndexForSlot reads it from the definition.
        panel.GetSequenceDef().currentQuestPanelIndex = each.currentSlot;
        EXPECT_EQ(SlotIndices(), each.indices);
    }
    OutputCapture capture;
    // Slots are numbered 0 to 4, so 5 is the first invalid one: it is reported by an assert and
    // answered with -1, the same value as for a slot without a quest.
    EXPECT_EQ(panel.QuestIndexForSlot(5), -1);
    EXPECT_EQ(capture.Asserts(), Strings{"IsIndexValid(i)"});
}

TEST_F(QuestSequencePanelTest, ASlotDrawsItsQuestOrAnEmptyFrameAndPulsesOnlyOverTheRunningQuest)
{
    // Three quests created of a match of five: slot 4 shows index 3, which does not exist yet.
    Schedule(3, 5);
    // Slot 0 lies before the first quest and has index -1. It keeps its underlay but gets the
    // empty overlay in place of both icon and normal overlay.
    EXPECT_EQ(Drawn(panel.GetSlot(0)), (Strings{"SlotUnder", "SlotEmpty"}));
    EXPECT_EQ(Drawn(panel.GetSlot(1)), (Strings{"SlotUnder", "Icon_Quest_0", "SlotOver"}));
    EXPECT_EQ(Drawn(panel.GetSlot(3)), (Strings{"SlotUnder", "Icon_Quest_2", "SlotOver"}));
    EXPECT_EQ(Drawn(panel.GetSlot(4)), (Strings{"SlotUnder", "SlotEmpty"})) << "a quest not created yet";
    StartCurrentQuest();
    // Drawn for its recording rather than its result. The rectangle has to be read before the next
    // call of Drawn records another slot.
    Drawn(panel.GetSlot(3));
    ASSERT_EQ(recording.BrushesOf("Icon_Quest_2").size(), 1u);
    // Slot 3 covers 150 to 200 across and 0 to 50 down; taking 2 off each side leaves this
    // rectangle.
    EXPECT_EQ(recording.BrushesOf("Icon_Quest_2")[0].rect, Rect(152, 2, 198, 48)) << "inside the slot's margins";
    EXPECT_EQ(Drawn(panel.GetSlot(1)), (Strings{"SlotUnder", "Icon_Quest_0", "SlotOver", "?"}))
        << "the running quest's slot pulses";
    EXPECT_EQ(Drawn(panel.GetSlot(2)), (Strings{"SlotUnder", "Icon_Quest_1", "SlotOver"}));
    FinishActiveQuest(0);
    // Finishing moves the schedule on, so the same slot now shows the next quest. That quest has
    // not been started, so there is no pulse although the slot is the current one.
    EXPECT_EQ(Drawn(panel.GetSlot(1)), (Strings{"SlotUnder", "Icon_Quest_1", "SlotOver"})) << "no quest runs";
}

TEST_F(QuestSequencePanelTest, TheCardIsTheSlotsQuestAndTheTipPointsAtTheThirdSlot)
{
    Schedule(3, 5);
    struct Case
    {
        int32_t slot;
        bool hasCard;
    };
    // Slot 0 has no quest index and slot 4 points at index 3, which is not created yet; slots 1
    // and 3 show quests 0 and 2.
    for (const Case& each : {Case{0, false}, Case{1, true}, Case{3, true}, Case{4, false}})
    {
        // Each case gets a new card, so an anchor left by an earlier slot cannot pass for this
        // slot's answer.
        GameInfoCard card;
        GameInfoCardRenderer& renderer = card.GetRenderer();
        renderer.BeginRenderToNull(1.0f, 1.0f);
        panel.GetSlot(each.slot).FillGameInfoCard(card, Point(10, 10));
        renderer.EndRenderToNull();
        // The bottom anchor serves as the sign that the slot filled the card. Comparing it with
        // hasCard checks both directions, including that a slot without a quest leaves the anchor
        // alone.
        EXPECT_EQ(renderer.GetAnchorType() == GameInfoCardAnchorType::Bottom, each.hasCard) << each.slot;
        if (each.hasCard)
        {
            EXPECT_EQ(renderer.GetAnchorArea(), panel.GetSlot(each.slot).Area()) << each.slot;
        }
    }
    UiTipHighlightAreaQuery next(UiTipType::HudSiegeNextQuestIcon);
    panel.FillUiTipHighlightArea(next);
    // Slot 1 is the current one in this fixture, so the next quest's icon is in slot 2, and that
    // slot is also named as the answering window.
    EXPECT_EQ(next.HighlightArea(), panel.GetSlot(2).Area());
    EXPECT_EQ(next.AnsweringWindow(), &panel.GetSlot(2));
    UiTipHighlightAreaQuery other(UiTipType::HudSiegeTopBar);
    panel.FillUiTipHighlightArea(other);
    // A query for another tip must stay unanswered, so that the panel does not claim a highlight
    // that belongs to a different window.
    EXPECT_FALSE(other.HasHighlightArea());

    // Taking the world away comes last, since the slots need it to find their quests in all the
    // checks before.
    matchClient.world = nullptr;
    OutputCapture capture;
    GameInfoCard card;
    panel.GetSlot(1).FillGameInfoCard(card, Point(10, 10));
    EXPECT_EQ(capture.Asserts(), Strings{"worldClient != NULL"});
}

TEST(QuestSequencePanelDefTest, TheDefinitionHoldsExactlyFiveSlots)
{
    // One below, the right count and one above, so both a missing and a surplus slot are covered.
    for (int32_t count : {4, 5, 6})
    {
        SCOPED_TRACE(count);
        WindowTestBed bed;
        // No HUD is needed, as the test only loads the definition and never asks the panel about
        // quests.
        QuestSequencePanel panel(nullptr);
        // The definition is registered under the same name as the file written below, and both
        // have to be done before LoadAllDefs.
        bed.Register(panel.GetSequenceDef(), "Sequence");
        std::vector<std::string> lines = {"layout",
                                          "\tanchors 1, 1, 0, 0",
                                          "\tmargins 0, 0, 0, 0",
                                          "\tsize 100, 20",
                                          "underlay \"\"",
                                          "currentQuestPanelIndex 2",
                                          "sharedDef",
                                          "\ticonLayout",
                                          "\t\tanchors 1, 1, 1, 1",
                                          "\t\tmargins 0, 0, 0, 0",
                                          "\t\tsize 0, 0",
                                          "\tactiveOverlayLayout",
                                          "\t\tanchors 1, 1, 1, 1",
                                          "\t\tmargins 0, 0, 0, 0",
                                          "\t\tsize 0, 0",
                                          "\tunderlay \"SlotUnder\"",
                                          "\toverlay \"\"",
                                          "\tactiveOverlay \"\"",
                                          "\temptyQuestOverlay \"\"",
                                          "iconPanel",
                                          "\tlayout",
                                          "\t\tanchors 1, 1, 1, 1",
                                          "\t\tmargins 0, 0, 0, 0",
                                          "\t\tsize 0, 0",
                                          "\tunderlay \"\"",
                                          "questPanelCount " + std::to_string(count)};
        // Writes as many slot blocks as the count announces, so the file agrees with itself and
        // only the required five is violated. The left margin grows by 20 for each slot, which
        // gives slot 4 the 80 checked below.
        for (int32_t i = 0; i < count; ++i)
            for (const std::string& line :
                 {std::string("questPanel"), std::string("\tlayout"), std::string("\t\tanchors 1, 1, 0, 0"),
                  "\t\tmargins " + std::to_string(i * 20) + ", 0, 0, 0", std::string("\t\tsize 20, 20"),
                  std::string("\tunderlay \"\"")})
                lines.push_back(line);
        bed.WriteWindowFile("Sequence", lines);
        OutputCapture capture;
        bed.LoadAllDefs();
        EXPECT_EQ(panel.GetSequenceDef().currentQuestPanelIndex, 2);
        EXPECT_STREQ(panel.GetSlotDef().underlay.GetName(), "SlotUnder");
        if (count == 5)
        {
            EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
            EXPECT_EQ(panel.GetSlot(4).GetDef().layout.margins.left, 80);
        }
        else
        {
            // The slots' definitions that follow are then skipped, each reported as unknown.
            ASSERT_FALSE(capture.Errors().empty());
            const std::string expected =
                "questPanelCount does not have correct count. " + std::to_string(count) + " specified but 5 required.";
            // Only the first error is compared, as the skipped slot definitions add more after it.
            // The search allows other text around the message.
            EXPECT_NE(capture.Errors()[0].find(expected), std::string::npos) << capture.Errors()[0];
            // With a wrong count not even the slots that would have fitted are read: a file with
            // six leaves slot 0 as untouched as a file with four.
            EXPECT_FALSE(panel.GetSlot(0).GetDef().layout.isValid) << "no slot read from a wrong count";
        }
    }
}
