#pragma once

// A memory figure of this process from /proc/self/status, in kB, or -1 when
// it cannot be read: "VmRSS" (resident now) or "VmHWM" (the most ever
// resident).
long ProcessMemoryKilobytes(const char* field);

// A figure in kB as megabytes, for printing.
inline double Megabytes(long kilobytes)
{
    return static_cast<double>(kilobytes) / 1024.0;
}
