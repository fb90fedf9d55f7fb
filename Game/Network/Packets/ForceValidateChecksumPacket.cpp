/*
 * Starts a checksum validation on the host at a client's request, if the setup allows it.
 */
#include "Game/Network/Packets/ForceValidateChecksumPacket.h"

#include "Core/Utility/Output.h"
#include "Game/WorldServer/WorldServer.h"

void ForceValidateChecksumPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient&)
{
    // The setup parameters are read next, so the server must be set up.
    if (!ASSERT(server.IsSetup()))
        return;
    if (!server.GetSetupParams().ChecksumParams.canForce)
    {
        OUTPUT_PRINT("WARNING *** ForceValidateChecksumPacket is being ignored as canForceValidate is not enabled");
        return;
    }
    server.ForceValidateChecksum(false, true);
}
