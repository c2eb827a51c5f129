// The real `escape` as a child process: its log lines (stderr) as they come, with their arrival times, and
// ways to signal it, kill it and wait for it.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Runs a program on two threads' worth of work: the constructor spawns it with stderr on a pipe,
// and a reader thread cuts that stream into lines. The test's thread shares those lines through
// one mutex and is woken by a condition variable. Wait reaps the process and then joins the
// reader, so lines copied out afterwards are complete.
extern char** environ;

namespace process_test {

using Clock = std::chrono::steady_clock;

inline const std::string kEscape = ESCAPE_BIN;
inline const std::string kSourceDir = ESCAPE_SOURCE_DIR;

class Child {
  public:
    // `argv[0]` is run as given (a path); `env` entries are added to this process's environment.
    explicit Child(std::vector<std::string> argv, std::vector<std::string> env = {}) {
        int fds[2];
        // Close-on-exec keeps both ends out of other children: a stray copy of the write end would
        // hold back the end of file that stops the reader.
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copy made by dup2 does not carry close-on-exec, so stderr is the one pipe end that
        // survives the exec.
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<char*> args, envp;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        for (char** e = environ; *e; ++e) envp.push_back(*e);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // With this process's write end closed, the reader meets end of file even when the spawn
        // failed, and can be joined.
        reader_ = std::thread([this, fd = fds[0]] { Read(fd); });
    }
    ~Child() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (reader_.joinable()) reader_.join();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    void Signal(int sig) const { ::kill(pid_, sig); }
    // The exit code, or 128 + the signal that ended it.
    int Wait() {
        if (reaped_) return status_;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        // A child ended by SIGKILL (9) gives 137, which tests compare with 128 + SIGKILL.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (reader_.joinable()) reader_.join();
        return status_;
    }
    // Blocks until a line holding `text` has come (true) or `seconds` passed or the child closed its end.
    bool WaitForLine(const std::string& text, double seconds) {
        std::unique_lock lock(mutex_);
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        // `seen` lives across wake-ups, so each line is searched once per call.
        for (size_t seen = 0;;) {
            for (; seen < lines_.size(); ++seen)
                if (lines_[seen].find(text) != std::string::npos) return true;
            if (closed_) return false;
            // A timeout that coincides with new lines goes round again to search them before
            // giving up.
            if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && seen == lines_.size())
                return false;
        }
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    int LinesWith(const std::string& text) {
        int n = 0;
        for (const auto& l : Lines()) n += l.find(text) != std::string::npos;
        return n;
    }

  private:
    void Read(int fd) {
        std::string partial;
        char buf[4096];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            partial.append(buf, static_cast<size_t>(n));
            std::lock_guard lock(mutex_);
            // A read can end inside a line: "ab\ncd" stores "ab" and keeps "cd" for the next read.
            for (size_t nl; (nl = partial.find('\n')) != std::string::npos; partial.erase(0, nl + 1))
                lines_.push_back(partial.substr(0, nl));
            changed_.notify_all();
        }
        ::close(fd);
        std::lock_guard lock(mutex_);
        // Last words without a newline still count as a line.
        if (!partial.empty()) lines_.push_back(partial);
        closed_ = true;
        changed_.notify_all();
    }

    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool closed_ = false;
};

}  // namespace process_test
