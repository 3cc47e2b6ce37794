#include "engine/platform/allocator.h"

#include <malloc.h>

namespace Allocator {

void SetUp() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // glibc maps each block of 128 KB or more apart and unmaps it when freed, but the first such block freed
    // raises that bound to the block's own size, up to 32 MB. The first minutes free blocks of megabytes (a
    // loop's samples once the sound library has its copy, for one), and from then on the library's copy of
    // every decoded loop (1 to 2.5 MB) came out of the heap among small blocks that outlive it. Over three
    // hours of the monkey the heap grew from 28.6 to 35 MB while what it held stayed between 18 and 26 MB,
    // and resident memory grew by 1.1 to 4.3 MB in the last two. With the bound fixed a loop's pages go back
    // when it is dropped, and the heap stays under 8 MB. One heap for every thread made no difference then.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    // Fixing that bound also leaves the heap giving back its top at 128 KB, where it would have risen with
    // the other: the start then gave pages back and faulted them in again, and its first frame came about
    // 20 ms later. A bound of a few loops' size gives the start its time back and long play stays as flat.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

}  // namespace Allocator
