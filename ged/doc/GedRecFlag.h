#pragma once

#include <QFlags>

// The kind of a record, one bit each, so that a look-up can accept several
// kinds at once; a mask of 0 accepts every kind.
enum EGedRecFlag
{
    GEDREC_HEAD = 0x1,
    GEDREC_FAM = 0x2,
    GEDREC_INDI = 0x4,
    GEDREC_NOTE = 0x8,
    GEDREC_SOUR = 0x10,
    GEDREC_OBJE = 0x20,
    GEDREC_REPO = 0x40,
    GEDREC_SUBM = 0x80,
    GEDREC_SUBN = 0x100
};
Q_DECLARE_FLAGS(EGedRecFlags, EGedRecFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EGedRecFlags)
