#pragma once
// Counts the heap a program holds, by replacing the global operator new and delete: a program
// that measures memory compiles HeapCounter.cpp in (only such a program: every allocation of it
// then goes through here). Each block counts its usable size plus the allocator's header, so
// the figures are what the heap really gives, not what was asked.

#include <cstddef>

namespace heap_counter {

std::size_t LiveBytes();
std::size_t PeakBytes();
// The peak starts again from what is held now.
void ResetPeak();
// Allocations that would take the held bytes past this raise std::bad_alloc, so that a fault
// shows as a failure rather than as a machine out of memory; 0 for no ceiling.
void SetCeiling(std::size_t bytes);

}  // namespace heap_counter
