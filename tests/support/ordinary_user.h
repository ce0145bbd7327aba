// Permission tests must not pass merely because the tests run as root: the
// work runs in a child process that first becomes an ordinary user (nobody)
// when this process is root, and the files it works on are given to that
// user.
#pragma once

#include <functional>
#include <string>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

constexpr uid_t kNobody = 65534;

// Makes path the ordinary user's when the tests run as root; true when done
// or not needed.
inline bool GiveToOrdinaryUser(const std::string& path)
{
    return ::geteuid() != 0 || ::chown(path.c_str(), kNobody, kNobody) == 0;
}

// The exit status (0 to 254) of work run in a child as the ordinary user;
// -1 when the child could not become that user or did not end normally.
// The child leaves with _exit: nothing of this process is torn down twice.
inline int RunAsOrdinaryUser(const std::function<int()>& work)
{
    constexpr int kCannotDrop = 255;
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(kCannotDrop);
        ::_exit(work());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == kCannotDrop)
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace test_support
