// Feeds arbitrary bytes to the GEDCOM reader as a file, exports what it read
// as GEDCOM, reads the export and exports it again: the second export must be
// the same bytes as the first, in UTF-8, in ANSEL and in the file's own
// character set, with and without the lines the model does not understand.
//
//   kinloom-fuzz-roundtrip [libFuzzer options] CORPUS... fuzz/seeds/roundtrip

#include "cmn/platform/CmnModalHooks.h"
#include "ged/support/ExportRoundTrip.h"

#include <QApplication>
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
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
    QByteArray const abText(reinterpret_cast<char const*>(pData), static_cast<int>(nSize));
    for (char const* pszCodec : {"UTF-8", "ANSEL", "PRESERVE"}) {
        for (char const* pszOptions : {"default", "non-standard lines", "unexpected lines"}) {
            CExportRoundTrip const result = ExportRoundTrip(abText, QString::fromLatin1(pszCodec),
                                                            QString::fromLatin1(pszOptions), s_pFolder->path());
            if (result.m_fFirstLoadFailed)
                return 0;
            if (!result.m_strError.isEmpty() || result.m_abSecond != result.m_abFirst) {
                fprintf(stderr, "%s, %s: %s\n", pszCodec, pszOptions,
                        result.m_strError.isEmpty() ? "the second export differs from the first"
                                                    : qPrintable(result.m_strError));
                abort();
            }
        }
    }
    return 0;
}
