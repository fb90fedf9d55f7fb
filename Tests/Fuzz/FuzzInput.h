// Splits one fuzz input into the choices that steer an entry function and the
// bytes it feeds to the code under test. Taking past the end gives zeros, so
// every input, however short, is a valid script.
#pragma once

#include <cstddef>
#include <cstdint>

class FuzzInput
{
public:
    FuzzInput(const uint8_t* inputData, size_t inputSize)
        : data(inputData)
        , size(inputSize)
    {
    }

    bool IsEmpty() const { return position >= size; }
    size_t Remaining() const { return IsEmpty() ? 0 : size - position; }

    uint8_t TakeByte() { return IsEmpty() ? 0 : data[position++]; }
    // Little-endian, like the formats under test.
    uint16_t TakeUInt16()
    {
        const uint8_t low = TakeByte();
        const uint8_t high = TakeByte();
        return static_cast<uint16_t>(low | (high << 8));
    }
    uint32_t TakeUInt32()
    {
        const uint16_t low = TakeUInt16();
        const uint16_t high = TakeUInt16();
        return static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16);
    }
    // count bytes (fewer at the end of the input) at the current position; they are consumed.
    const uint8_t* TakeBytes(size_t count, size_t& taken)
    {
        taken = count < Remaining() ? count : Remaining();
        const uint8_t* bytes = data + position;
        position += taken;
        return bytes;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};
