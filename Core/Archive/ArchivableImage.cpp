/*
 * Copies and compares archivable objects by way of a byte buffer that MemoryArchive fills and
 * reads back. Write runs the object's Write twice, once to measure and once to store, and Read
 * plays the stored bytes into an object. The free functions build on both with images that live
 * for one call.
 */
#include "Core/Archive/ArchivableImage.h"

#include "Core/Archive/MemoryArchive.h"
#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"

#include <cstring>

ArchivableImage::~ArchivableImage()
{
    delete[] buffer;
}

void ArchivableImage::Write(Archivable* object)
{
    if (!ASSERT(object != NULL))
        return;
    writeNeededSize = 0;
    {
        MemoryArchive sizing(this, true, true);
        object->Write(sizing);
    }
    if (writeNeededSize > bufferSize)
    {
        // Doubling leaves slack: a need of 100 bytes allocates 200, so a later object of 150
        // reuses the buffer.
        const int32_t newSize = 2 * writeNeededSize;
        if (bufferSize > 0)
            OUTPUT_PRINT("Resizing ArchivableImage WriteBuffer. %d -> %d bytes.", bufferSize, newSize);
        delete[] buffer;
        // Cleared before allocating, so a failed allocation leaves size 0 beside the null buffer.
        bufferSize = 0;
        // Zeroed, so bytes the object leaves unwritten (the tail of a string slot) are never uninitialised.
        buffer = TryNewArray<uint8_t>(static_cast<size_t>(newSize));
        // Without a buffer the copy pass would only report every value it cannot place.
        writePos = 0;
        if (!ASSERT(buffer != NULL))
            return;
        bufferSize = newSize;
    }
    writePos = 0;
    {
        MemoryArchive writing(this, true, false);
        object->Write(writing);
    }
    // Both passes must produce the same bytes, so an object's Write may not alter what it writes.
    ASSERT(writePos == writeNeededSize);
}

void ArchivableImage::Read(Archivable* object)
{
    if (!ASSERT(object != NULL))
        return;
    readPos = 0;
    MemoryArchive reading(this, false, false);
    object->Read(reading);
}

void CopyArchivable(Archivable& destination, Archivable& source)
{
    ArchivableImage image;
    image.Write(&source);
    image.Read(&destination);
}

bool HaveSameArchivedForm(Archivable& lhs, Archivable& rhs)
{
    ArchivableImage lhsImage;
    ArchivableImage rhsImage;
    lhsImage.Write(&lhs);
    rhsImage.Write(&rhs);
    if (lhsImage.WritePos() != rhsImage.WritePos())
        return false;
    // Two empty images are equal here, before memcmp could be given null buffers.
    return lhsImage.WritePos() == 0 ||
           std::memcmp(lhsImage.Buffer(), rhsImage.Buffer(), static_cast<size_t>(lhsImage.WritePos())) == 0;
}
