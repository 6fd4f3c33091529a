/*
 * Walks the lines once while keeping a stack of open conditional blocks. Each directive line loses
 * any trailing "//" comment, is split into words and is applied to the stack. After each directive
 * the stack is checked against the defined symbols to decide whether the text lines that follow
 * are kept. The first error stops the walk, and any block still open at the end is reported as a
 * mismatch.
 */
#include "cmn/core/CmnPreprocessor.h"

#include <QVector>

namespace {

// One open block: the condition of its current branch, whether #ELSE has been reached, and whether
// an earlier branch was already live, which means later branches are skipped.
struct SLevel
{
    QString strCondition;
    bool bInElse = false;
    bool bTaken = false;
};

bool IsTrue(QString const& strCondition, QSet<QString> const& setDefined)
{
    if (strCondition.startsWith(QLatin1Char('!')))
        return !setDefined.contains(strCondition.mid(1));
    return setDefined.contains(strCondition);
}

bool IsActive(QVector<SLevel> const& vecLevels, QSet<QString> const& setDefined)
{
    for (SLevel const& level : vecLevels) {
        // A branch is live when no earlier branch was taken and its condition's truth differs from
        // bInElse: the condition must be true in an IF or ELSIF part and false in the ELSE part.
        if (level.bTaken || IsTrue(level.strCondition, setDefined) == level.bInElse)
            return false;
    }
    return true;
}

QString LineError(int nLine, QString const& strMessage)
{
    return QStringLiteral("line ") + QString::number(nLine) + QStringLiteral(", ") + strMessage;
}

// Applies one directive; returns the error text, empty when it succeeded.
QString ApplyDirective(QStringList const& asWords, int nLine, bool bActive, QVector<SLevel>* pvecLevels)
{
    if (asWords.isEmpty())
        return LineError(nLine, QStringLiteral("malformed # directive"));
    const QString strName = asWords.first().toUpper();
    if (strName == QLatin1String("IFDEF") || strName == QLatin1String("IFNDEF")) {
        if (asWords.size() != 2)
            return LineError(nLine, strName + QStringLiteral(" symbol missing"));
        SLevel level;
        level.strCondition = strName == QLatin1String("IFNDEF") ? QLatin1Char('!') + asWords.at(1) : asWords.at(1);
        pvecLevels->append(level);
        return QString();
    }
    if (strName == QLatin1String("ELSE")) {
        if (asWords.size() != 1)
            return LineError(nLine, QStringLiteral("ELSE clause has unexpected tokens"));
        if (pvecLevels->isEmpty())
            return LineError(nLine, QStringLiteral("ELSE clause outside IFDEF/IFNDEF"));
        SLevel& level = pvecLevels->last();
        if (level.bInElse)
            return LineError(nLine, QStringLiteral("ELSE clause within ELSE"));
        // bActive is the state before this directive, so a branch that was live up to here marks
        // the block taken. With {"A"} defined, "#IFDEF B / x / #ELSIF A / y / #ELSE / z / #ENDIF"
        // keeps only y.
        if (bActive)
            level.bTaken = true;
        level.bInElse = true;
        return QString();
    }
    if (strName == QLatin1String("ELSIF")) {
        if (asWords.size() != 2)
            return LineError(nLine, QStringLiteral("ELSIF symbol missing"));
        if (pvecLevels->isEmpty())
            return LineError(nLine, QStringLiteral("ELSIF clause outside IFDEF/IFNDEF"));
        SLevel& level = pvecLevels->last();
        if (level.bInElse)
            return LineError(nLine, QStringLiteral("ELSIF clause within ELSE"));
        if (bActive)
            level.bTaken = true;
        // ELSIF stores its symbol as written, so "!NAME" works here too, while bInElse stays
        // false.
        level.strCondition = asWords.at(1);
        return QString();
    }
    if (strName == QLatin1String("ENDIF")) {
        if (asWords.size() != 1)
            return LineError(nLine, QStringLiteral("ENDIF clause has unexpected tokens"));
        if (pvecLevels->isEmpty())
            return LineError(nLine, QStringLiteral("ENDIF clause outside IFDEF/IFNDEF"));
        pvecLevels->removeLast();
        return QString();
    }
    return LineError(nLine, QStringLiteral("unknown # directive '") + strName + QLatin1Char('\''));
}

} // namespace

QStringList CmnPreprocessConditionalLines(QStringList const& asLines, QSet<QString> const& setDefined,
                                          QString* pstrError)
{
    QStringList asKept;
    QVector<SLevel> vecLevels;
    QString strError;
    bool bActive = true;
    for (int i = 0; i < asLines.size(); ++i) {
        QString strLine = asLines.at(i).trimmed();
        if (strLine.isEmpty())
            continue;
        if (!strLine.startsWith(QLatin1Char('#'))) {
            if (bActive)
                asKept.append(strLine);
            continue;
        }
        // Comments are stripped from directive lines only; text lines keep any "//".
        const int nComment = strLine.indexOf(QLatin1String("//"));
        if (nComment >= 0)
            strLine = strLine.left(nComment).trimmed();
        // Words are split on spaces only, so "# IFDEF A" works but a tab does not separate words.
        const QStringList asWords = strLine.mid(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Line numbers count from 1 and include blank lines.
        strError = ApplyDirective(asWords, i + 1, bActive, &vecLevels);
        if (!strError.isEmpty())
            break;
        bActive = IsActive(vecLevels, setDefined);
    }
    if (strError.isEmpty() && !vecLevels.isEmpty())
        strError = QStringLiteral("mismatched IFDEF/IFNDEF/ELSE/ELSIF/ENDIF");
    if (pstrError)
        *pstrError = strError;
    return asKept;
}
