#pragma once

#include "ged/doc/GedPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Records per slice of a pass over the whole file on several threads. Tests
// make it small, so that a small file is cut into many slices, or larger than
// the file, so that it is walked on one thread.
extern int g_nGedRecordsPerSlice;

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
