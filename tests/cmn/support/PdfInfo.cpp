/*
 * Runs the pdfinfo tool on a file and picks values out of its "Field: value" output lines.
 */
#include "cmn/support/PdfInfo.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

bool HavePdfInfo()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QString PdfInfoField(QString const& strPath, QString const& strField)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { strPath });
    // A run that takes over 30 seconds, crashes or exits nonzero gives an empty value.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    const QStringList asLines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    const QString strPrefix = strField + QLatin1Char(':');
    for (QString const& strLine : asLines) {
        // The first line starting with the name and a colon wins; "Page" does not match a "Pages:"
        // line.
        if (strLine.startsWith(strPrefix))
            return strLine.mid(strPrefix.size()).trimmed();
    }
    return QString();
}

int PdfPageCount(QString const& strPath)
{
    bool bOk = false;
    const int nPages = PdfInfoField(strPath, QStringLiteral("Pages")).toInt(&bOk);
    // -1 also when the field is missing or not a whole number.
    return bOk ? nPages : -1;
}
