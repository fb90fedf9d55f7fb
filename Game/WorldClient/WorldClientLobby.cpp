/*
 * Keeps the client's lobby and the local seat derived from it. A whole lobby, a delta and an
 * offline choice each end the same way: RefreshActiveSlot works out the seat, hero and skin again,
 * the voice chat is updated, and LobbyChanged follows, so its listeners find the seat data already
 * matching the lobby. Hero choices split on HasConnection: a packet to the host, or a direct
 * change of seat 0. Feedbacks gather in a fixed vector, go out in one request through
 * SendAccountFeedbacks, and are emptied by Reset, which therefore has to run before destruction.
 */
#include "Game/WorldClient/WorldClientLobby.h"

#include "Core/Math/RandomStream.h"
#include "Core/Sound/SoundId.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Network/Packets/ChangeHeroKitPacket.h"
#include "Game/Network/Packets/ChangeHeroLockedPacket.h"
#include "Game/Network/Packets/ChangeHeroPacket.h"
#include "Game/Network/Packets/ChangeHeroSkinPacket.h"
#include "Game/Qor/Generated/AddAccountFeedbackRequest.h"
#include "Game/Qor/QorClient.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/World/Lobby/LobbyDelta.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientVoiceChat.h"

namespace
{
// Ids compare by the definitions they name; an id that names none is compared as none, unreported.
const EntityDef* DefinitionOf(const EntityDefId& id)
{
    return id.IsValid() ? id.EntityDef() : nullptr;
}

PlayerSlotHeroKit ToSlotHeroKit(const Qor::HeroKit& heroKit)
{
    PlayerSlotHeroKit kit;
    kit.FromQorHeroKit(heroKit);
    return kit;
}
} // namespace

WorldClientLobby::WorldClientLobby(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

WorldClientLobby::~WorldClientLobby()
{
    // SendAccountFeedbacks leaves the vector filled; Reset is what empties it, so a client that
    // stored feedbacks must be reset before it is destroyed.
    ASSERT_AS(feedbacks.Count() == 0, "feedbacks.Count() == 0");
}

void WorldClientLobby::SetLobby(const Lobby& newLobby)
{
    lobby = newLobby;
    RefreshActiveSlot();
    worldClient.GetVoiceChat().UpdateTeamMembers();
    SendSignal(GameSignalType::LobbyChanged);
}

void WorldClientLobby::ApplyDelta(const LobbyDelta& delta)
{
    // Both comparisons have to be made before Lobby::ApplyDelta writes the delta into lobby, since
    // afterwards old and new values would be equal. Without hasNonSlotData the delta's state and
    // countdown are not considered, so neither can count as a change.
    const bool isStateChanged = delta.hasNonSlotData && delta.state != lobby.state;
    const bool isCountdownTypeChanged =
        delta.hasNonSlotData && delta.countdown.countdownType != lobby.countdown.countdownType;
    Lobby::PlayerIndices changedPlayers;
    if (!Lobby::ApplyDelta(lobby, delta, changedPlayers))
        return;
    // These signals go out before RefreshActiveSlot, so a listener asking for the active seat here
    // still gets the index from before the delta.
    for (int32_t i = 0; i < changedPlayers.Count(); ++i)
        SendSignal(GameSignalType::LobbySlotUpdated, changedPlayers[i]);
    RefreshActiveSlot();
    worldClient.GetVoiceChat().UpdateTeamMembers();
    SendSignal(GameSignalType::LobbyChanged);
    if (isStateChanged)
        SendSignal(GameSignalType::LobbyStateChanged, static_cast<int32_t>(lobby.state));
    // Further deltas within the same countdown type do not start its sound again. Types other than
    // AllPick and StartGame stay silent.
    if (!isCountdownTypeChanged || g_worldConst == nullptr)
        return;
    if (lobby.countdown.countdownType == LobbyCountdownType::AllPick)
        PlayLobbySound(g_worldConst->lobby.startAllPickCountdownSoundId);
    else if (lobby.countdown.countdownType == LobbyCountdownType::StartGame)
        PlayLobbySound(g_worldConst->lobby.startGameCountdownSoundId);
}

void WorldClientLobby::Update(float seconds)
{
    // A reference, so the test after UpdateOnClient reads the new remaining time while
    // wasStartGameRunning keeps the old answer. If a step takes remainingTime from 0.02 to 0, the
    // stop sound plays in that step; in the next one wasStartGameRunning is false, so it is not
    // repeated. A countdown that a delta has already set to 0 makes no sound here.
    const LobbyCountdown& countdown = lobby.countdown;
    const bool wasStartGameRunning =
        countdown.countdownType == LobbyCountdownType::StartGame && countdown.remainingTime > 0.0f;
    lobby.UpdateOnClient(seconds);
    if (wasStartGameRunning && !(countdown.remainingTime > 0.0f) && g_worldConst != nullptr)
        PlayLobbySound(g_worldConst->lobby.stopStartGameCountdownSoundId);
}

void WorldClientLobby::PlayLobbySound(SoundId& sound)
{
    // Tools and tests run clients without sound.
    if (g_soundSystem != nullptr)
        sound.PlaySound2d();
}

bool WorldClientLobby::HasConnection() const
{
    // The setup parameters are read only once the client is set up. Without a setup the answer is
    // false and choices take the offline path.
    return worldClient.IsSetup() && worldClient.GetSetupParams().HasConnection;
}

bool WorldClientLobby::FindOfflineSocket(int32_t& socketUid) const
{
    // Slot(0) needs at least one seat. On false, socketUid is left as the caller set it.
    if (lobby.playerSlots.Count() == 0)
    {
        OUTPUT_PRINT("WorldClientLobby ignored a hero choice: the lobby has no seats.");
        return false;
    }
    socketUid = lobby.playerSlots.Slot(0).GetSocketUid();
    return true;
}

void WorldClientLobby::OnOfflineChoiceApplied()
{
    // The seat was changed directly, without SetLobby or ApplyDelta, so their closing steps are
    // repeated here in the same order.
    RefreshActiveSlot();
    worldClient.GetVoiceChat().UpdateTeamMembers();
    SendSignal(GameSignalType::LobbyChanged);
}

void WorldClientLobby::ChangeHero(const EntityDefId& heroDefId, const EntityDefId& skinDefId,
                                  const EntityDefId& familiarItemDefId, const Qor::HeroKit& heroKit)
{
    int32_t socketUid = 0;
    if (HasConnection())
    {
        // Online the local lobby is left alone: the seat shows the new hero once a delta from the
        // host is applied.
        ChangeHeroPacket packet;
        packet.heroDefId = heroDefId;
        packet.skinDefId = skinDefId;
        packet.familiarItemDefId = familiarItemDefId;
        // Into the packet's own kit, which sends the gear by index.
        packet.heroKit.FromQorHeroKit(heroKit);
        worldClient.GetNetwork().SendPacket(packet, true);
    }
    else if (FindOfflineSocket(socketUid))
    {
        lobby.ChangeHero(socketUid, heroDefId);
        // An invalid skin id skips the skin step, while the familiar item is passed on whether its
        // id is valid or not.
        if (skinDefId.IsValid())
            lobby.ChangeHeroSkin(socketUid, skinDefId);
        lobby.ChangeFamiliarItem(socketUid, familiarItemDefId);
        lobby.ChangeHeroKit(socketUid, ToSlotHeroKit(heroKit));
        OnOfflineChoiceApplied();
    }
    // Stored at once on both paths, without waiting for the host, so it tells the last page asked
    // for and not one the host has confirmed.
    activeHeroKitIndex = heroKit.pageIndex;
}

void WorldClientLobby::ChangeHeroKit(const Qor::HeroKit& heroKit)
{
    int32_t socketUid = 0;
    if (HasConnection())
    {
        ChangeHeroKitPacket packet;
        packet.heroKit.FromQorHeroKit(heroKit);
        worldClient.GetNetwork().SendPacket(packet, true);
    }
    else if (FindOfflineSocket(socketUid))
    {
        lobby.ChangeHeroKit(socketUid, ToSlotHeroKit(heroKit));
        OnOfflineChoiceApplied();
    }
    activeHeroKitIndex = heroKit.pageIndex;
}

void WorldClientLobby::ChangeHeroSkin(const EntityDefId& skinDefId)
{
    int32_t socketUid = 0;
    if (HasConnection())
    {
        ChangeHeroSkinPacket packet;
        packet.heroSkinDefId = skinDefId;
        worldClient.GetNetwork().SendPacket(packet, true);
    }
    else if (FindOfflineSocket(socketUid))
    {
        // Unlike in ChangeHero, the skin id is passed on without a validity test.
        lobby.ChangeHeroSkin(socketUid, skinDefId);
        OnOfflineChoiceApplied();
    }
}

void WorldClientLobby::ChangeHeroLocked()
{
    int32_t socketUid = 0;
    if (HasConnection())
    {
        ChangeHeroLockedPacket packet;
        worldClient.GetNetwork().SendPacket(packet, true);
    }
    else if (FindOfflineSocket(socketUid))
    {
        // The call carries no wanted state: offline, a second call undoes the first.
        lobby.ToggleIsHeroLocked(socketUid);
        OnOfflineChoiceApplied();
    }
}

void WorldClientLobby::FinishOfflineSetup()
{
    if (!ASSERT_AS(!worldClient.GetSetupParams().HasConnection, "!worldClient->SetupParams().hasConnection") ||
        !ASSERT(g_randomStream != nullptr))
        return;
    // Humans and AI players draw from the same stream, so swapping the two calls would change
    // which heroes a given seed yields.
    lobby.AutoPickHumanHeroes(*g_randomStream);
    lobby.AutoPickAiHeroes(*g_randomStream);
    // The local player may just have been given a hero, so the active hero and skin are brought up
    // to date, and their signals sent, before loading starts. LobbyChanged is not sent here.
    RefreshActiveSlot();
    worldClient.GetLoading().StartLoadingWithPreparedData(lobby.playerSlots);
}

void WorldClientLobby::SendAccountFeedbacks()
{
    if (feedbacks.Count() == 0)
        return;
    OUTPUT_PRINT("Sending %d Account Feedbacks", feedbacks.Count());
    if (g_qorClient == nullptr)
    {
        OUTPUT_PRINT("AddAccountFeedbackRequest not sent: there is no online-service client.");
        return;
    }
    // The request gets copies and the vector stays as it is, so calling this twice without a Reset
    // between would send the same feedbacks twice. The game id comes from the setup parameters,
    // which must still be those of the match.
    Qor::AddAccountFeedbackRequest request;
    request.gameId = worldClient.GetSetupParams().GameId;
    for (const Qor::AccountFeedback& feedback : feedbacks)
        request.accountFeedbacks.PushBack(feedback);
    g_qorClient->SendRequest(request);
}

void WorldClientLobby::Reset()
{
    lobby = Lobby();
    feedbacks.Clear();
    // With no seats left, this sets the index to -1 and clears the hero and skin ids, which the
    // assertions below confirm. It also signals those of the three that changed.
    RefreshActiveSlot();
    ASSERT_AS(activePlayerSlotIndex == -1, "activePlayerSlotIndex == -1");
    ASSERT_AS(!activePlayerHeroDefId.IsValid(), "!activePlayerHeroDefId.IsValid()");
    ASSERT_AS(!activePlayerSkinDefId.IsValid(), "!activePlayerSkinDefId.IsValid()");
    // RefreshActiveSlot does not touch the kit page, so it is cleared separately.
    activeHeroKitIndex = -1;
    SendSignal(GameSignalType::LobbyChanged);
}

bool WorldClientLobby::IsLocalPlayerOwner() const
{
    return worldClient.IsSetup() && worldClient.GetSetupParams().player.accountId == lobby.ownerAccountId;
}

int32_t WorldClientLobby::ActiveSlotTeam() const
{
    return activePlayerSlotIndex != -1 ? lobby.playerSlots.Slot(activePlayerSlotIndex).GetTeamIndex() : -1;
}

int32_t WorldClientLobby::ActiveSlotTeamIndex(int32_t relation) const
{
    const int32_t team = ActiveSlotTeam();
    // Covers both a missing local seat and a seat whose team index is negative.
    if (team < 0)
        return -1;
    switch (relation)
    {
    case WorldClientActivePlayer::kOwnTeam:
        return team;
    case WorldClientActivePlayer::kOtherTeam:
        // Assumes two teams numbered 0 and 1: team 0 gives 1 - 0 = 1, and team 1 gives 0.
        return 1 - team;
    default:
        return -1;
    }
}

EntityDefId WorldClientLobby::HeroForActiveSlot() const
{
    if (activePlayerSlotIndex == -1 || !ASSERT(g_randomStream != nullptr))
        return EntityDefId();
    // The hero is returned and not put into the seat. The draw uses the shared stream, so repeated
    // calls can give different heroes.
    return lobby.ChooseRandomHero(*g_randomStream, Lobby::kRandomHeroForHuman, activePlayerSlotIndex);
}

bool WorldClientLobby::AddAccountFeedback(int64_t accountId, const Qor::AccountFeedback& feedback)
{
    // Past the last place a feedback would be written beyond the vector; a second one for an
    // account would be sent twice.
    if (!ASSERT_AS(accountId != 0, "accountId.IsValid()") ||
        !ASSERT_AS(FindAccountFeedback(accountId) == nullptr, "FindAccountFeedback(accountId) == NULL") ||
        !ASSERT_AS(feedbacks.CanPushBack(), "feedbacks.Count() < kMaxFeedbackCount"))
        return false;
    Qor::AccountFeedback& stored = feedbacks.PushBack(feedback);
    // The account id passed in replaces whatever the feedback carried. FindAccountFeedback
    // compares this stored field, so the duplicate test above depends on it.
    stored.accountId = accountId;
    OUTPUT_PRINT("Added AccountFeedback { AccountId:%lld , IsPositive:%s }", static_cast<long long>(accountId),
                 stored.isPositive ? "true" : "false");
    return true;
}

const Qor::AccountFeedback* WorldClientLobby::FindAccountFeedback(int64_t accountId) const
{
    // The pointer returned leads into the vector itself, so it must not be kept beyond a Reset.
    for (const Qor::AccountFeedback& feedback : feedbacks)
        if (feedback.accountId == accountId)
            return &feedback;
    return nullptr;
}

int32_t WorldClientLobby::RemainingPositiveFeedbackCount() const
{
    // Counted afresh from the stored feedbacks: two positive and one negative leave 3 - 2 = 1.
    int32_t remaining = kMaxPositiveFeedbackCount;
    for (const Qor::AccountFeedback& feedback : feedbacks)
        if (feedback.isPositive)
            --remaining;
    return remaining;
}

void WorldClientLobby::RefreshActiveSlot()
{
    // The old values are kept so that the signals below can be limited to real changes, however
    // often this runs.
    const int32_t oldSlotIndex = activePlayerSlotIndex;
    const EntityDefId oldHero = activePlayerHeroDefId;
    const EntityDefId oldSkin = activePlayerSkinDefId;
    const int64_t accountId = worldClient.IsSetup() ? worldClient.GetSetupParams().player.accountId : 0;
    activePlayerSlotIndex = lobby.playerSlots.Count() > 0 ? lobby.playerSlots.FindHumanSlotIndex(accountId) : -1;
    // Cleared first, so that a client without a local seat ends up with empty ids and not those of
    // its former seat.
    activePlayerHeroDefId.Clear();
    activePlayerSkinDefId.Clear();
    if (activePlayerSlotIndex != -1)
    {
        const PlayerSlot& slot = lobby.playerSlots.Slot(activePlayerSlotIndex);
        activePlayerHeroDefId = slot._heroState._heroDefId;
        activePlayerSkinDefId = slot._heroState._heroSkinDefId;
    }
    // The signals wait until the index, hero and skin are all set, so a listener to one does not
    // find the others out of date. Two ids that name no definition compare equal, so going from no
    // hero to no hero is not signalled.
    if (activePlayerSlotIndex != oldSlotIndex)
        SendSignal(GameSignalType::ActivePlayerSlotChanged, activePlayerSlotIndex);
    if (DefinitionOf(activePlayerHeroDefId) != DefinitionOf(oldHero))
        SendSignal(GameSignalType::ActivePlayerHeroDefChanged);
    if (DefinitionOf(activePlayerSkinDefId) != DefinitionOf(oldSkin))
        SendSignal(GameSignalType::ActivePlayerSkinDefChanged);
}

void WorldClientLobby::SendSignal(GameSignalType type, int32_t value) const
{
    if (!worldClient.ShouldSendGameSignals())
        return;
    GameSignal signal(type);
    // Signals sent without a value of their own carry the default of -1.
    signal.value = value;
    SendGameSignal(signal);
}
