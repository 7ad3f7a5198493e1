// Measures what the program asks for through operator new (a test program
// that uses it builds meter/AllocMeter.cpp, which replaces the program's
// operator new and delete): the most memory in use above where
// a meter started, and the largest single request; and can make requests
// above a size fail, as they do when memory runs out. One meter at a time.
#pragma once
#include <cstddef>

class cAllocMeter {
public:
    // Measures from what is in use now; no request fails.
    cAllocMeter();
    ~cAllocMeter();
    cAllocMeter(const cAllocMeter&) = delete;
    cAllocMeter& operator=(const cAllocMeter&) = delete;

    // The most bytes in use at once since the start, above what was in use then.
    size_t PeakAbove() const;
    // Prints the peak beside what loading a file of nFileBytes may take.
    void Print(const char* lpWhat, size_t nFileBytes) const;
    // The largest single request since the start, also one that failed.
    size_t Largest() const;
    // From now on every request above nBytes throws std::bad_alloc (0: none does).
    void FailAbove(size_t nBytes);
};

// What loading a file may take in memory beyond the file's own size.
const size_t LOAD_MEMORY_SLACK = 8 * 1024 * 1024;
