// Feeds arbitrary bytes to the GEDCOM reader as a file, exports what it read
// as GEDCOM, reads the export and exports it again: the second export must be
// the same bytes as the first, in UTF-8, in ANSEL, in Windows-1252 or in the
// file's own character set, with or without the lines the model does not
// understand.
//
//   kinloom-fuzz-roundtrip [libFuzzer options] CORPUS... fuzz/seeds/roundtrip
//
// Both exports of an input that fails are written where libFuzzer writes the
// input itself: with -artifact_prefix=P, as P + "roundtrip-first.ged" and
// P + "roundtrip-second.ged"; without it, in the current folder.

#include "cmn/platform/CmnModalHooks.h"
#include "ged/support/ExportRoundTrip.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The export tells what it wrote in a message box: nobody reads it here.
class CNoMessages : public CCmnModalHooks
{
public:
    int ExecMessageBox(QMessageBox*) override { return QMessageBox::Ok; }
};

QTemporaryDir* s_pFolder = nullptr;
QString s_strArtifactPrefix;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pnArgs, char*** papszArgs)
{
    QByteArray const abPrefixOption("-artifact_prefix=");
    for (int i = 1; i < *pnArgs; ++i) {
        QByteArray const abArg((*papszArgs)[i]);
        if (abArg.startsWith(abPrefixOption))
            s_strArtifactPrefix = QString::fromLocal8Bit(abArg.mid(abPrefixOption.size()));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int s_nArgs = 1;
    static char s_szName[] = "kinloom-fuzz-roundtrip";
    static char* s_apszArgs[] = {s_szName, nullptr};
    new QApplication(s_nArgs, s_apszArgs);
    CCmnModalHooks::SetGlobal(new CNoMessages);
    s_pFolder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* pData, size_t nSize)
{
    // One character set and one choice of lines per input, by its size, so
    // that an input runs quickly and every choice gets inputs of all kinds.
    static char const* const s_apszCodecs[] = {"UTF-8", "ANSEL", "PRESERVE", "windows-1252"};
    static char const* const s_apszOptions[] = {"default", "non-standard lines", "unexpected lines"};
    char const* const pszCodec = s_apszCodecs[nSize % 4];
    char const* const pszOptions = s_apszOptions[nSize / 4 % 3];
    QByteArray const abText(reinterpret_cast<char const*>(pData), static_cast<int>(nSize));
    CExportRoundTrip const result =
        ExportRoundTrip(abText, QString::fromLatin1(pszCodec), QString::fromLatin1(pszOptions), s_pFolder->path());
    if (result.m_fFirstLoadFailed)
        return 0;
    if (!result.m_strError.isEmpty() || result.m_abSecond != result.m_abFirst) {
        fprintf(stderr, "%s, %s: %s\n", pszCodec, pszOptions,
                result.m_strError.isEmpty() ? "the second export differs from the first" : qPrintable(result.m_strError));
        // Both exports stay beside the crash file for a look.
        for (auto const& pair : {qMakePair(QStringLiteral("roundtrip-first.ged"), result.m_abFirst),
                                 qMakePair(QStringLiteral("roundtrip-second.ged"), result.m_abSecond)}) {
            QFile file(s_strArtifactPrefix + pair.first);
            if (file.open(QIODevice::WriteOnly))
                file.write(pair.second);
        }
        abort();
    }
    return 0;
}
