#pragma once

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace test_support {

// Makes the calling thread meet the rights of files and folders as any user
// does, also when the tests run as the administrator, as CI and many
// containers do: a folder without the right to write refuses a new file,
// and a read-only file is not writable, to open() as to access(), which Qt
// asks before it replaces a file. Only this thread's effective
// capabilities that pass over those rights are set aside, and access() is
// made to heed the effective ones; the destructor gives them back. For
// another user nothing needs to change.
class OrdinaryRights
{
public:
    OrdinaryRights()
    {
        if (geteuid() != 0) {
            holds_ = true;
            return;
        }
        // The raw calls change this thread alone, not the test's others.
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        // An administrator whose rights were already taken away (some
        // containers) meets them as any user.
        if ((saved_[0].permitted & passingOverRights) == 0) {
            holds_ = true;
            return;
        }
        securebits_ = prctl(PR_GET_SECUREBITS, 0, 0, 0, 0);
        if (securebits_ < 0 || prctl(PR_SET_SECUREBITS, securebits_ | SECBIT_NO_SETUID_FIXUP, 0, 0, 0) != 0)
            return;
        fixupChanged_ = true;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~passingOverRights;
        holds_ = syscall(SYS_capset, &header_, reduced) == 0;
        reduced_ = holds_;
    }
    ~OrdinaryRights() { Lift(); }
    OrdinaryRights(const OrdinaryRights&) = delete;
    OrdinaryRights& operator=(const OrdinaryRights&) = delete;

    // False when the rights could not be set aside.
    bool Holds() const { return holds_; }
    // Gives the thread its rights back.
    void Lift()
    {
        // The capabilities first: putting the bits back needs one of them.
        if (reduced_)
            syscall(SYS_capset, &header_, saved_);
        if (fixupChanged_)
            prctl(PR_SET_SECUREBITS, securebits_, 0, 0, 0);
        reduced_ = false;
        fixupChanged_ = false;
    }

private:
    static constexpr __u32 passingOverRights = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH)
                                               | (1U << CAP_FOWNER);

    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    int securebits_ = 0;
    bool fixupChanged_ = false;
    bool reduced_ = false;
    bool holds_ = false;
};

} // namespace test_support
