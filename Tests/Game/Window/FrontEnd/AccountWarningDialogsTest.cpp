// The front end's account warning alert and appeal with the shipped definitions and English texts,
// over a client of the online service logged in to the loopback fake service, driven by SDL
// events on the dummy driver through the game's input listeners: the alert opened by a warning
// the service sends, its texts and colour per level and reason, its buttons held for the delay on
// the program's test clock, the appeal's send rule, its entries at each show, and the appeal that
// reaches the service whole, with the service's answer told back.
#include "Game/Debug/Debug.h"
#include "Game/Qor/Generated/AccountWarningNotify.h"
#include "Game/Qor/Generated/AppealAccountWarningRequest.h"
#include "Game/Qor/Generated/AppealAccountWarningResponse.h"
#include "Game/Window/FrontEnd/AccountWarningAlertDialog.h"
#include "Game/Window/FrontEnd/AccountWarningAppealDialog.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Support/FakeMatchClient.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestPresses.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedFrontEnd.h"
#include "Support/TimerBarDelayCase.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Shared by the brush list of the test bed and the check of the drawn bar, which have to use the
// same name.
constexpr const char* kAlertBarUnderlay = "Hud_UnitBar_Progress_Underlay";

// Takes the reason as a plain number, so a test can send values that WarningReason does not name,
// such as -1 and 6.
Qor::AccountWarning AccountWarningOf(int32_t level, int32_t gamesRemaining, int32_t reason)
{
    Qor::AccountWarning warning;
    warning.level = level;
    warning.gamesRemaining = gamesRemaining;
    warning.warningReason = static_cast<Qor::WarningReason>(reason);
    return warning;
}

// Runs the front end with both dialogs against the fake service, the test clock and recorded
// drawing. The members depend on each other in the order they are declared, so a new one has to go
// after whatever it uses.
class AccountWarningDialogsTest : public testing::Test
{
protected:
    // The strings are loaded before the front end is, and the slots are connected last, when the
    // dialogs they open have been set up. The destructor undoes the last two steps in reverse.
    AccountWarningDialogsTest()
    {
        for (const auto& [id, text] : ShippedEnglishStrings())
            english[id] = text;
        strings.LoadTable(ShippedEnglishStrings());
        LoadShippedFrontEnd(screen, frontEnd);
        frontEnd.Setup();
        frontEnd.ConnectSlots();
    }
    // The body runs before any member is destroyed. This matters because the screen is declared
    // after the front end and is destroyed before it, so the windows have to be taken down while
    // both still exist.
    ~AccountWarningDialogsTest() override
    {
        frontEnd.DisconnectSlots();
        frontEnd.Teardown();
    }

    // A missing id fails with the id in the message instead of only as a text that does not match.
    // It is a non-fatal check, as the fatal kind cannot be used in a method that returns a value.
    std::string English(const std::string& id) const
    {
        const auto found = english.find(id);
        EXPECT_NE(found, english.end()) << id;
        return found != english.end() ? found->second : "";
    }
    static std::string Text(const ScreenLabel& label)
    {
        char text[ScreenLabel::kTextCapacity] = {};
        label.GetText(text, ScreenLabel::kTextCapacity);
        return text;
    }
    // The press goes through the game's input listeners, so the window that gets the key is chosen
    // by the screen and not by the test.
    void Key(SDL_Keycode keycode, SDL_Scancode scancode, uint16_t mod = KMOD_NONE)
    {
        PressSdlKey(listening.input, keycode, scancode, mod);
    }
    void Enter(uint16_t mod = KMOD_NONE) { Key(SDLK_RETURN, SDL_SCANCODE_RETURN, mod); }
    void ClickOn(const Window& window)
    {
        // Rendered before the area is read, so the click lands where the window stood in the
        // latest frame, also right after a dialog was shown.
        screen.Render();
        ClickSdlAt(listening.input, window.Area());
    }
    // Sets the text directly instead of typing it, so the send button has to follow the entry's
    // text and not key presses.
    void SetEntry(ScreenTextEntry& entry, const char* text) { entry.SetTextUtf8(text); }
    // Pumps the client until the condition holds.
    template <typename Condition>
    bool PumpUntil(Condition&& condition)
    {
        return scene.PumpUntil(condition);
    }

    // First, so that its clock, log, slots and pools are the whole test's.
    QorClientScene scene;
    // Installed before the front end is built, and released only after it is gone.
    ScopedGlobal<QorClient> qorGlobal{g_qorClient, &scene.client};
    // This and the clock are references into the scene, so they have to stay below it.
    OutputCapture& capture = scene.steam.output;
    ScopedTestClock& clock = scene.steam.clock;
    std::map<std::string, std::string> english;
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    ScopedSdlVideo video;
    FakeMatchClient client;
    FrontEnd frontEnd{&client};
    // The dialogs belong to the front end. These references have to follow it in the declaration
    // order.
    AccountWarningAlertDialog& alert = frontEnd.GetAccountWarningAlertDialog();
    AccountWarningAppealDialog& appeal = frontEnd.GetAccountWarningAppealDialog();
    ScreenTestBed screen{
        // Every brush the shown front end draws: the LAN page's behind the dialogs, then theirs.
        {"ScreenDialog_LanBackdrop", "ScreenDialog_LanTitleUnderlay", "FrontEnd_ButtonQuiet",
         "ScreenDialog_ArrowLifetime", "ScreenDialog_FrameUnderlay", "ScreenDialog_TitleUnderlay",
         "ScreenDialog_CloseIcon", "ScreenDialog_ContentBackdrop", "FrontEnd_Button", kAlertBarUnderlay,
         "Hud_UnitBar_Progress_Fill", "Hud_UnitBar_Progress_Missing", "Hud_UnitBar_Progress_Fill_EndCap"},
        {"ui_click", "ui_confirm"},
        1920,
        1080};
    // After the bed, whose pool registry it needs.
    ScopedStringSystem strings;
    // Declared last and so destroyed first: input stops before the screen and the dialogs it leads
    // to go away.
    SdlListeningGame listening;
};
} // namespace

TEST_F(AccountWarningDialogsTest, TheShippedDialogsHoldTheirWindowsInsideTheirFrames)
{
    EXPECT_STREQ(alert.Name(), "AccountWarningAlertDialog");
    // The expected order is part of the check: the children are compared by index, not just looked
    // up. A window added to the shipped definition has to be added here at the same place.
    const std::vector<Window*> alertChildren = {&alert.GetReasonLabel(), &alert.GetLevelDescriptionLabel(),
                                                &alert.GetOpenAppealButton(), &alert.GetCloseButton(),
                                                &alert.GetTimerBarPanel()};
    // Fatal on a mismatch, because the loop below indexes the panel's children by this list.
    ASSERT_EQ(alert.ContentPanel().Children().Count(), static_cast<int32_t>(alertChildren.size()));
    for (size_t i = 0; i < alertChildren.size(); ++i)
        EXPECT_EQ(alert.ContentPanel().Children()[static_cast<int32_t>(i)], alertChildren[i]) << i;
    EXPECT_STREQ(appeal.Name(), "AccountWarningAppealDialog");
    EXPECT_STREQ(appeal.GetSendButton().Name(), "_sendButton");
    const std::vector<Window*> appealChildren = {&appeal.GetEmailLabel(),    &appeal.GetEmailEntry(),
                                                 &appeal.GetArgumentLabel(), &appeal.GetArgumentEntry(),
                                                 &appeal.GetCancelButton(),  &appeal.GetSendButton()};
    ASSERT_EQ(appeal.ContentPanel().Children().Count(), static_cast<int32_t>(appealChildren.size()));
    for (size_t i = 0; i < appealChildren.size(); ++i)
        EXPECT_EQ(appeal.ContentPanel().Children()[static_cast<int32_t>(i)], appealChildren[i]) << i;
    // The entries themselves limit the text to 255 characters, the length the test of the whole
    // appeal uses.
    EXPECT_EQ(appeal.GetEmailEntry().MaxLength(), 255);
    EXPECT_EQ(appeal.GetArgumentEntry().MaxLength(), 255);
    EXPECT_FLOAT_EQ(alert.GetAlertDef().buttonEnableDelay, 5.0f);
    EXPECT_FALSE(alert.IsVisible());
    EXPECT_FALSE(appeal.IsVisible());
    // Before its first show the alert holds -1 instead of a reading of the clock.
    EXPECT_FLOAT_EQ(alert.GetShowTime(), -1.0f);

    // Level 2 makes the appeal button visible, so each child of the alert is laid out. Both
    // dialogs are shown before the single render, and their areas are read after it.
    alert.Show(AccountWarningOf(2, 3, static_cast<int32_t>(Qor::WarningReason::Afk)));
    appeal.Show();
    screen.Render();
    // The casts give the braced list one element type. The two dialogs have different classes, and
    // the list could not be deduced without them.
    for (ScreenModalDialog* dialog :
         {static_cast<ScreenModalDialog*>(&alert), static_cast<ScreenModalDialog*>(&appeal)})
    {
        const Rect frame = dialog->DialogFrame().Area();
        for (int32_t i = 0; i < dialog->ContentPanel().Children().Count(); ++i)
        {
            const Rect area = dialog->ContentPanel().Children()[i]->Area();
            // The area also has to be at least one pixel in each direction, since an empty one
            // would lie inside the frame without being seen.
            EXPECT_TRUE(area.left >= frame.left && area.right <= frame.right && area.top >= frame.top &&
                        area.bottom <= frame.bottom && area.right > area.left && area.bottom > area.top)
                << dialog->Name() << " " << dialog->ContentPanel().Children()[i]->Name();
        }
    }
    // Strictly less, so the two buttons may not touch or overlap.
    EXPECT_LT(alert.GetOpenAppealButton().Area().right, alert.GetCloseButton().Area().left) << "appeal on the left";
    EXPECT_LT(appeal.GetCancelButton().Area().right, appeal.GetSendButton().Area().left) << "cancel on the left";
    EXPECT_LT(appeal.GetEmailEntry().Area().bottom, appeal.GetArgumentEntry().Area().top);
    // The bar is drawn in its normal state even though the delay has only just begun and the
    // buttons are still disabled.
    for (const RecordingPainter::DrawnBrush& drawn : screen.painter.BrushesOf(kAlertBarUnderlay))
        EXPECT_EQ(drawn.state, static_cast<int32_t>(BrushState::Normal));
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(AccountWarningDialogsTest, TheAlertTellsTheReasonAndTheLevelInTheLevelsColour)
{
    const Color level0 = alert.GetAlertDef().warningLevel0DescriptionColor;
    const Color level1 = alert.GetAlertDef().warningLevel1DescriptionColor;
    // If both colours were the same, the colour column below would prove nothing, so the test
    // stops here.
    ASSERT_NE(Color::ToArgb32(level0), Color::ToArgb32(level1)) << "the shipped colours tell the levels apart";
    struct Case
    {
        int32_t level;
        int32_t reason;
        const char* reasonId;      // null: empty, after a report
        const char* descriptionId; // null: empty, after a report
        Color color;
        bool appealVisible;
    };
    // Level 0 has its own colour, and each other level, even the unknown 3 and -1, uses that of
    // level 1. The appeal button depends on the number alone and shows from 2 up: level 3 has no
    // description but still offers the appeal, level -1 does not. Reasons run from 0 to 5, so -1
    // and 6 lie just outside on either side.
    const Case cases[] = {
        {0, 0, "FrontEnd_AccountWarningAlertDialog_Reason_None", "FrontEnd_AccountWarningAlertDialog_Level0", level0,
         false},
        {1, 2, "FrontEnd_AccountWarningAlertDialog_Reason_Afk", "FrontEnd_AccountWarningAlertDialog_Level1", level1,
         false},
        {2, 2, "FrontEnd_AccountWarningAlertDialog_Reason_Afk", "FrontEnd_AccountWarningAlertDialog_Level2", level1,
         true},
        {2, 1, "FrontEnd_AccountWarningAlertDialog_Reason_ModeratorChanged",
         "FrontEnd_AccountWarningAlertDialog_Level2", level1, true},
        {1, 3, "FrontEnd_AccountWarningAlertDialog_Reason_VerbalAbuse", "FrontEnd_AccountWarningAlertDialog_Level1",
         level1, false},
        {1, 4, "FrontEnd_AccountWarningAlertDialog_Reason_OffensiveLanguage",
         "FrontEnd_AccountWarningAlertDialog_Level1", level1, false},
        {2, 5, "FrontEnd_AccountWarningAlertDialog_Reason_Spamming", "FrontEnd_AccountWarningAlertDialog_Level2",
         level1, true},
        {1, -1, nullptr, "FrontEnd_AccountWarningAlertDialog_Level1", level1, false},
        {1, 6, nullptr, "FrontEnd_AccountWarningAlertDialog_Level1", level1, false},
        {3, 2, "FrontEnd_AccountWarningAlertDialog_Reason_Afk", nullptr, level1, true},
        {-1, 2, "FrontEnd_AccountWarningAlertDialog_Reason_Afk", nullptr, level1, false},
    };
    for (const Case& c : cases)
    {
        // The capture keeps the reports of earlier cases, so each case counts only what it adds.
        const size_t assertsBefore = capture.Asserts().size();
        alert.Show(AccountWarningOf(c.level, 4, c.reason));
        // The warning is kept as it came, also when its level or reason has no text.
        EXPECT_EQ(alert.GetWarning().level, c.level);
        EXPECT_EQ(alert.GetWarning().gamesRemaining, 4);
        EXPECT_EQ(Text(alert.GetReasonLabel()), c.reasonId != nullptr ? English(c.reasonId) : "")
            << c.level << " " << c.reason;
        EXPECT_EQ(Text(alert.GetLevelDescriptionLabel()), c.descriptionId != nullptr ? English(c.descriptionId) : "")
            << c.level << " " << c.reason;
        EXPECT_EQ(Color::ToArgb32(alert.GetLevelDescriptionLabel().TextColor()), Color::ToArgb32(c.color)) << c.level;
        EXPECT_EQ(alert.GetOpenAppealButton().IsVisible(), c.appealVisible) << c.level;
        // One report for each text that cannot be found. Level 1 with reason 6 gives 1 + 0, and
        // level 2 with reason 5 gives none.
        const size_t reports = (c.reasonId == nullptr ? 1 : 0) + (c.descriptionId == nullptr ? 1 : 0);
        // Two frames, so that a report made while drawing would raise the count above the one made
        // at the show.
        screen.Render();
        screen.Render();
        EXPECT_EQ(capture.Asserts().size() - assertsBefore, reports)
            << "once, at the show: " << c.level << " " << c.reason;
        alert.Close();
    }
    // The unknown values are reported as asserts and not as errors.
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(AccountWarningDialogsTest, BothButtonsWaitForTheDelayWhileTheBarFallsFromFullToEmpty)
{
    // The times add up within a show. With a delay of 5 seconds the clock stands at 0, 1250, 3750,
    // 4999, 5000 and 10000 milliseconds, so 1250 leaves 0.75 and 3750 leaves 0.25. The last step
    // shows that the fraction stays at zero and does not go negative. A delay of zero or less
    // counts as already over, without a division by it.
    const TimerBarDelayCase cases[] = {
        {5.0f, {{0, 1.0f}, {1250, 0.75f}, {2500, 0.25f}, {1249, 0.001f / 5.0f}, {1, 0.0f}, {5000, 0.0f}}},
        {0.0f, {{0, 0.0f}}},
        {-2.0f, {{0, 0.0f}}},
    };
    for (const TimerBarDelayCase& c : cases)
    {
        // Changes the alert's own definition before the show, in place of the shipped 5 seconds.
        alert.GetAlertDef().buttonEnableDelay = c.delay;
        // Each show starts the delay again, also after a show that ran it out.
        for (int show = 0; show < 2; ++show)
        {
            alert.Show(AccountWarningOf(2, 3, 2));
            // The show time is taken from the test clock, so the delay moves only when a test
            // advances it.
            EXPECT_FLOAT_EQ(alert.GetShowTime(), clock.Seconds());
            for (const TimerBarStep& step : c.steps)
            {
                clock.Advance(step.advanceMilliseconds);
                // The tolerance is below the 0.0002 left one millisecond before the end, so that
                // step can still be told from zero.
                EXPECT_NEAR(alert.RemainingFraction(), step.fraction, 1e-4f) << c.delay << " " << clock.Seconds();
                // Checked before the frame is drawn, so the buttons have to follow the clock and
                // not the rendering. At 4999 milliseconds they are still held, at 5000 they are
                // free.
                EXPECT_EQ(alert.GetOpenAppealButton().IsEnabled(), step.fraction <= 0.0f) << c.delay;
                EXPECT_EQ(alert.GetCloseButton().IsEnabled(), step.fraction <= 0.0f) << c.delay;
                screen.Render();
                // The panel takes over the fraction when it is drawn, which is why this one is
                // read after the render.
                EXPECT_NEAR(alert.GetTimerBarPanel().GetDrawnFraction(), step.fraction, 1e-4f);
            }
        }
        alert.Close();
    }
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(AccountWarningDialogsTest, DisabledButtonsAndEnterDoNothingUntilTheDelayEndsThenCloseAndAppealClose)
{
    alert.Show(AccountWarningOf(2, 3, 2));
    // No time has passed since the show, so both clicks and the key fall within the delay. None of
    // them may be kept and carried out once it ends.
    ClickOn(alert.GetCloseButton());
    ClickOn(alert.GetOpenAppealButton());
    Enter();
    EXPECT_TRUE(alert.IsVisible()) << "both buttons and Enter wait for the delay";
    EXPECT_FALSE(appeal.IsVisible());

    clock.Advance(5000);
    // The delay is over here, so it is the Alt key alone that keeps Enter from closing the alert.
    Enter(KMOD_LALT);
    EXPECT_TRUE(alert.IsVisible()) << "Alt+Enter is no press";
    struct Case
    {
        const char* what;
        uint16_t mod; // Enter with these; KMOD_MODE: a click on close instead
    };
    for (const Case& c : {Case{"Enter", KMOD_NONE}, Case{"Ctrl+Enter", KMOD_LCTRL}, Case{"Shift+Enter", KMOD_LSHIFT},
                          Case{"Ctrl+Shift+Enter", KMOD_LCTRL | KMOD_LSHIFT}, Case{"close", KMOD_MODE}})
    {
        // Showing the alert again restarts the delay, so each way to close it needs its own 5
        // seconds. The first pass shows it while it is still open from the Alt+Enter check.
        alert.Show(AccountWarningOf(2, 3, 2));
        clock.Advance(5000);
        if (c.mod == KMOD_MODE)
            ClickOn(alert.GetCloseButton());
        else
            Enter(c.mod);
        EXPECT_FALSE(alert.IsVisible()) << c.what;
        // Enter stands for the close button and not for the appeal, so neither way of closing may
        // open the other dialog.
        EXPECT_FALSE(appeal.IsVisible()) << c.what;
    }

    alert.Show(AccountWarningOf(2, 3, 2));
    clock.Advance(5000);
    ClickOn(alert.GetOpenAppealButton());
    EXPECT_FALSE(alert.IsVisible()) << "the alert closes as the appeal opens";
    EXPECT_TRUE(appeal.IsVisible());
    ClickOn(appeal.GetCancelButton());
    EXPECT_FALSE(appeal.IsVisible());
    // Both dialogs have to be off the root's list of modal dialogs too, not just hidden.
    EXPECT_TRUE(screen.bed.Root().OpenModalDialogs().IsEmpty());
    EXPECT_FALSE(scene.service.HasReceived(Qor::MessageId::AppealAccountWarningRequest)) << "cancel sends nothing";
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(AccountWarningDialogsTest, SendNeedsBothTextsAndEachShowEmptiesTheArgumentOnly)
{
    struct Case
    {
        const char* email;
        const char* argument;
        bool enabled;
    };
    // The only pair that can be sent comes last, so its texts are still in the entries for the
    // second half of the test.
    const Case cases[] = {
        {"", "", false},
        {"ferra@example.com", "", false},
        {"", "It was a disconnect.", false},
        {"ferra@example.com", "It was a disconnect.", true},
    };
    appeal.Show();
    for (const Case& c : cases)
    {
        SetEntry(appeal.GetEmailEntry(), c.email);
        SetEntry(appeal.GetArgumentEntry(), c.argument);
        // The rule is asked of the dialog, and the button's own state is read next to it, so the
        // two cannot drift apart.
        EXPECT_EQ(appeal.IsSendButtonEnabled(), c.enabled) << c.email << " / " << c.argument;
        EXPECT_EQ(appeal.GetSendButton().IsEnabled(), c.enabled);
        // Pressing here would send the appeal and close the dialog, which the second half still
        // needs open with its texts.
        if (c.enabled)
            continue;
        // The key and the button are tried separately, as each could send on its own path.
        Enter();
        ClickOn(appeal.GetSendButton());
        EXPECT_TRUE(appeal.IsVisible()) << "nothing to send: " << c.email << " / " << c.argument;
    }
    EXPECT_FALSE(scene.service.HasReceived(Qor::MessageId::AppealAccountWarningRequest));

    // The address is kept while the argument is emptied. With one text missing, the send button is
    // disabled again at the new show.
    appeal.Close();
    appeal.Show();
    char text[TextEntry::kUtf8BufferSize] = {};
    ASSERT_TRUE(appeal.GetEmailEntry().GetTextUtf8(text, sizeof(text)));
    EXPECT_STREQ(text, "ferra@example.com") << "the address typed once stays";
    EXPECT_EQ(appeal.GetArgumentEntry().TextLength(), 0);
    EXPECT_FALSE(appeal.GetSendButton().IsEnabled());
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(AccountWarningDialogsTest, AWarningTheServiceSendsOpensTheAlertAndTheAppealReachesItWhole)
{
    // Needed for the appeal at the end, which a client that is not logged in cannot send.
    ASSERT_TRUE(scene.LogIn());
    EXPECT_FALSE(alert.IsVisible()) << "the log-in's own warning leaves no games to serve";
    Qor::AccountWarningNotify notify;
    notify.warning = AccountWarningOf(2, 3, static_cast<int32_t>(Qor::WarningReason::Afk));
    ASSERT_TRUE(scene.service.Send(notify));
    // The client handles the notification only while it is pumped, so the alert opens some time
    // after the send.
    ASSERT_TRUE(PumpUntil([&] { return alert.IsVisible(); }));
    EXPECT_EQ(alert.GetWarning().level, 2);
    EXPECT_EQ(alert.GetWarning().gamesRemaining, 3);
    EXPECT_EQ(Text(alert.GetReasonLabel()), English("FrontEnd_AccountWarningAlertDialog_Reason_Afk"));

    // Runs out the delay, without which the click on the appeal button would do nothing.
    clock.Advance(5000);
    ClickOn(alert.GetOpenAppealButton());
    ASSERT_TRUE(appeal.IsVisible());
    // 255 characters, Cyrillic letters joined by dashes with the number and ellipsis signs, which take
    // three bytes each: the whole text is longer than 513 bytes of UTF-8.
    const std::u16string pattern = u"Прошу—снять—предупреждение№2—связь—оборвалась…";
    std::u16string argument;
    // Repeats the pattern until it is long enough, then cuts it to exactly 255, the entry's limit.
    // Each of its characters takes one UTF-16 unit, so the cut cannot split one.
    while (argument.size() < 255)
        argument += pattern;
    argument.resize(255);
    appeal.GetArgumentEntry().SetText(argument.c_str());
    ASSERT_EQ(appeal.GetArgumentEntry().TextLength(), 255);
    char expected[TextEntry::kUtf8BufferSize] = {};
    // The expected bytes are read back from the entry, so the request is compared with what the
    // player would see there.
    ASSERT_TRUE(appeal.GetArgumentEntry().GetTextUtf8(expected, sizeof(expected)));
    // Makes sure the argument is long enough to test what the comment above describes. A shorter
    // pattern would let a cut text go unnoticed.
    ASSERT_GT(std::string(expected).size(), 513u);
    // An address outside ASCII, to show that the email also arrives as UTF-8 without loss.
    SetEntry(appeal.GetEmailEntry(), "ферра@пример.рф");
    ClickOn(appeal.GetSendButton());
    // The appeal closes on sending and does not wait for the service's answer.
    EXPECT_FALSE(appeal.IsVisible());

    const std::unique_ptr<Qor::Message> sent =
        scene.service.WaitForMessage(Qor::MessageId::AppealAccountWarningRequest);
    ASSERT_NE(sent, nullptr);
    // The cast is valid because the wait asked for a message of exactly this id.
    const auto& request = static_cast<const Qor::AppealAccountWarningRequest&>(*sent);
    EXPECT_STREQ(request.email.GetBuffer(), "ферра@пример.рф");
    EXPECT_STREQ(request.argument.GetBuffer(), expected) << "sent whole";

    Qor::AppealAccountWarningResponse response;
    // A refusal with a reason of its own, so the player has to be told that an appeal is already
    // open and not just that it failed.
    response.statusCode = Qor::StatusCode::AccountHasOpenWarningAppeal;
    ASSERT_TRUE(scene.service.Send(response));
    ASSERT_TRUE(PumpUntil([&] { return frontEnd.GetMessageDialog().IsVisible(); }));
    EXPECT_EQ(std::string(frontEnd.GetMessageDialog().GetMessageText()),
              English("FrontEnd_appealAccountWarningFailedAlreadyHasOpenAppealMessage"));
    // The first report is read only when the check fails, so an empty list is not indexed.
    EXPECT_TRUE(scene.Asserts().empty()) << scene.Asserts()[0];
    EXPECT_TRUE(scene.Errors().empty()) << scene.Errors()[0];
}

TEST_F(AccountWarningDialogsTest, AnAppealTheClientCannotSendIsToldToThePlayer)
{
    appeal.Show();
    SetEntry(appeal.GetEmailEntry(), "ferra@example.com");
    SetEntry(appeal.GetArgumentEntry(), "It was a disconnect.");
    // There was no log-in, so the client cannot send. The appeal closes all the same, and the
    // message stands there right after the click, without the client being pumped.
    ClickOn(appeal.GetSendButton());
    EXPECT_FALSE(appeal.IsVisible());
    ASSERT_TRUE(frontEnd.GetMessageDialog().IsVisible()) << "never logged in";
    // The general failure text, unlike the one for an appeal that is already open, since no answer
    // came from the service.
    EXPECT_EQ(std::string(frontEnd.GetMessageDialog().GetMessageText()),
              English("FrontEnd_appealAccountWarningFailedMessage"));
    // Being unable to send is an expected case: the player is told, but nothing is reported as an
    // error or an assert.
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}
