#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

/// Another program, with all that it prints. It is ended with this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    /// False when it ended, or stayed silent for `patience` of real time, without having printed `text`.
    bool WaitForText(std::string_view text, std::chrono::seconds patience);
    void Signal(int signal) const;
    /// Its exit code, or minus the signal that killed it.
    int WaitForExit();
    const std::string& Output() const { return output; }
    /// Whether it has closed its output, which it does by ending, as far as the last wait has seen.
    bool Ended() const { return ended; }

private:
    bool ReadMore(int timeoutMilliseconds);

    pid_t id = 0;
    int pipe = -1;
    std::string output;
    bool ended = false;
};
