/*
 * Walks from the HUD to its client and on to the playbacker or the world, anew on every call, so
 * callers need to test only the final pointer.
 */
#include "Game/Window/Hud/Playback/PlaybackTarget.h"

#include "Game/Window/Hud/Hud.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/WorldClient/WorldClient.h"

WorldClient* PlaybackTarget::Client(const Hud& hud)
{
    return hud.GetWorldClient();
}

WorldRecordPlaybacker* PlaybackTarget::Playbacker(const Hud& hud)
{
    WorldClient* client = hud.GetWorldClient();
    // A client is enough for a result here, playing or not; PlayingBack adds that condition.
    return client != nullptr ? &client->GetRecordPlaybacker() : nullptr;
}

WorldRecordPlaybacker* PlaybackTarget::PlayingBack(const Hud& hud)
{
    WorldRecordPlaybacker* playbacker = Playbacker(hud);
    return playbacker != nullptr && playbacker->IsPlaybacking() ? playbacker : nullptr;
}

World* PlaybackTarget::ClientWorld(const Hud& hud)
{
    WorldClient* client = hud.GetWorldClient();
    return client != nullptr ? client->GetWorld() : nullptr;
}
