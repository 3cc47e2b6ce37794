#pragma once

#include <cstdint>

// How many times the calling thread has allocated on the heap. Only differences mean anything.
std::uint64_t AllocationCount();
