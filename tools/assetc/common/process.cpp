/*
 * Runs a program found through PATH, waits for it and throws with its output when it doesn't exit
 * with 0. Output and errors go to a temporary log, which is read back and deleted before the exit
 * status is judged.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace assetc {

void runProgram(const std::vector<std::string>& args) {
    // With the process id this gives each call its own log, also between threads.
    static std::atomic<int> serial{0};
    const std::string log = std::filesystem::temp_directory_path() /
                            ("assetc-" + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the open above: it copies descriptor 1, which by then is the log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot run " + args[0] + ": " + std::strerror(spawned));
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(log);
    std::stringstream output;
    output << in.rdbuf();
    std::filesystem::remove(log);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed: " + output.str());
}

}  // namespace assetc
