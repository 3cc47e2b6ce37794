/*
 * Keeps a folder of made files in step with their inputs, redoing only the jobs whose fingerprint
 * changed or whose files are gone. The constructor locks the folder and loads the records. Write
 * and Run then claim the name of each file they are given, and RemoveStale deletes whatever is
 * unclaimed, so it has to come after them. Workers share the records under a mutex while jobs run.
 */
#include "bake/output.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <thread>

#include "bake/error.h"

namespace bake {
namespace {

constexpr const char* kRecordsFile = ".baked";

// Workers draw the next index from a shared counter, so a long job holds up one thread and not a
// fixed share of the list. Each jthread joins as the vector is destroyed, so the function returns
// only when all the work is done. An exception that escaped `work` would end the program.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(count, cores)) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        });
    }
}

}  // namespace

Output::Output(fs::path folder, Hash program) : folder_(std::move(folder)), program_(program) {
    fs::create_directories(folder_);
    lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0 || flock(lock_, LOCK_EX) != 0) throw Error(folder_, "cannot be locked");

    std::ifstream in(folder_ / kRecordsFile);
    // RemoveStale would empty a folder that was named by mistake.
    if (!in && !ListFiles(folder_).empty()) throw Error(folder_, "holds files that no bake wrote");
    std::string file;
    for (Record record; in >> std::quoted(file) >> record.inputs >> std::quoted(record.note);) {
        records_[file] = record;
    }
    // Leaves a records file even before the first job, or files from Write alone would make the
    // next start refuse the folder.
    if (records_.empty()) SaveRecords();
}

Output::~Output() {
    close(lock_);
}

void Output::Write(const std::string& file, std::string_view bytes) {
    // Claimed even if the bytes turn out the same, or RemoveStale would delete the file.
    Claim(file);
    const fs::path path = folder_ / file;
    if (fs::exists(path) && ReadFile(path) == bytes) return;
    WriteFile(path, bytes);
    ++written_;
}

std::vector<std::string> Output::Run(const std::vector<Job>& jobs) {
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        for (const std::string& file : job.files) Claim(file);
        if (IsCurrent(job)) continue;
        records_.erase(job.files.at(0));
        due.push_back(&job);
    }
    // Forget first, so that an interrupted bake never leaves new files under an old fingerprint.
    if (!due.empty()) SaveRecords();

    std::mutex mutex;
    std::set<std::string> errors;
    ForEachInParallel(due.size(), [&](std::size_t index) {
        const Job& job = *due[index];
        try {
            const Job::Result result = job.run();
            for (std::size_t i = 0; i < job.files.size(); ++i) {
                WriteFile(folder_ / job.files[i], result.contents.at(i));
            }
            const std::scoped_lock lock(mutex);
            // Reached only once all the job's files are written, so a job that fails halfway has
            // no record and is due again next time.
            records_[job.files.front()] = {Fingerprint(job), result.note};
            written_ += static_cast<int>(job.files.size());
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            errors.insert(error.what());
        }
    });
    // Saved before the errors are thrown, so that the jobs that succeeded are not repeated.
    if (!due.empty()) SaveRecords();
    ThrowIfAny(errors);

    std::vector<std::string> notes;
    for (const Job& job : jobs) notes.push_back(records_.at(job.files.front()).note);
    return notes;
}

void Output::RemoveStale() {
    for (const fs::path& path : ListFiles(folder_)) {
        const std::string file = path.lexically_relative(folder_).generic_string();
        if (file != kRecordsFile && !claimed_.contains(file)) fs::remove(path);
    }
    const auto isStale = [&](const auto& entry) { return !claimed_.contains(entry.first); };
    if (std::erase_if(records_, isStale) > 0) SaveRecords();
}

void Output::Claim(const std::string& file) {
    if (!claimed_.insert(file).second) throw Error(folder_ / file, "is made from two sources");
}

std::uint64_t Output::Fingerprint(const Job& job) const {
    // Starts from a copy of the program's hash, so another build of the bake makes every job due.
    return Hash(program_).Add(job.inputs).Value();
}

bool Output::IsCurrent(const Job& job) const {
    const auto record = records_.find(job.files.at(0));
    return record != records_.end() && record->second.inputs == Fingerprint(job) &&
           std::ranges::all_of(job.files,
                               [&](const std::string& file) { return fs::exists(folder_ / file); });
}

void Output::SaveRecords() const {
    std::ostringstream text;
    for (const auto& [file, record] : records_) {
        text << std::quoted(file) << ' ' << record.inputs << ' ' << std::quoted(record.note) << '\n';
    }
    WriteFile(folder_ / kRecordsFile, text.str());
}

}  // namespace bake
