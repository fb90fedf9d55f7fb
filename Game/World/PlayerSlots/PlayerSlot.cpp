#include "Game/World/PlayerSlots/PlayerSlot.h"

#include "Core/Utility/Output.h"

void PlayerSlot::Read(Archive& archive)
{
    archive.ReadObject("coreState", _coreState);
    archive.ReadObject("humanLoadState", _humanLoadState);
    archive.ReadObject("humanPlayState", _humanPlayState);
    archive.ReadObject("heroState", _heroState);
    archive.ReadObject("serverState", _serverState);
}

void PlayerSlot::Write(Archive& archive)
{
    archive.WriteObject("coreState", _coreState);
    archive.WriteObject("humanLoadState", _humanLoadState);
    archive.WriteObject("humanPlayState", _humanPlayState);
    archive.WriteObject("heroState", _heroState);
    archive.WriteObject("serverState", _serverState);
}

void PlayerSlot::SetSocket(int32_t socketUid)
{
    if (!ASSERT(!_serverState._hasSocket))
        return;
    _serverState._hasSocket = true;
    _serverState._socketUid = socketUid;
}

int32_t PlayerSlot::GetSocketUid() const
{
    ASSERT(_serverState._hasSocket);
    return _serverState._socketUid;
}

void PlayerSlot::ClearSocket(int32_t socketUid)
{
    if (!ASSERT(_serverState._hasSocket) || !ASSERT(_serverState._socketUid == socketUid))
        return;
    _serverState = PlayerSlotServerState();
    _humanLoadState = PlayerSlotHumanLoadState();
    _humanPlayState = PlayerSlotHumanPlayState();
}

void PlayerSlot::OccupyWithHuman(const PlayerSlotHumanDetails& details)
{
    _coreState.status = PlayerSlotStatus::OccupiedWithHuman;
    _coreState._humanDetails = details;
    _coreState.humanServerDetails = PlayerSlotHumanServerDetails();
    _coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
}

void PlayerSlot::Unoccupy()
{
    _coreState.status = PlayerSlotStatus::Unoccupied;
    _coreState._humanDetails = PlayerSlotHumanDetails();
    _coreState._playerAiDifficulty = PlayerAiDifficulty::Invalid;
    _heroState = PlayerSlotHeroState();
    _humanLoadState = PlayerSlotHumanLoadState();
    _humanPlayState = PlayerSlotHumanPlayState();
}

const PlayerSlotHumanDetails& PlayerSlot::HumanDetails() const
{
    ASSERT(IsOccupiedWithHuman());
    return _coreState._humanDetails;
}

const char* PlayerSlot::PlayerName() const
{
    return HumanDetails().playerName;
}
