#pragma once

// Where a value line written in a character set that writes a character by
// its neighbours (ANSEL puts marks before their letter) may break into CONC
// pieces: each piece, written alone, must read back as it stands.

#include <QList>

class QString;
class QTextCodec;

// The CONC positions of a value line moved to where its pieces part
// cleanly: back, else on, else the break goes. None when the pieces would
// not make what the whole line makes.
QList<int> GedCleanConcBreaks(QTextCodec const* pCodec, QString const& strLine, QList<int> const& anBreaks);
