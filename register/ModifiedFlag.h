#pragma once

#include <functional>

// Whether an account holds changes not yet saved. It is read and set as a
// bool; whoever shows the account is told each time it turns, so that no
// code path that changes the account has to remember to tell it.
class ModifiedFlag
{
public:
    ModifiedFlag() = default;
    ModifiedFlag(const ModifiedFlag&) = delete;
    ModifiedFlag& operator=(const ModifiedFlag&) = delete;

    ModifiedFlag& operator=(bool modified);
    operator bool() const { return modified_; }

    // Called after each turn of the flag, not when it is set to what it was.
    void OnChange(std::function<void()> changed);

private:
    bool modified_ = false;
    std::function<void()> changed_;
};
