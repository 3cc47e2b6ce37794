#pragma once

// Some libraries choose once per process: the sound library, for one, reads which backend to use when it is
// first called. A test that makes such a choice runs in a process of its own, a copy of this program that
// runs that test alone.
namespace OwnProcess {

// True in that copy, which is to run the test.
bool IsCopy();
// In the copy, true. Elsewhere runs the copy, takes its result as the test's, and gives false: the test is
// then over.
bool Enter();

}  // namespace OwnProcess
