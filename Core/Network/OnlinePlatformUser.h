// The online platform's signed-in user: the user's id, the encrypted application ticket that
// proves the identity to the online service, and the user's voice. Main thread only.
#pragma once

#include <cstdint>

class OnlinePlatformUser
{
public:
    static constexpr int32_t kTicketResultOk = 1;
    static constexpr int32_t kTicketResultFail = 2;

    virtual uint64_t GetUserId() = 0;
    // Starts a ticket request; its answer reaches the listeners' OnEncryptedAppTicketResponse with
    // the handle returned here (never 0).
    virtual uint64_t RequestEncryptedAppTicket() = 0;
    // The ticket of the last successful request into buffer; false when there is none or it does
    // not fit.
    virtual bool GetEncryptedAppTicket(uint8_t* buffer, int32_t capacity, int32_t& length) = 0;

    // The platform's voice results.
    static constexpr int32_t kVoiceResultOk = 0;
    static constexpr int32_t kVoiceResultNoData = 3;
    static constexpr int32_t kVoiceResultBufferTooSmall = 4;

    // The microphone; a platform without voice keeps these defaults and never has voice ready.
    virtual void StartVoiceRecording() {}
    // What was recorded before the stop is still handed out.
    virtual void StopVoiceRecording() {}
    // The compressed bytes ready to be taken.
    virtual int32_t GetAvailableVoice(uint32_t& compressedBytes)
    {
        compressedBytes = 0;
        return kVoiceResultNoData;
    }
    // Takes the compressed voice that is ready into buffer.
    virtual int32_t GetVoice(uint8_t* /*buffer*/, uint32_t /*capacity*/, uint32_t& written)
    {
        written = 0;
        return kVoiceResultNoData;
    }
    // Raw 16-bit mono samples at sampleRate into buffer; kVoiceResultBufferTooSmall gives in
    // written the size needed.
    virtual int32_t DecompressVoice(const uint8_t* /*compressed*/, uint32_t /*compressedSize*/, uint8_t* /*buffer*/,
                                    uint32_t /*capacity*/, uint32_t& written, uint32_t /*sampleRate*/)
    {
        written = 0;
        return kVoiceResultNoData;
    }

protected:
    ~OnlinePlatformUser() = default;
};
