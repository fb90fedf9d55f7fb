// A QorRestClient over the platform's transfer to a TestHttpServer, with the program's systems
// over a fresh user folder, the online-service signals of the REST responses recorded and the
// log captured. The client is set up on the server's "/api" and "/cdn" when the test asks.
#pragma once

#include "CorePlatform/Curl/CurlRestTransfer.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/RestResponses/GetChannelListResponse.h"
#include "Support/OutputCapture.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/TestHttpServer.h"
#include "Support/WaitUntil.h"

#include <memory>
#include <string>
#include <vector>

class QorRestClientBed
{
public:
    QorRestClientBed()
        : previousSlots(g_qorSlots)
    {
        SetupOpenSSL();
        g_qorSlots = &slots;
        // Every signal a REST response raises.
        recorder.WatchSignals({QorSignalType::PlayerHeroKitsReceived, QorSignalType::PlayerGoodsReceived,
                               QorSignalType::PlayerTransactionsReceived, QorSignalType::HighestRatedGamesReceived,
                               QorSignalType::ChannelChattersReceived, QorSignalType::ChannelListReceived,
                               QorSignalType::PlayerGameSummariesReceived, QorSignalType::GoodAssetIdReceived,
                               QorSignalType::SteamUserInfoReceived, QorSignalType::StoreGoodsReceived,
                               QorSignalType::StoreReceived, QorSignalType::BlogReceived, QorSignalType::GameReceived,
                               QorSignalType::LastHitChallengesReceived,
                               QorSignalType::LastHitChallengeHeroGameReportReceived,
                               QorSignalType::AvailableBountiesReceived, QorSignalType::TwitchUserReceived});
    }

    ~QorRestClientBed()
    {
        client.StopWorker();
        slots.DisconnectSlot(recorder);
        g_qorSlots = previousSlots;
        TeardownOpenSSL();
    }

    QorRestClientBed(const QorRestClientBed&) = delete;
    QorRestClientBed& operator=(const QorRestClientBed&) = delete;

    void SetUp() { client.Setup(server.Url("/api").c_str(), server.Url("/cdn").c_str()); }

    // Updates the client until condition holds; false when it did not in time.
    template <typename Condition>
    bool UpdateUntil(Condition condition)
    {
        return WaitUntil([&] {
            client.Update();
            return condition();
        });
    }

    // The targets the server received, in order, once every request queued so far has arrived
    // (a request queued last is waited for and left out); empty when it did not come in time.
    std::vector<std::string> ArrivedTargets()
    {
        const std::string sentinel = "/api/sentinel-" + std::to_string(++sentinelCount);
        client.Request<GetChannelListResponse>(QorRestRequestPolicy(), client.ApiUrl("sentinel-%d", sentinelCount));
        std::vector<std::string> targets;
        const bool arrived = WaitUntil([&] {
            for (const RecordedHttpRequest& request : server.Requests())
            {
                if (request.target == sentinel)
                    return true;
            }
            return false;
        });
        if (!arrived)
            return targets;
        for (const RecordedHttpRequest& request : server.Requests())
        {
            if (request.target.rfind("/api/sentinel-", 0) != 0)
                targets.push_back(request.target);
        }
        return targets;
    }

    ScopedPlatformSystems platform;
    OutputCapture capture;
    TestHttpServer server;
    QorSlots slots;
    RecordingQorSlot recorder;
    QorRestClient client{std::make_unique<CurlRestTransfer>()};

private:
    QorSlots* previousSlots;
    int sentinelCount = 0;
};
