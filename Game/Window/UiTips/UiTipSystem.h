// The guided tips ("UiTipSystem"): decides when tips are wanted, queues them first in first out in
// its flow, and shows the next queued tip whenever none is on screen, through its tip window. Each
// tip shows once for a player: the registry remembers the shown ones from one run to the next, and a
// queued tip that has been shown meanwhile is dropped when it comes up, so callers may queue a tip
// every time its condition holds. Nothing shows while Steam is not set up. Tips come from the
// online-service signals (log-in, first practice over), the game signals of tutorial matches, the
// front end's portal addresses, the match-making page, the HUD's glyph panel and the windows that
// queue their own; in a tutorial match it also looks at the player's hero about once a second (on
// the program clock) for the recall and death-summary tips and at the night for the night tip.
// While a tip points at a window, that window asks IsHighlightTarget and draws its outline of width
// kTargetOutlineWidth. Owned by the game object; main thread only.
#pragma once

#include "Game/Core/GameSlot.h"
#include "Game/Qor/QorSlot.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/Window/UiTips/UiTipEnums.h"
#include "Game/Window/UiTips/UiTipFlow.h"
#include "Game/Window/UiTips/UiTipRegistry.h"
#include "Game/Window/UiTips/UiTipWindow.h"

class UiTipOnlineFacts;
class Window;
class WorldClient;
struct UiTipPortalAddress;

class UiTipSystem : public GameSlot, public QorSlot
{
public:
    static constexpr const char* kName = "UiTipSystem";
    // The in-match checks run at most this often, in program-clock seconds.
    static constexpr float kCheckIntervalSeconds = 1.0f;
    // The recall tip shows below this fraction of the hero's hit points.
    static constexpr float kRecallHitPointFraction = 0.5f;
    // The outline the highlighted window draws around its area.
    static constexpr float kTargetOutlineWidth = 3.0f;

    // worldClient: not owned; its match state is read and, in tutorials, its pause set. May be null.
    explicit UiTipSystem(WorldClient* worldClient);
    // Out of both signal registries.
    ~UiTipSystem() override;
    UiTipSystem(const UiTipSystem&) = delete;
    UiTipSystem& operator=(const UiTipSystem&) = delete;

    // The client whose match the tips follow from now on, the window's too; may be null.
    void SetWorldClient(WorldClient* client);

    // Watches online-service signals 3 and 77 and game signals 36, 4, 10, 58 and 43.
    void ConnectSlots();
    // Out of the online-service slots (while they exist) and the game slots; once only.
    void DisconnectSlots();

    // Logged ("ShowUiTip : %s"), marked shown and handed to the window.
    void ShowUiTip(UiTipType tip);
    // False, doing nothing, without Steam set up, while a tip shows or for a tip shown before.
    bool TryShowUiTip(UiTipType tip);
    // The one way windows ask for a tip.
    void QueueTip(UiTipType tip) { flow.QueueTip(tip); }

    // The portal's new address: the tips of its page.
    void OnPortalAddressChanged(const UiTipPortalAddress& address);
    // The match-making configuration page was shown; its selected slot holds a search or not.
    void OnMatchMakingConfigurationShown(bool selectedSlotHoldsSearch);
    // The HUD's glyph panel, in a tutorial: the purchase tip when a glyph can be bought, else the
    // upgrade tip.
    void OnGlyphPanelShown(bool canPurchase);

    // Each frame, before the client world: the in-match checks, the window's fades, then the next
    // queued tip when none shows.
    void Update();

    // Whether the tip on screen highlights that window's control.
    bool IsHighlightTarget(const Window& window) const;

    // The online service's answers about the account; null for none. Not owned.
    void SetOnlineFacts(const UiTipOnlineFacts* facts) { onlineFacts = facts; }

    void OnSignal(const GameSignal& signal) override;
    void OnSignal(QorSignal& signal) override;

    UiTipWindow& GetWindow() { return window; }
    UiTipRegistry& GetRegistry() { return registry; }
    UiTipFlow& GetFlow() { return flow; }
    bool IsFirstPracticeOver() const { return isFirstPracticeOver; }

    // The client world is set up for a tutorial match.
    bool IsTutorialMatch() const;

private:
    // The tutorial kind of the client world's setup; Invalid outside a tutorial match.
    Qor::TutorialType TutorialKind() const;
    bool HasLocalHeroDef() const;
    void RunMatchChecks();

    WorldClient* worldClient;
    UiTipRegistry registry;
    UiTipWindow window;
    UiTipFlow flow;
    float lastCheckTime = 0.0f;
    bool isFirstPracticeOver = false;
    const UiTipOnlineFacts* onlineFacts = nullptr;
    bool isConnectedToQorSlots = false;
};
