#pragma once

// The slice size of the passes over the whole file, set for a test.

#include "ged/doc/GedParallel.h"

// While it lives, passes over the whole file take slices of nSlice records
// (and footnotes a sixteenth of that): larger than the file, they run on
// one thread; a file of eight slices or more is worked on several.
class CSliceSize
{
public:
    explicit CSliceSize(int nSlice) : m_nSaved(g_nGedRecordsPerSlice) { g_nGedRecordsPerSlice = nSlice; }
    ~CSliceSize() { g_nGedRecordsPerSlice = m_nSaved; }

private:
    CSliceSize(CSliceSize const&) = delete;
    CSliceSize& operator=(CSliceSize const&) = delete;

    int m_nSaved;
};
int const s_nOneThread = 1 << 30;
