#pragma once

// How the C library's heap is to behave in this process. Once, first thing in main, before any thread.
namespace Allocator {

void SetUp();

}  // namespace Allocator
