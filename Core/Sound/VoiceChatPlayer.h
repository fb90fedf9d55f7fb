// Plays the voice of one remote team member: decoded samples are handed in as
// they arrive and played as they can be. Created and destroyed through the
// sound system.
#pragma once

#include <cstdint>

class VoiceChatPlayer
{
public:
    virtual bool IsPlaying() = 0;
    // 16-bit mono PCM samples at the player's sample rate; size in bytes.
    virtual void AddData(const uint8_t* bytes, int32_t size) = 0;
    virtual ~VoiceChatPlayer() = default;
};
