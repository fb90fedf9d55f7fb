// The whole log-in: a QorClientScene whose REST client (g_qorRestClient) is set up on a
// TestHttpServer that answers the service's status file, the global statistics, a blog with two
// pictures, the store and the Steam user info from the kept bodies, with the game settings the
// log-in reads (g_gameSettings) and the program's systems over a fresh user folder.
#pragma once

#include "CorePlatform/Curl/CurlRestTransfer.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "Game/Core/GameSettings.h"
#include "Game/Qor/QorRestClient.h"
#include "Support/QorClientScene.h"
#include "Support/QorRestResponseBed.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/TestHttpServer.h"

#include <memory>
#include <set>
#include <string>

class QorLoginBed
{
public:
    static constexpr const char* kSteamUserInfoTarget = "/api/players/76561198000004242/steamuserinfo";

    QorLoginBed()
    {
        SetupOpenSSL();
        server.SetRoute("/cdn/ServerStatus.json", 200, RestFixture("server-status.json"));
        server.SetRoute("/api/GlobalStatistics", 200, RestFixture("global-statistics.json"));
        server.SetRoute("/cdn/blog.json", 200, RestFixture("blog.json"));
        server.SetRoute("/cdn/store.json", 200, RestFixture("store.json"));
        server.SetRoute(kSteamUserInfoTarget, 200,
                        R"({"AccountId": 76561198000004242, "Currency": "EUR", "Country": "DE"})");
        // The blog's two pictures and the store's first backdrop.
        for (const char* picture : {"/cdn/BlogPatch.tga", "/cdn/BlogIconPatch.tga", "/cdn/BannerStarter.tga"})
            server.SetRoute(picture, 200, RestFixture("store-banner.tga"));
        rest.Setup(server.Url("/api").c_str(), server.Url("/cdn").c_str());
        scene.client.Login().SetFakeSteamUserId(QorClientScene::kFakeSteamUserId);
    }

    ~QorLoginBed()
    {
        rest.StopWorker();
        TeardownOpenSSL();
    }

    QorLoginBed(const QorLoginBed&) = delete;
    QorLoginBed& operator=(const QorLoginBed&) = delete;

    void Start() { scene.client.Login().Start(scene.ServiceEndPoint()); }
    // Client and REST frames until the condition holds; false when it did not in time.
    template <typename Condition>
    bool PumpUntil(Condition&& condition)
    {
        return scene.PumpUntil([&] {
            rest.Update();
            return condition();
        });
    }
    // Until the log-in has ended, logged in or failed.
    bool PumpUntilEnded()
    {
        return PumpUntil([this] {
            return scene.client.Login().IsLoggedIn() || scene.client.Login().State() == QorLoginState::Invalid;
        });
    }
    // The distinct targets the HTTP server was asked for.
    std::set<std::string> AskedTargets() const
    {
        std::set<std::string> targets;
        for (const RecordedHttpRequest& request : server.Requests())
            targets.insert(request.target);
        return targets;
    }

    ScopedPlatformSystems platform;
    QorClientScene scene;
    GameSettings gameSettings;
    ScopedGlobal<GameSettings> gameSettingsGlobal{g_gameSettings, &gameSettings};
    TestHttpServer server;
    QorRestClient rest{std::make_unique<CurlRestTransfer>()};
    ScopedGlobal<QorRestClient> restGlobal{g_qorRestClient, &rest};
};
