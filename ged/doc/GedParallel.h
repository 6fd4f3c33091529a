#pragma once

#include "ged/doc/GedPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Records per slice of a pass over the whole file on several threads. Tests
// make it small, so that a small file is cut into many slices, or larger than
// the file, so that it is walked on one thread.
extern int g_nGedRecordsPerSlice;

// Whether a pass over nItems records is worth several threads: below eight
// slices' worth, starting them would cost more than they save.
inline bool GedWorthThreads(int nItems)
{
    return nItems / std::max(g_nGedRecordsPerSlice, 1) >= 8;
}

// Calls fnSlice(nFirst, nEnd) for consecutive slices of [0, nItems) of
// nSlice items each, on the calling thread and on up to seven others at once,
// each of them taking pool blocks in batches. Slices are handed out in order
// but may end in any order, so fnSlice must write only what its own slice
// owns. The first exception stops the handing out of slices and is thrown
// again here once every thread is done.
template <class TFn>
void GedRunSlices(int nItems, int nSlice, TFn const& fnSlice)
{
    nSlice = std::max(nSlice, 1);
    std::atomic<int> nNext{0};
    std::atomic<bool> fFailed{false};
    std::exception_ptr pError;
    std::mutex errorLock;
    auto const work = [&] {
        CGedPoolCache const cache;
        try {
            while (!fFailed.load(std::memory_order_relaxed)) {
                int const nFirst = nNext.fetch_add(nSlice, std::memory_order_relaxed);
                if (nFirst >= nItems)
                    return;
                fnSlice(nFirst, nFirst + std::min(nSlice, nItems - nFirst));
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(errorLock);
            if (!pError)
                pError = std::current_exception();
            fFailed = true;
        }
    };
    int const nHardware = static_cast<int>(std::thread::hardware_concurrency());
    int const nOthers = std::min(std::max(2, std::min(nHardware, 8)), (nItems + nSlice - 1) / nSlice) - 1;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(std::max(nOthers, 0)));
    try {
        for (int i = 0; i < nOthers; ++i)
            threads.emplace_back(work);
    } catch (std::system_error const&) {
        // Fewer threads do the same work.
    }
    work();
    for (std::thread& thread : threads)
        thread.join();
    if (pError)
        std::rethrow_exception(pError);
}

// A pass over nItems records: GedRunSlices when it is worth threads, else
// fnSlice(0, nItems) on the calling thread.
template <class TFn>
void GedRunPass(int nItems, TFn const& fnSlice)
{
    if (GedWorthThreads(nItems))
        GedRunSlices(nItems, g_nGedRecordsPerSlice, fnSlice);
    else
        fnSlice(0, nItems);
}

// GedRunSlices on other threads, while the calling thread calls
// fnJoin(nSliceIndex) for each slice in order as soon as that slice is done:
// the slices' results are joined while later ones are still made. A
// failure is thrown again here once every thread is done.
template <class TFnSlice, class TFnJoin>
void GedRunSlicesJoined(int nItems, int nSlice, TFnSlice const& fnSlice, TFnJoin const& fnJoin)
{
    nSlice = std::max(nSlice, 1);
    int const nSlices = (nItems + nSlice - 1) / nSlice;
    std::vector<char> afDone(static_cast<std::size_t>(nSlices), 0);
    std::mutex lock;
    std::condition_variable changed;
    bool fEnded = false;
    std::exception_ptr pError;
    auto const run = [&] {
        try
        {
            GedRunSlices(nItems, nSlice, [&](int nFirst, int nEnd) {
                fnSlice(nFirst, nEnd);
                std::lock_guard<std::mutex> guard(lock);
                afDone[static_cast<std::size_t>(nFirst / nSlice)] = 1;
                changed.notify_one();
            });
        }
        catch (...)
        {
            pError = std::current_exception();
        }
        std::lock_guard<std::mutex> guard(lock);
        fEnded = true;
        changed.notify_one();
    };
    std::thread runner;
    try
    {
        runner = std::thread(run);
    }
    catch (std::system_error const&)
    {
        run();
    }
    try
    {
        for (int k = 0; k < nSlices; ++k)
        {
            {
                std::unique_lock<std::mutex> guard(lock);
                changed.wait(guard, [&] { return afDone[static_cast<std::size_t>(k)] || fEnded; });
                if (!afDone[static_cast<std::size_t>(k)])
                    break;
            }
            fnJoin(k);
        }
    }
    catch (...)
    {
        if (runner.joinable())
            runner.join();
        throw;
    }
    if (runner.joinable())
        runner.join();
    if (pError)
        std::rethrow_exception(pError);
}

// Deletes objects on a thread of its own, one at a time: letting go of a
// large collection may take longer than the work that used it. Waits for
// the last one when deleted itself.
class CGedBackgroundDeleter
{
public:
    CGedBackgroundDeleter() = default;
    ~CGedBackgroundDeleter() { Wait(); }

    template <class T>
    void Delete(T* pObject)
    {
        Wait();
        try
        {
            m_thread = std::thread([pObject] { delete pObject; });
        }
        catch (std::system_error const&)
        {
            delete pObject;
        }
    }

    void Wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    CGedBackgroundDeleter(CGedBackgroundDeleter const&) = delete;
    CGedBackgroundDeleter& operator=(CGedBackgroundDeleter const&) = delete;

    std::thread m_thread;
};
