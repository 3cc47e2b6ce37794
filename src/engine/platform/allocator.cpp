#include "engine/platform/allocator.h"

#include <malloc.h>

namespace Allocator {

void SetUp() {
#ifdef M_MMAP_THRESHOLD
    // glibc maps each block of 128 KB or more apart and unmaps it when freed, but the first such block freed
    // raises that bound to the block's own size, up to 32 MB. The first loop's samples, freed once the sound
    // library had its copy, did it; from then on every decoded loop (1 to 2.5 MB) came out of the heap among
    // small blocks that outlive it. Over three hours of the monkey the heap grew from 28.6 to 35 MB while
    // what it held stayed between 18 and 26 MB, and resident memory grew by 1.1 to 4.3 MB in the last two.
    // With the bound fixed a loop's pages go back when it is dropped, and the heap stays near 5 MB. One heap
    // for every thread made no difference then.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

}  // namespace Allocator
