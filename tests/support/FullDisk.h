#pragma once

#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of this process grows beyond `room` bytes.
class FullDisk {
public:
    /// What becomes of a write that does not fit.
    enum Overflow { Fails, KillsTheProcess };

    explicit FullDisk(rlim_t room, Overflow overflow = Fails)
        : m_handler(std::signal(
              SIGXFSZ, overflow == Fails ? SIG_IGN : +[](int) { std::raise(SIGKILL); })) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lowered{room, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    sighandler_t m_handler;
    rlimit m_limit{};
};
