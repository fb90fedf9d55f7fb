/*
 * Turns service signals, game signals and page changes into queued tips and feeds them one by one
 * to the tip window. The handlers show nothing themselves: Update pops a tip from the flow once
 * the window is hidden, and TryShowUiTip drops it if the registry already has its flag. Conditions
 * are therefore tested when a tip is queued, not when it appears.
 */
#include "Game/Window/UiTips/UiTipSystem.h"

#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Steam/Steam.h"
#include "Game/Window/UiTips/UiTipOnlineFacts.h"
#include "Game/Window/UiTips/UiTipPortalAddress.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientLobby.h"

// The window keeps its own pointer for the pause, so both change together; otherwise tips would
// follow one match and pause another.
void UiTipSystem::SetWorldClient(WorldClient* client)
{
    worldClient = client;
    window.SetWorldClient(client);
}

UiTipSystem::UiTipSystem(WorldClient* worldClient)
    : worldClient(worldClient)
    , window(worldClient)
{
}

UiTipSystem::~UiTipSystem()
{
    DisconnectSlots();
}

void UiTipSystem::ConnectSlots()
{
    // A program without the online-service client (a tool, a test) raises none of its signals.
    if (g_qorSlots != nullptr)
    {
        QorSlot::WatchSignals({QorSignalType::LoginSucceeded, QorSignalType::TutorialCompletionRegistered});
        isConnectedToQorSlots = true;
    }
    // Every type in the two watch lists needs a case in the matching OnSignal, whose default
    // asserts.
    GameSlot::WatchSignals({GameSignalType::LobbyChanged, GameSignalType::GameStarted, GameSignalType::WorldLoaded,
                            GameSignalType::QuestStarted, GameSignalType::PlayerItemsChanged});
}

void UiTipSystem::DisconnectSlots()
{
    // Taken out only if it was connected and the service's slots still exist. The cleared flag
    // lets a second call, such as the destructor's after an explicit one, skip this step.
    if (isConnectedToQorSlots && g_qorSlots != nullptr)
        g_qorSlots->DisconnectSlot(*this);
    isConnectedToQorSlots = false;
    StopWatchingSignals();
}

// Expects no current tip: the window refuses a second one, yet the flag is set either way.
// TryShowUiTip tests the window's visibility first.
void UiTipSystem::ShowUiTip(UiTipType tip)
{
    OUTPUT_PRINT("ShowUiTip : %s", ToString(tip));
    registry.MarkShown(tip);
    window.ShowTip(tip);
}

bool UiTipSystem::TryShowUiTip(UiTipType tip)
{
    if (g_steam == nullptr || !g_steam->IsSetup())
        return false;
    if (window.IsVisible() || registry.IsShown(tip))
        return false;
    ShowUiTip(tip);
    return true;
}

bool UiTipSystem::IsTutorialMatch() const
{
    return worldClient != nullptr && worldClient->IsSetup() &&
           worldClient->GetSetupParams().SetupType == WorldClientSetupType::Tutorial;
}

Qor::TutorialType UiTipSystem::TutorialKind() const
{
    return IsTutorialMatch() ? worldClient->GetSetupParams().TutorialType : Qor::TutorialType::Invalid;
}

// Uses worldClient without a null test, so IsTutorialMatch must have returned true first, as in
// the LobbyChanged case. A slot index outside the seats counts as no hero.
bool UiTipSystem::HasLocalHeroDef() const
{
    const WorldClientLobby& lobby = worldClient->GetLobby();
    const int32_t slotIndex = lobby.GetActivePlayerSlotIndex();
    const PlayerSlots& seats = lobby.GetLobby().playerSlots;
    if (slotIndex < 0 || slotIndex >= seats.Count())
        return false;
    return seats.Slot(slotIndex)._heroState._heroDefId.IsValid();
}

void UiTipSystem::OnSignal(QorSignal& signal)
{
    switch (signal.Type())
    {
    case QorSignalType::LoginSucceeded:
        QueueTip(UiTipType::FrontEndUiTipsDescription);
        QueueTip(UiTipType::FrontEndTopBarPlayButton);
        break;
    case QorSignalType::TutorialCompletionRegistered:
        // Not kept by the registry: the flag starts false in each run, and the profile tips wait
        // for it.
        isFirstPracticeOver = true;
        break;
    default:
        ASSERT(false);
        break;
    }
}

void UiTipSystem::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::GameStarted:
    {
        const Qor::TutorialType kind = TutorialKind();
        if (kind == Qor::TutorialType::Invalid)
            break;
        if (kind == Qor::TutorialType::PracticeDuel)
        {
            QueueTip(UiTipType::HudDuelTopBar);
            QueueTip(UiTipType::HudDuelTopBarVictory0);
            QueueTip(UiTipType::HudDuelTopBarVictory1);
            QueueTip(UiTipType::HudDuelTopBarVictory2);
        }
        else if (kind == Qor::TutorialType::PracticeSiege)
        {
            QueueTip(UiTipType::HudSiegeTopBar);
            QueueTip(UiTipType::HudSiegeQuestFriendlyWinIndicator);
            QueueTip(UiTipType::HudSiegeNextQuestIcon);
            QueueTip(UiTipType::HudSiegeNextQuestTimerBar);
        }
        // Comes last for both practice kinds, and is the sole tip for any other valid tutorial
        // kind.
        QueueTip(UiTipType::HudOpenShopButton);
        break;
    }
    case GameSignalType::LobbyChanged:
        if (IsTutorialMatch() && HasLocalHeroDef())
            QueueTip(UiTipType::FrontEndLobbyStartTutorialButton);
        break;
    case GameSignalType::WorldLoaded:
        // Drops the tip on screen without a fade; tips waiting in the flow stay queued.
        window.HideNow();
        break;
    case GameSignalType::QuestStarted:
        if (IsTutorialMatch())
            QueueTip(UiTipType::HudSiegeActiveQuestRewardIcon);
        break;
    case GameSignalType::PlayerItemsChanged:
        if (!IsTutorialMatch() || signal.slotIndex == -1)
            break;
        if (signal.itemsChangedKind == 3)
        {
            QueueTip(UiTipType::HudSiegeQuestItemIcon);
        }
        else if (signal.itemsChangedKind == 4)
        {
            QueueTip(UiTipType::HudSiegeQuestRewardItemIcon);
            QueueTip(UiTipType::HudSiegeQuestBountyIndicator);
        }
        break;
    default:
        ASSERT(false);
        break;
    }
}

void UiTipSystem::OnPortalAddressChanged(const UiTipPortalAddress& address)
{
    switch (address.root)
    {
    case UiTipPortalRoot::Play:
        QueueTip(UiTipType::FrontEndPlayPanelTutorialButton);
        if (address.page == UiTipPortalPage::Tutorial)
        {
            // One tip per visit, by progress: the duel button until its tip has been shown, then
            // the siege button, or the profile button once a practice was registered in this run.
            // The test reads the shown flag, so while the duel tip still waits in the flow,
            // another visit asks for it again.
            if (!registry.IsShown(UiTipType::FrontEndPlayPanelTutorialPracticeDuelButton))
                QueueTip(UiTipType::FrontEndPlayPanelTutorialPracticeDuelButton);
            else if (isFirstPracticeOver)
                QueueTip(UiTipType::FirstPracticeOver_ProfileButton);
            else
                QueueTip(UiTipType::FrontEndPlayPanelTutorialPracticeSiegeButton);
        }
        else if (address.page == UiTipPortalPage::MatchedGames && onlineFacts != nullptr &&
                 onlineFacts->HasCompletedBothTutorials())
        {
            QueueTip(UiTipType::MatchMaking_MatchSearchGrid);
            QueueTip(UiTipType::MatchMaking_AddMatchSearchButton);
        }
        break;
    case UiTipPortalRoot::Lobby:
        if (address.page == UiTipPortalPage::Avatar)
        {
            QueueTip(UiTipType::FrontEndLobbyHeroGridBox);
        }
        else if (address.page == UiTipPortalPage::PostGame)
        {
            QueueTip(UiTipType::FrontEndPostGameLobbyExitButton);
            // Without online facts the game counts as not rated and the tip is queued, whereas the
            // match-search tips above need the facts to be present.
            if (worldClient != nullptr && worldClient->IsSetup() &&
                (onlineFacts == nullptr || !onlineFacts->HasRatedGame(worldClient->GetGameId())))
                QueueTip(UiTipType::FrontEndPostGameLobbyRateGameButton);
        }
        if (!IsTutorialMatch())
            QueueTip(UiTipType::FrontEndLobbyEscapeMenu);
        break;
    case UiTipPortalRoot::Profile:
        if (!isFirstPracticeOver)
            break;
        QueueTip(UiTipType::FirstPracticeOver_ProfileAssetsButton);
        if (address.page == UiTipPortalPage::Assets)
            QueueTip(UiTipType::FirstPracticeOver_ProfileAssetsBundleItemIcon);
        else if (address.page == UiTipPortalPage::Heroes)
            QueueTip(UiTipType::FirstPracticeOver_ProfileHeroGridBox);
        break;
    default:
        break;
    }
}

void UiTipSystem::OnMatchMakingConfigurationShown(bool selectedSlotHoldsSearch)
{
    if (!selectedSlotHoldsSearch)
        return;
    // The flow is first in, first out, so the tips appear in the order listed here, each after the
    // one before has hidden.
    QueueTip(UiTipType::MatchMaking_RemoveMatchSearchButton);
    QueueTip(UiTipType::MatchMaking_EditMatchSearch);
    QueueTip(UiTipType::MatchMaking_MatchSearchPageButtons);
    QueueTip(UiTipType::MatchMaking_RegionsPanel);
    QueueTip(UiTipType::MatchMaking_StartMatchSearchButton);
}

void UiTipSystem::OnGlyphPanelShown(bool canPurchase)
{
    if (!IsTutorialMatch())
        return;
    QueueTip(canPurchase ? UiTipType::HudGlyphAbilityPurchaseBasePanel : UiTipType::HudGlyphAbilityUpgradePanel);
}

void UiTipSystem::RunMatchChecks()
{
    if (!IsTutorialMatch())
        return;
    const float now = RealTime::GetSeconds();
    // Strictly more than the interval: after a check at 10.0 s, a frame at 11.0 s is skipped and
    // one at 11.1 s runs the checks.
    if (!(now - lastCheckTime > kCheckIntervalSeconds))
        return;
    lastCheckTime = now;
    Entity* hero = worldClient->GetActivePlayer().HeroUnit();
    if (hero != nullptr && hero->IUnit() != nullptr)
    {
        const IUnit& unit = *hero->IUnit();
        if (unit.damage.GetHitPointFraction() < kRecallHitPointFraction)
            QueueTip(UiTipType::HudRecall);
        if (unit.death.IsDead())
            QueueTip(UiTipType::HudDeathSummaryButton);
    }
    World* world = worldClient->GetWorld();
    if (world != nullptr && world->GetDayNightState() == WorldDayNightState::Night)
        QueueTip(UiTipType::HudNightIndicator);
}

void UiTipSystem::Update()
{
    RunMatchChecks();
    // Runs before the visibility test, so the frame that ends a fade-out can already show the next
    // tip.
    window.Update();
    if (window.IsVisible())
        return;
    // At most one tip is popped per frame, and one that TryShowUiTip refuses is not put back.
    const UiTipType next = flow.PopNext();
    if (next != UiTipType::Invalid)
        TryShowUiTip(next);
}

bool UiTipSystem::IsHighlightTarget(const Window& target) const
{
    // With no tip showing the target is null and matches no window.
    return window.HighlightTarget() == &target;
}
