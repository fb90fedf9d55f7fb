/*
 * Measures whole GET requests made by CurlRestTransfer to a local test server, with one opened
 * transfer serving every pass.
 */
#include "CorePlatform/Curl/CurlRestTransfer.h"

#include "Core/Network/ThreadedRestRequest.h"
#include "Core/Network/ThreadedRestResponse.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "Support/TestHttpServer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

// A large answer received over loopback: the body's assembly must stay linear in its size.
static void CurlRestTransferReceiveBody(benchmark::State& state)
{
    // OpenSSL is set up before the transfer opens and torn down after it closes.
    SetupOpenSSL();
    const size_t size = static_cast<size_t>(state.range(0));
    std::string body(size, '\0');
    // A pattern that repeats every 256 bytes, in place of a body of equal bytes.
    for (size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>(i * 31);
    TestHttpServer server;
    server.SetAnswerBody(body);
    ThreadedRestRequest request;
    request._url.Append(server.Url("/body").c_str());
    request._method = RestMethod::Get;
    RestTransferOptions options;
    options.userAgent = "Benchmark";
    CurlRestTransfer transfer;
    transfer.Open(options);
    for (auto _ : state)
    {
        // A fresh response each pass, so the received count starts from nothing and can be
        // compared with the full size.
        ThreadedRestResponse response;
        transfer.Perform(request, response);
        if (response._receivedBody.Count() != static_cast<int32_t>(size))
            state.SkipWithError("the body did not arrive whole");
        benchmark::DoNotOptimize(response._receivedBody.Begin());
    }
    transfer.Close();
    TeardownOpenSSL();
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// One size, 16 MiB.
BENCHMARK(CurlRestTransferReceiveBody)->Arg(16 << 20)->Unit(benchmark::kMillisecond);
