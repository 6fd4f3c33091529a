// Times the three exports of a file, each figure on one line beside the time
// to load the same file in this run:
//   - GEDCOM: the clone, the selection and the writing apart, with the
//     output's size and throughput;
//   - CSV: the whole export, clone and selection included;
//   - web site: every default tab of every record, both passes, with the
//     number of files and bytes written; on a file of more than 50,000
//     individuals (or with --survey) only the first pass, the one that
//     counts the site, is run and its figures printed.
// Exports go to a temporary folder that is removed afterwards.
//
//   kinloom-bench-export FILE [--survey | --site] [--out FOLDER] [--regenerate] [--only gedcom|csv|web]
//                        [--codec CHARSET]
//   kinloom-bench-export --linked [RECORDS...]
//   kinloom-bench-export --conc [CHARACTERS...]
//   kinloom-bench-export --marks [MARKS...]
//
// --out writes the site into the folder given and keeps it; --regenerate
// makes the second pass make every page again instead of keeping them;
// --only runs one export; --codec names the GEDCOM export's character set
// (UTF-8 by default, PRESERVE for the file's own).
//
// --linked times the removal of unreferenced records alone, on files the
// program writes itself: one individual citing the first of RECORDS notes
// and sources (20,000 and 100,000 by default), each citing the next, once
// as a chain and once as a cycle. Every record stays, and each is reached
// only through the one before it.
//
// --conc times a GEDCOM export in ANSEL of one note of CHARACTERS Chinese
// characters (20,000, 80,000 and 1,000,000 by default) in CONC pieces of
// 100, none of which ANSEL can write: where each piece may end is judged
// past all of them.
//
// --marks times the same export of notes of runs of MARKS marks (2,000, 8,000
// and 64,000 by default): a letter followed by MARKS acute accents in CONC
// pieces of 100, MARKS spacing acute accents before a letter on one line,
// and, in CONC pieces of 100, a letter followed by MARKS acute accents each
// with a mark ANSEL lacks after it, MARKS Chinese characters or alphas each
// with an acute accent, and MARKS no-break spaces each with a mark ANSEL
// lacks and an acute accent.

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnText.h"
#include "cmn/platform/CmnModalHooks.h"
#include "ged/doc/Ged.h"
#include "ged/export/GedExportCSV.h"
#include "ged/export/GedExportGEDCOM.h"
#include "ged/export/GedExportSelection.h"
#include "ged/export/GedExportWeb.h"
#include "ged/records/GedRec.h"
#include "ged/settings/ExportCSVFieldsOptions.h"
#include "ged/settings/ExportCSVFormatOptions.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportWebFieldsOptions.h"
#include "ged/settings/ExportWebOptions.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// Answers every question as a user who wants the export written, except the
// size question when only the first pass is measured, and never opens the
// finished site.
class CBenchHooks : public CCmnModalHooks
{
public:
    bool m_fWriteSite = true;

    int ExecMessageBox(QMessageBox* pBox) override
    {
        QString const strText = pBox->text();
        bool fYes = true;
        if (strText.contains(QLatin1String("view it immediately")))
            fYes = false;
        else if (strText.contains(QLatin1String("Web site will occupy")))
            fYes = m_fWriteSite;
        for (QAbstractButton* pButton : pBox->buttons()) {
            QMessageBox::StandardButton const eButton = pBox->standardButton(pButton);
            bool const fMatch = fYes ? (eButton == QMessageBox::Yes || pButton->text().contains(QLatin1String("All")))
                                     : eButton == QMessageBox::No;
            if (fMatch) {
                pButton->click();
                return eButton != QMessageBox::NoButton ? int(eButton) : pBox->result();
            }
        }
        return QMessageBox::No;
    }
    void OpenUrl(QUrl const&, std::function<void()> const&) override {}
};

double Seconds(QElapsedTimer const& timer)
{
    return timer.nsecsElapsed() / 1e9;
}

// Processor time of the process, all its threads.
double CpuSeconds()
{
    timespec time;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

qint64 FileSize(QString const& strPath)
{
    return QFileInfo(strPath).size();
}

// One individual citing N1, N1 citing S2, S2 citing N3 and so on, for an
// even number of records; in a cycle the last source cites N1 again.
bool WriteLinkedRecords(QString const& strPath, int nRecords, bool fCycle)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
           "0 @I1@ INDI\n1 NAME Cited /Often/\n1 NOTE @N1@\n";
    for (int n = 1; n <= nRecords; ++n) {
        int const nNext = n < nRecords ? n + 1 : fCycle ? 1 : 0;
        if (n % 2) {
            out << "0 @N" << n << "@ NOTE Note " << n << "\n";
            if (nNext)
                out << "1 SOUR @S" << nNext << "@\n";
        } else {
            out << "0 @S" << n << "@ SOUR\n1 TITL Source " << n << "\n";
            if (nNext)
                out << "1 NOTE @N" << nNext << "@\n";
        }
    }
    out << "0 TRLR\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

// Loads the file the benchmark has just written, unless that failed, and
// removes it; whether it loaded, else why not is printed.
bool LoadWrittenFile(CGed& ged, QString const& strPath, bool fWritten)
{
    QString const strError = fWritten ? ged.Load(strPath, 0, nullptr) : QStringLiteral("not written");
    QFile::remove(strPath);
    if (strError.isEmpty())
        return true;
    std::printf("%s: %s\n", qPrintable(strPath), qPrintable(strError));
    return false;
}

// The unreferenced-record pass over chains and cycles of the given lengths;
// the number of failures.
int BenchLinkedRecords(QTemporaryDir const& dir, QList<int> const& anRecords)
{
    int nFailures = 0;
    for (int nAsked : anRecords) {
        int const nRecords = (qMax(2, nAsked) + 1) / 2 * 2;
        for (bool fCycle : {false, true}) {
            QString const strPath = dir.filePath(QStringLiteral("linked.ged"));
            CGed ged;
            if (!LoadWrittenFile(ged, strPath, WriteLinkedRecords(strPath, nRecords, fCycle))) {
                ++nFailures;
                continue;
            }
            QElapsedTimer timer;
            timer.start();
            GedRemoveUnreferencedRecords(ged, true, true);
            double const dSeconds = Seconds(timer);
            int const nKept = ged.Records().size() - 1;
            std::printf("unreferenced records, a %s of %d notes and sources from one individual: %.3f s, %.2f us a "
                        "record",
                        fCycle ? "cycle" : "chain", nRecords, dSeconds, dSeconds * 1e6 / nRecords);
            if (nKept != nRecords) {
                std::printf(", but only %d kept", nKept);
                ++nFailures;
            }
            std::printf("\n");
        }
    }
    return nFailures;
}

// A note of the text, in CONC pieces of the given length (0: one line),
// cited by one individual.
bool WriteNote(QString const& strPath, QString const& strText, int nPiece)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray abText("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Li /Wang/\n1 NOTE @N1@\n0 @N1@ NOTE ");
    for (int i = 0; i < strText.size(); i += nPiece > 0 ? nPiece : strText.size()) {
        if (i > 0)
            abText += "\n1 CONC ";
        abText += strText.mid(i, nPiece > 0 ? nPiece : -1).toUtf8();
    }
    abText += "\n0 TRLR\n";
    return file.write(abText) == abText.size() && file.flush();
}

// The GEDCOM export in ANSEL of a note of the text, in CONC pieces of the
// given length, described in the line printed; false when it failed.
bool BenchNote(QTemporaryDir const& dir, QString const& strText, int nPiece, QString const& strWhat)
{
    QString const strPath = dir.filePath(QStringLiteral("note.ged"));
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    CGed ged;
    if (!LoadWrittenFile(ged, strPath, WriteNote(strPath, strText, nPiece)))
        return false;
    CExportGEDCOMFieldsOptions const fields;
    CExportGEDCOMFormatOptions format;
    format.m_strCodec = QStringLiteral("ANSEL");
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<CGed> pClone(ged.Clone());
    CGedGEDCOMSelection const selection =
        GedApplyGEDCOMExportSelection(*pClone, CExportIndividualsOptions(), fields, format);
    QString const strError = GedExportGEDCOM(*pClone, selection, nullptr, strOut, fields, format);
    double const dSeconds = Seconds(timer);
    QFile::remove(strOut);
    if (!strError.isEmpty()) {
        std::printf("GEDCOM export failed: %s\n", qPrintable(strError));
        return false;
    }
    std::printf("%s, exported in ANSEL: %.3f s\n", qPrintable(strWhat), dSeconds);
    return true;
}

// Notes of Chinese characters of the given sizes, in CONC pieces of 100; the
// number of failures.
int BenchChineseNotes(QTemporaryDir const& dir, QList<int> const& anCharacters)
{
    int nFailures = 0;
    for (int nCharacters : anCharacters) {
        QString strText;
        strText.reserve(nCharacters);
        for (int i = 0; i < nCharacters; ++i)
            strText += QChar(0x4E00 + i % 0x5000);
        if (!BenchNote(dir, strText, 100,
                       QStringLiteral("a note of %1 Chinese characters in CONC pieces of 100").arg(nCharacters)))
            ++nFailures;
    }
    return nFailures;
}

// Notes of runs of marks of the given lengths; the number of failures.
int BenchMarkRuns(QTemporaryDir const& dir, QList<int> const& anMarks)
{
    // Each kind: what begins the note, what is repeated, the CONC pieces'
    // length (0: one line) and how the line printed names it.
    struct SKind
    {
        char16_t const* pszFirst;
        char16_t const* pszRepeated;
        int nPiece;
        char const* pszWhat;
    };
    SKind const aKinds[] = {
        {u"a", u"\u0301", 100, "a letter and %1 acute accents in CONC pieces of 100"},
        {u"", u"\u00B4", 0, "%1 spacing acute accents before a letter on one line"},
        {u"a", u"\u0301\u0342", 100, "a letter and %1 acute accents, each with a perispomeni, in CONC pieces of 100"},
        {u"", u"\u4E2D\u0301", 100, "%1 Chinese characters, each with an acute accent, in CONC pieces of 100"},
        {u"", u"\u03B1\u0301", 100, "%1 alphas, each with an acute accent after it, in CONC pieces of 100"},
        {u"", u"\u00A0\u0342\u0301", 100, "%1 no-break spaces with a perispomeni and an acute, in CONC pieces of 100"},
    };
    int nFailures = 0;
    for (int nMarks : anMarks) {
        for (SKind const& kind : aKinds) {
            QString strText = QString::fromUtf16(kind.pszFirst) + QString::fromUtf16(kind.pszRepeated).repeated(nMarks);
            if (!*kind.pszFirst)
                strText += QLatin1Char('a');
            if (!BenchNote(dir, strText, kind.nPiece, QString::fromLatin1(kind.pszWhat).arg(nMarks)))
                ++nFailures;
        }
    }
    return nFailures;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList const asArgs = app.arguments().mid(1);
    if (asArgs.value(0) == QLatin1String("--linked")) {
        QList<int> anRecords;
        for (QString const& strArg : asArgs.mid(1))
            anRecords.append(strArg.toInt());
        if (anRecords.isEmpty())
            anRecords = {20000, 100000};
        QTemporaryDir dir;
        if (!dir.isValid()) {
            std::fprintf(stderr, "no temporary folder\n");
            return 1;
        }
        return BenchLinkedRecords(dir, anRecords) ? 1 : 0;
    }
    bool const fConc = asArgs.value(0) == QLatin1String("--conc");
    if (fConc || asArgs.value(0) == QLatin1String("--marks")) {
        QList<int> anSizes;
        for (QString const& strArg : asArgs.mid(1))
            anSizes.append(strArg.toInt());
        if (anSizes.isEmpty())
            anSizes = fConc ? QList<int>{20000, 80000, 1000000} : QList<int>{2000, 8000, 64000};
        QTemporaryDir dir;
        if (!dir.isValid()) {
            std::fprintf(stderr, "no temporary folder\n");
            return 1;
        }
        CBenchHooks hooks;
        CCmnModalHooks::SetGlobal(&hooks);
        int const nFailures = fConc ? BenchChineseNotes(dir, anSizes) : BenchMarkRuns(dir, anSizes);
        CCmnModalHooks::SetGlobal(nullptr);
        return nFailures ? 1 : 0;
    }
    QString strFile;
    int nWebMode = 0;  // 0 by size, 1 survey only, 2 whole site
    QString strOut;
    QString strOnly;  // "gedcom", "csv" or "web": that export alone
    QString strCodec = QStringLiteral("UTF-8");  // of the GEDCOM export
    for (int i = 0; i < asArgs.size(); ++i) {
        QString const& strArg = asArgs.at(i);
        if (strArg == QLatin1String("--out") && i + 1 < asArgs.size())
            strOut = asArgs.at(++i);
        else if (strArg == QLatin1String("--only") && i + 1 < asArgs.size())
            strOnly = asArgs.at(++i);
        else if (strArg == QLatin1String("--codec") && i + 1 < asArgs.size())
            strCodec = asArgs.at(++i);
        else if (strArg == QLatin1String("--regenerate"))
            GedSetWebExportPageStore(0);
        else if (strArg == QLatin1String("--survey"))
            nWebMode = 1;
        else if (strArg == QLatin1String("--site"))
            nWebMode = 2;
        else
            strFile = strArg;
    }
    if (strFile.isEmpty()) {
        std::fprintf(stderr, "usage: kinloom-bench-export FILE [--survey | --site] [--out FOLDER] [--regenerate] [--only gedcom|csv|web]\n"
                             "                            [--codec CHARSET]\n"
                             "       kinloom-bench-export --linked [RECORDS...]\n"
                             "       kinloom-bench-export --conc [CHARACTERS...]\n"
                             "       kinloom-bench-export --marks [MARKS...]\n");
        return 2;
    }
    CBenchHooks hooks;
    CCmnModalHooks::SetGlobal(&hooks);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

    // Dates are written in the pattern the program takes from the locale
    // when it starts, as pages and CSV cells show them to a user.
    s_strCmnDefaultDateInputFormat =
        CmnDateInputFormatForLocaleFormat(CmnSystemLocale()->dateFormat(QLocale::ShortFormat));

    QElapsedTimer timer;
    timer.start();
    CGed ged;
    QString const strError = ged.Load(strFile, 0, nullptr);
    double const dLoad = Seconds(timer);
    if (!strError.isEmpty()) {
        std::printf("%s: %s\n", qPrintable(strFile), qPrintable(strError));
        return 1;
    }
    // The home page shows what the window gives every document.
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    int nIndividuals = 0;
    for (CGedRec const* pRec : ged.Records())
        if (pRec->Flags() & GEDREC_INDI)
            ++nIndividuals;
    std::printf("%s: %.1f MB, %d records, %d individuals; load %.2f s\n", qPrintable(strFile),
                FileSize(strFile) / 1e6, ged.Records().size() + 1, nIndividuals, dLoad);

    CExportIndividualsOptions const individuals;
    int nFailures = 0;

    if (strOnly.isEmpty() || strOnly == QLatin1String("gedcom")) {
        CExportGEDCOMFieldsOptions const fields;
        CExportGEDCOMFormatOptions format;
        format.m_strCodec = strCodec;
        timer.restart();
        std::unique_ptr<CGed> pClone(ged.Clone());
        double const dClone = Seconds(timer);
        timer.restart();
        CGedGEDCOMSelection const selection = GedApplyGEDCOMExportSelection(*pClone, individuals, fields, format);
        double const dSelect = Seconds(timer);
        QString const strPath = dir.filePath(QStringLiteral("out.ged"));
        timer.restart();
        double const dCpuStart = CpuSeconds();
        QString const strResult = GedExportGEDCOM(*pClone, selection, nullptr, strPath, fields, format);
        double const dWrite = Seconds(timer);
        double const dWriteCpu = CpuSeconds() - dCpuStart;
        timer.restart();
        pClone.reset();
        double const dDelete = Seconds(timer);
        if (!strResult.isEmpty()) {
            std::printf("GEDCOM export failed: %s\n", qPrintable(strResult));
            ++nFailures;
        } else {
            double const dMegabytes = FileSize(strPath) / 1e6;
            std::printf("GEDCOM export: %.1f MB written in %.2f s = %.0f MB/s, processor %.2f s on all threads (clone "
                        "%.2f s, selection %.2f s, clone deleted %.2f s; load %.2f s)\n",
                        dMegabytes, dWrite, dMegabytes / dWrite, dWriteCpu, dClone, dSelect, dDelete, dLoad);
        }
        QFile::remove(strPath);
    }

    if (strOnly.isEmpty() || strOnly == QLatin1String("csv")) {
        CExportCSVFieldsOptions const fields;
        CExportCSVFormatOptions format;
        format.m_strCodec = QStringLiteral("UTF-8");
        QString const strPath = dir.filePath(QStringLiteral("out.csv"));
        timer.restart();
        double const dCpuStart = CpuSeconds();
        std::unique_ptr<CGed> pClone(ged.Clone());
        double const dClone = Seconds(timer);
        GedApplyCSVExportSelection(*pClone, individuals);
        double const dPrepared = Seconds(timer);
        QString const strResult = GedExportCSV(*pClone, nullptr, strPath, fields, format);
        double const dAll = Seconds(timer);
        double const dCpu = CpuSeconds() - dCpuStart;
        pClone.reset();
        if (!strResult.isEmpty()) {
            std::printf("CSV export failed: %s\n", qPrintable(strResult));
            ++nFailures;
        } else {
            std::printf("CSV export: %.1f MB in %.2f s, processor %.2f s on all threads (clone %.2f s, selection %.2f "
                        "s, writing %.2f s; load %.2f s)\n",
                        FileSize(strPath) / 1e6, dAll, dCpu, dClone, dPrepared - dClone, dAll - dPrepared, dLoad);
        }
        QFile::remove(strPath);
    }

    if (strOnly.isEmpty() || strOnly == QLatin1String("web")) {
        bool const fWriteSite = nWebMode == 2 || (nWebMode == 0 && nIndividuals <= 50000);
        hooks.m_fWriteSite = fWriteSite;
        CExportWebFieldsOptions fields;
        CExportWebOptions options;
        QString const strFolder = strOut.isEmpty() ? dir.filePath(QStringLiteral("site")) : strOut;
        QDir().mkpath(strFolder);
        timer.restart();
        double const dCpuStart = CpuSeconds();
        std::unique_ptr<CGed> pClone(ged.Clone());
        GedApplyWebExportSelection(*pClone, individuals, fields, options);
        double const dPrepared = Seconds(timer);
        CGedWebExportStats stats;
        QString const strResult =
            GedExportWeb(*pClone, nullptr, strFolder, options, QStringLiteral("index"), &stats);
        double const dAll = Seconds(timer);
        double const dCpu = CpuSeconds() - dCpuStart;
        pClone.reset();
        if (fWriteSite) {
            qint64 nBytes = 0;
            int nFiles = 0;
            QDirIterator it(strFolder, QDir::Files | QDir::Hidden);
            while (it.hasNext()) {
                it.next();
                ++nFiles;
                nBytes += it.fileInfo().size();
            }
            if (!strResult.isEmpty()) {
                std::printf("web site export failed: %s\n", qPrintable(strResult));
                ++nFailures;
            } else {
                std::printf("web site export: %d files (%d pages), %.1f MB in %.2f s, processor %.2f s on all "
                            "threads: clone and selection %.2f s, first pass %.2f s, writing pass %.2f s (load %.2f "
                            "s)\n",
                            nFiles, stats.m_nPages, nBytes / 1e6, dAll, dCpu, dPrepared, stats.m_dSurveySeconds,
                            stats.m_dWriteSeconds, dLoad);
            }
        } else {
            std::printf("web site first pass: %d files (%d pages), %.1f MB counted, %d individuals in %.2f s, "
                        "processor %.2f s on all threads; clone and selection %.2f s (load %.2f s)\n",
                        stats.m_nFiles, stats.m_nPages, stats.m_nBytes / 1e6, stats.m_nIndividuals,
                        stats.m_dSurveySeconds, dCpu, dPrepared, dLoad);
        }
    }
    CCmnModalHooks::SetGlobal(nullptr);
    return nFailures ? 1 : 0;
}
