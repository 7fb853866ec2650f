/*
 * Runs a command with its output and errors joined in one pipe, and collects them in `output`.
 * That text grows only while ReadMore is called, which both waiting methods do.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // O_CLOEXEC closes both ends in the started program. The copies that adddup2 makes do not
    // carry the flag and stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, reading would never meet the end of the output.
    close(ends[1]);
    pipe = ends[0];
    if (error == 0) return;
    close(pipe);
    throw std::runtime_error("Cannot start " + command[0]);
}

Process::~Process() {
    if (id != 0) {
        Signal(SIGTERM);
        WaitForExit();
    }
    close(pipe);
}

bool Process::ReadMore(int timeoutMilliseconds) {
    pollfd readable{pipe, POLLIN, 0};
    char buffer[4096];
    const bool ready = poll(&readable, 1, timeoutMilliseconds) > 0;
    const ssize_t count = ready ? read(pipe, buffer, sizeof buffer) : 0;
    if (count > 0) output.append(buffer, count);
    ended |= ready && count <= 0;
    return count > 0;
}

bool Process::WaitForText(std::string_view text, std::chrono::seconds patience) {
    while (output.find(text) == output.npos) {
        // The patience starts anew with each piece of output.
        if (!ReadMore(static_cast<int>(std::chrono::milliseconds(patience).count()))) return false;
    }
    return true;
}

void Process::Signal(int signal) const {
    kill(id, signal);
}

int Process::WaitForExit() {
    // The pipe is emptied first, since a child that fills it blocks and would never exit.
    while (ReadMore(-1)) {
    }
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    // Exit code 3 gives 3, and an end by SIGTERM gives -15.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
