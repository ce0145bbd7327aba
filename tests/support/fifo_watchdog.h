// A time limit for work that is given FIFOs: should the work wait on one
// past the limit, the watchdog plays the other end of every FIFO (a writer
// that leaves at once, a reader that drains) until the work returns, so a
// test that would hang fails instead.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace test_support {

class FifoWatchdog {
public:
    explicit FifoWatchdog(std::vector<std::string> fifos,
                          std::chrono::milliseconds limit = std::chrono::seconds(5))
        : fifos_(std::move(fifos)), thread_([this, limit] { Watch(limit); })
    {
    }
    ~FifoWatchdog() { Stop(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Ends the watch; true when the work was done within the limit.
    bool Stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return !timedOut_;
    }

private:
    void Watch(std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, limit, [this] { return stopped_; }))
            return;
        timedOut_ = true;
        std::vector<int> readers;
        for (const std::string& fifo : fifos_)
            readers.push_back(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        while (!stopped_) {
            char sink[4096];
            for (int fd : readers)
                while (fd >= 0 && ::read(fd, sink, sizeof sink) > 0) {
                }
            for (const std::string& fifo : fifos_) {
                const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0)
                    ::close(writer);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopped_; });
        }
        for (int fd : readers)
            if (fd >= 0)
                ::close(fd);
    }

    std::vector<std::string> fifos_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::atomic<bool> timedOut_{false};
    std::thread thread_;
};

}  // namespace test_support
