/*
 * Forks an X server as a child process, learns its display number through a pipe, and points this
 * process's environment at it, so the object has to be built before SDL opens its video. The
 * child's id is the shared state: the destructor stops and reaps that child, and the server's CPU
 * time is read from its entry in /proc. Two free functions take the same kind of figures for this
 * process.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bench {

VirtualDisplay::VirtualDisplay() {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) {
        error_ = "Xvfb is not installed (Debian package xvfb)";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its own write end, or the read below would never see end of file when
    // the child exits without printing a number.
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (pid_ < 0 || number.empty()) {
        error_ = "Xvfb did not start";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");  // the benchmark stage runs with the offscreen driver
    unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

double VirtualDisplay::cpuSeconds() const {
    if (pid_ <= 0) return 0.0;
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The program name in parentheses may itself hold spaces or brackets, so counting starts after
    // the last one, at field 3.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Skips the eleven fields 3 to 13.
    for (int i = 3; i < 14 && fields >> field; ++i) {
    }
    double user = 0;
    double system = 0;
    fields >> user >> system;  // fields 14 and 15, in clock ticks
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMiB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    in >> pages >> resident;
    // The second figure counts pages: 2560 pages of 4096 bytes give 10 MiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench
