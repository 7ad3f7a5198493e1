// Helpers for edits of many cells: a plain array of cells that can be built
// in place, and a loop split over a few threads for the largest edits (a copy
// of a cell costs too much for a whole 512 x 512 layer in one frame on one
// core). The parts touch disjoint cells, so they share nothing they write.
#pragma once
#include "framework/Base.h"
#include "framework/KeptBlock.h"

#include <exception>
#include <functional>
#include <new>
#include <thread>
#include <utility>
#include <vector>

// Below this many cells a loop runs on the calling thread alone.
const size_t CELL_WORK_SPLIT = 16384;

// Runs each job of the list, the first on the calling thread and the others on
// the helper threads (kept from the first use to the program's end: making a
// thread costs more than a part of the work), and waits for all. Jobs that
// find no helper run on the calling thread.
void RunCellJobs(std::vector<std::function<void()>>& vJobs);

// Runs f(nFrom, nTo, nPart) over [0, n) in up to four parts, the first on the
// calling thread; waits for all. An exception of a part is thrown again here
// once every part has ended.
template <class F>
void SplitCellWork(size_t n, F f)
{
    size_t nParts = 1;
    if (n >= CELL_WORK_SPLIT) {
        unsigned nCores = std::thread::hardware_concurrency();
        nParts = nCores >= 4 ? 4 : nCores >= 2 ? nCores : 1;
    }
    if (nParts == 1) {
        f((size_t)0, n, (size_t)0);
        return;
    }
    std::vector<std::exception_ptr> vErrors(nParts);
    std::vector<std::function<void()>> vJobs;
    for (size_t i = 0; i < nParts; i++) {
        vJobs.push_back([&, i] {
            try {
                f(n * i / nParts, n * (i + 1) / nParts, i);
            } catch (...) {
                vErrors[i] = std::current_exception();
            }
        });
    }
    RunCellJobs(vJobs);
    for (std::exception_ptr& e : vErrors) {
        if (e) {
            std::rethrow_exception(e);
        }
    }
}

// A growable array of cells whose free room can be built in place.
template <class T>
class cCellArray {
public:
    cCellArray() {}
    ~cCellArray()
    {
        clear();
        FreeKeptBlock(m_lpCells, m_nCapacity * sizeof(T));
    }
    cCellArray(const cCellArray&) = delete;
    cCellArray& operator=(const cCellArray&) = delete;
    cCellArray(cCellArray&& other) noexcept { Take(other); }
    cCellArray& operator=(cCellArray&& other) noexcept
    {
        if (this != &other) {
            clear();
            FreeKeptBlock(m_lpCells, m_nCapacity * sizeof(T));
            Take(other);
        }
        return *this;
    }

    size_t size() const { return m_nSize; }
    size_t capacity() const { return m_nCapacity; }
    bool empty() const { return m_nSize == 0; }
    T& operator[](size_t i) { return m_lpCells[i]; }
    const T& operator[](size_t i) const { return m_lpCells[i]; }
    T& back() { return m_lpCells[m_nSize - 1]; }
    // The free room past the cells (capacity() - size() of them).
    T* room() { return m_lpCells + m_nSize; }
    // n cells were built in the room.
    void grow(size_t n) { m_nSize += n; }

    void reserve(size_t n)
    {
        if (n <= m_nCapacity) {
            return;
        }
        // A large step takes the storage a freed one left.
        size_t nGot = 0;
        T* lpNew = static_cast<T*>(AllocKeptBlock(n * sizeof(T), &nGot));
        for (size_t i = 0; i < m_nSize; i++) {
            new (lpNew + i) T(std::move(m_lpCells[i]));
            m_lpCells[i].~T();
        }
        FreeKeptBlock(m_lpCells, m_nCapacity * sizeof(T));
        m_lpCells = lpNew;
        m_nCapacity = nGot / sizeof(T);
    }
    void push_back(const T& value)
    {
        if (m_nSize == m_nCapacity) {
            reserve(m_nCapacity < 16 ? 16 : m_nCapacity * 2);
        }
        new (m_lpCells + m_nSize) T(value);
        m_nSize++;
    }
    void pop_back()
    {
        m_nSize--;
        m_lpCells[m_nSize].~T();
    }
    void clear()
    {
        while (m_nSize > 0) {
            pop_back();
        }
    }

private:
    void Take(cCellArray& other)
    {
        m_lpCells = other.m_lpCells;
        m_nSize = other.m_nSize;
        m_nCapacity = other.m_nCapacity;
        other.m_lpCells = nullptr;
        other.m_nSize = other.m_nCapacity = 0;
    }

    T* m_lpCells = nullptr;
    size_t m_nSize = 0;
    size_t m_nCapacity = 0;
};
