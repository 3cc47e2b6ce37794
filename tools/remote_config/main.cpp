/*
 * Parses a JSON schema into a generator and lets it rewrite the given source file, returning 2 for
 * a wrong argument count and 1 for a failure.
 */
#include <cstdio>

#include <fmt/core.h>

#include "engine/assets/json.h"
#include "engine/platform/files.h"
#include "remote_config/generator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bopplet-remote-config SCHEMA.json SOURCE\n");
        return 2;
    }
    try {
        Json::Parse(Files::Read(argv[1])).As<Vantrel::FirebaseService::Generator>().ReadandWriteFile(argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bopplet-remote-config: {}\n", error.what());
        return 1;
    }
}
