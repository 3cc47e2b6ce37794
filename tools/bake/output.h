#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/files.h"
#include "bake/hash.h"

namespace bake {

// Slow work that makes some files. It is skipped while `inputs` is what it was and the files are there.
struct Job {
    struct Result {
        std::vector<std::string> contents;  // The bytes of each of `files`.
        std::string note;                   // A line of findings, remembered for when the job is skipped.
    };

    std::vector<std::string> files;  // Relative to the output folder; at least one.
    Hash inputs;
    std::function<Result()> run;  // Called on a worker thread. May throw Error.
};

// The folder of baked files, and its memory of what each was made from.
class Output {
public:
    // Waits until no other bake is using the folder. `program` tells one build of the bake from another.
    Output(fs::path folder, Hash program);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // For files that are cheap to make. Leaves an identical file untouched.
    void Write(const std::string& file, std::string_view bytes);

    // Runs the jobs that are out of date, in parallel, and returns the note of every job. If some fail, the
    // others still finish and all the messages are thrown together.
    std::vector<std::string> Run(const std::vector<Job>& jobs);

    // Deletes every file that this bake neither wrote nor kept.
    void RemoveStale();

    int WrittenCount() const { return written_; }

private:
    struct Record {
        std::uint64_t inputs = 0;
        std::string note;
    };

    void Claim(const std::string& file);
    std::uint64_t Fingerprint(const Job& job) const;
    bool IsCurrent(const Job& job) const;
    void SaveRecords() const;

    fs::path folder_;
    Hash program_;
    int lock_ = -1;
    std::map<std::string, Record> records_;  // By a job's first file.
    std::set<std::string> claimed_;
    int written_ = 0;
};

}  // namespace bake
