/*
 * Runs a program beside the test with its own environment, streams and limits, and collects how it
 * ended. Start makes everything ready, forks, and lets the child finish its set-up and exec; a
 * step that fails in the child shows only as status 127 from Wait. Each pid from Start needs a
 * Wait, or the ended child stays a zombie.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <stdexcept>

extern char** environ;

namespace {

std::vector<std::string> Environment(const ChildProcess::Options& options) {
    std::map<std::string, std::string> merged;
    for (char** each = environ; *each; ++each) {
        const std::string entry = *each;
        const std::size_t equals = entry.find('=');
        if (equals != std::string::npos) merged[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    // Removal comes before the additions, so a name in both lists ends up set.
    for (const std::string& name : options.unset) merged.erase(name);
    for (const auto& [name, value] : options.variables) merged[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : merged) entries.push_back(name + "=" + value);
    return entries;
}

}  // namespace

pid_t ChildProcess::Start(const Options& options) {
    // Everything is made ready here: between fork and exec the child may only call the plainest functions.
    const std::vector<std::string> entries = Environment(options);
    // These point into options.words and entries, which must stay unchanged until the exec.
    std::vector<char*> argv, envp;
    for (const std::string& word : options.words) argv.push_back(const_cast<char*>(word.c_str()));
    for (const std::string& entry : entries) envp.push_back(const_cast<char*>(entry.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // dup2 does not copy the close-on-exec flag, so the program keeps its three streams and loses
    // these originals.
    const int in = open(options.input.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(options.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = open(options.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (options.openFiles > 0) files.rlim_cur = std::min<rlim_t>(options.openFiles, files.rlim_max);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // Had the parent died before the prctl, no signal would come; the changed parent pid tells
        // so.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
        // Root takes up every capability of the bounding set again at the exec.
        if (options.boundByModeBits && geteuid() == 0) {
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) _exit(127);
        }
        // The folder changes after the opens, so relative stream paths start from the test's
        // folder, but a relative program path from the new one.
        const bool ready = (options.folder.empty() || chdir(options.folder.c_str()) == 0) && in >= 0 &&
                           out >= 0 && err >= 0 && dup2(in, STDIN_FILENO) >= 0 &&
                           dup2(out, STDOUT_FILENO) >= 0 && dup2(err, STDERR_FILENO) >= 0 &&
                           setrlimit(RLIMIT_NOFILE, &files) == 0;
        if (ready) execvpe(argv.front(), argv.data(), envp.data());
        _exit(127);
    }
    for (const int file : {in, out, err}) {
        if (file >= 0) close(file);
    }
    if (child < 0) throw std::runtime_error("cannot run " + options.words.front());
    return child;
}

int ChildProcess::Wait(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) != child) {
        if (errno != EINTR) throw std::runtime_error("lost a child");
    }
    // A program killed by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
