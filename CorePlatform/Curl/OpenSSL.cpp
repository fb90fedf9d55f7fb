#include "CorePlatform/Curl/OpenSSL.h"

#include "Core/Utility/Output.h"

#include <atomic>
#include <curl/curl.h>
#include <openssl/ssl.h>

namespace
{
// Set-ups not yet torn down; each set-up holds one reference on the transfer library.
std::atomic<int> g_openSSLSetupCount{0};
}

void SetupOpenSSL()
{
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK)
    {
        REPORT_ERROR("curl_global_init failed : %s", curl_easy_strerror(result));
        return;
    }
    ++g_openSSLSetupCount;
}

void TeardownOpenSSL()
{
    // OpenSSL 3 frees its own tables at process exit; cleaning them earlier would forbid a later set-up.
    if (g_openSSLSetupCount.load() <= 0)
        return;
    --g_openSSLSetupCount;
    curl_global_cleanup();
}
