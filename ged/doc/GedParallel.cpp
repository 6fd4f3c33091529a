/*
 * Holds the default slice size: at 1024, threads start from 8192 records.
 */
#include "ged/doc/GedParallel.h"

int g_nGedRecordsPerSlice = 1024;
