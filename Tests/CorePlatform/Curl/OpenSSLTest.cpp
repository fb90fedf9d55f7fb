#include "CorePlatform/Curl/OpenSSL.h"

#include "Core/Network/ThreadedRestClient.h"
#include "CorePlatform/Curl/CurlRestTransfer.h"
#include "Support/OutputCapture.h"
#include "Support/TestHttpServer.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

namespace
{

ThreadedRestRequest PostTo(const std::string& url)
{
    ThreadedRestRequest request;
    request._url.Append(url.c_str());
    request._method = RestMethod::Post;
    request._body.Append("{}");
    return request;
}
} // namespace

TEST(OpenSSLTest, WorkersShareTheLibraryForConcurrentHandshakes)
{
    OutputCapture capture;
    SetupOpenSSL();
    {
        TestHttpServer tlsServer(TestHttpServer::Security::SelfSignedTls);
        TestHttpServer plainServer;
        CurlRestTransfer firstTransfer;
        CurlRestTransfer secondTransfer;
        ThreadedRestClient first("First", &firstTransfer);
        ThreadedRestClient second("Second", &secondTransfer);
        first.Start();
        second.Start();
        for (int i = 0; i < 2; ++i)
        {
            first.QueueRequest(PostTo(tlsServer.Url("/entries")));
            second.QueueRequest(PostTo(tlsServer.Url("/entries")));
        }
        first.QueueRequest(PostTo(plainServer.Url("/entries")));
        second.QueueRequest(PostTo(plainServer.Url("/entries")));
        ASSERT_TRUE(WaitUntil([&] { return first.ResponseCount() >= 3; }));
        ASSERT_TRUE(WaitUntil([&] { return second.ResponseCount() >= 3; }));
        first.Stop();
        second.Stop();

        // Every handshake reached the certificate check and was refused there, on both threads;
        // the library was still sound for the plain exchanges after them.
        EXPECT_EQ(tlsServer.FailedHandshakeCount(), 4u);
        for (const ThreadedRestClient* client : {&first, &second})
        {
            DynamicVector<ThreadedRestResponse> responses;
            client->CopyResponses(responses);
            for (int32_t i = 0; i < 2; ++i)
                EXPECT_EQ(responses[i]._transferResult, 60);
            EXPECT_EQ(responses[2]._transferResult, 0);
            EXPECT_EQ(responses[2]._httpStatus, 200);
        }
    }
    TeardownOpenSSL();
}

TEST(OpenSSLTest, TeardownWithoutSetupIsHarmless)
{
    OutputCapture capture;
    TeardownOpenSSL();
    SetupOpenSSL();
    TestHttpServer server;
    CurlRestTransfer transfer;
    ThreadedRestResponse response;
    ASSERT_TRUE(transfer.Open(RestTransferOptions()));
    transfer.Perform(PostTo(server.Url("/entries")), response);
    transfer.Close();
    TeardownOpenSSL();
    EXPECT_EQ(response._httpStatus, 200);
    EXPECT_TRUE(capture.IsClean());
}
