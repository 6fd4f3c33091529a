#pragma once

// Which local files a multimedia link names may be copied into a web site.
// A GEDCOM file from elsewhere may name any file on the disk, so a file is
// copied only when it is what its name says it is.

#include <QString>

enum class EGedMediaFile
{
    Copy,    // a regular file: a picture that reads as one, or a sound, film
             // or document whose first bytes are those of its type
    Missing, // not there, not a regular file, or not of the type its
             // extension names: as good as missing
    Skipped  // a picture that does not read, or not a media file at all
};

// Checks the file; *pstrWhy (when given) says why it is not copied.
EGedMediaFile GedCheckMediaFile(QString const& strPath, QString* pstrWhy = nullptr);
