#include "Game/WorldServer/WorldServerSeatSecrets.h"

#include "Core/Utility/Output.h"

#include <exception>
#include <random>

int64_t WorldServerSeatSecrets::Issue(int64_t accountId)
{
    const auto found = secrets.find(accountId);
    if (found != secrets.end())
        return found->second;
    const int64_t secret = Draw();
    if (secret != 0)
        secrets[accountId] = secret;
    return secret;
}

int64_t WorldServerSeatSecrets::Find(int64_t accountId) const
{
    const auto found = secrets.find(accountId);
    return found != secrets.end() ? found->second : 0;
}

int64_t WorldServerSeatSecrets::Draw()
{
    try
    {
        // Named, so that the library reads the system's source and never a processor's generator
        // or a fallback of its own.
        std::random_device device("/dev/urandom");
        // 0 means "none" on the wire: drawn again in the one case in 2^64 that it comes.
        for (int32_t attempt = 0; attempt < 4; ++attempt)
        {
            const uint64_t bits = (static_cast<uint64_t>(device()) << 32) | static_cast<uint64_t>(device());
            if (bits != 0)
                return static_cast<int64_t>(bits);
        }
    }
    catch (const std::exception& error)
    {
        REPORT_ERROR("The system's random source gave no seat secret: %s", error.what());
    }
    return 0;
}
