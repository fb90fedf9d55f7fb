// The checksum of one list (List::Checksum, or List::IdChecksum for entity references), kept while
// the list's change stamp and count stay what they were when it was summed: a group of one list,
// under the rules KeptListGroupChecksum states.
#pragma once

#include "Core/Type/KeptListGroupChecksum.h"

template <typename T>
using KeptListChecksum = KeptListGroupChecksum<T, 1>;
