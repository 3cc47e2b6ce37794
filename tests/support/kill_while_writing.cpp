/*
 * Forks a writer that repeats a step until it is killed at a random moment, and gives the number
 * of steps reported done. The writer sends one byte through a pipe after each step, and the parent
 * counts these before and after the kill.
 */
#include "support/kill_while_writing.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "engine/routine/threads.h"

int KillWhileWriting(RandomGenerator& random, int first, std::optional<std::chrono::microseconds> pause,
                     const std::function<void(int)>& step) {
    using Clock = std::chrono::steady_clock;
    int told[2];
    if (pipe(told) != 0) throw std::runtime_error("no pipe to the writer");
    // The copy has only this thread: whatever lock another thread held at the fork stays held there, the
    // sanitizer's allocator lock among them while a worker is still starting. So the workers rest first.
    Worker::SettleAll();
    const Clock::time_point start = Clock::now();
    const pid_t writer = fork();
    if (writer < 0) throw std::runtime_error("no writer");
    if (writer == 0) {
        try {
            for (int done = 0;; ++done) {
                step(done);
                if (write(told[1], "+", 1) != 1) _exit(1);
            }
        } catch (...) {
            _exit(2);
        }
    }
    // While the parent held this end, the last read loop would never meet the end of the pipe.
    close(told[1]);

    int done = 0;
    char mark;
    for (pollfd next{.fd = told[0], .events = POLLIN}; done < first; ++done) {
        if (poll(&next, 1, 20'000) != 1 || read(told[0], &mark, 1) != 1) break;
    }
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    // Without a given pause, the wait is random up to the time that the first steps took.
    if (done == first) usleep(random.Range(0, static_cast<int>(pause.value_or(took).count())));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    while (read(told[0], &mark, 1) == 1) ++done;
    close(told[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the writer ended by itself, with status " + std::to_string(status));
    if (done < first) throw std::runtime_error("the writer did not get through its first steps in time");
    // The writer may be one step further: killed between a step and its mark, it leaves that step
    // uncounted.
    return done;
}
