#pragma once

#include <csignal>
#include <sys/resource.h>

namespace test_support {

// Makes every write into a file beyond a size fail, as a full disk would,
// whoever runs the test: a size limit binds the administrator too, where
// folder rights do not. The signal the limit raises is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        rlimit limit{};
        holds_ = getrlimit(RLIMIT_FSIZE, &previous_) == 0;
        limit = previous_;
        limit.rlim_cur = bytes;
        holds_ = holds_ && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { Lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set.
    bool Holds() const { return holds_; }
    // Puts the previous limit and signal handling back.
    void Lift()
    {
        if (lifted_)
            return;
        if (holds_)
            setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, handler_);
        lifted_ = true;
    }

private:
    rlimit previous_{};
    void (*handler_)(int);
    bool holds_ = false;
    bool lifted_ = false;
};

} // namespace test_support
