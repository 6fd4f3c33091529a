#include "ged/charts/ReportNumbering.h"

namespace {

bool IsValidCodePoint(uint n)
{
    return n <= 0x10FFFF && (n < 0xD800 || n > 0xDFFF);
}

} // namespace

QString GedReportStartNumber(EReportDescendantNumbering eSystem)
{
    switch (eSystem)
    {
    case EReportDescendantNumbering::DeVilliersPama:
        return QStringLiteral("a");
    case EReportDescendantNumbering::Henry:
    case EReportDescendantNumbering::ModifiedHenry:
    case EReportDescendantNumbering::DAboville:
        return QStringLiteral("1");
    default:
        return QString();
    }
}

QString GedReportChildNumber(EReportDescendantNumbering eSystem, QString const& strParent, int nChildPos,
                             int nParentGen)
{
    switch (eSystem)
    {
    case EReportDescendantNumbering::Henry:
    {
        if (nChildPos <= 9)
            return strParent + QString::number(nChildPos);
        if (nChildPos == 10)
            return strParent + QLatin1Char('X');
        // A for 11, B for 12 and on through the character codes; a position
        // so large that it leaves the character range gets its digits in
        // parentheses instead.
        const uint nCode = uint(nChildPos) + 54;
        if (IsValidCodePoint(nCode))
            return strParent + QString::fromUcs4(&nCode, 1);
        return strParent + QLatin1Char('(') + QString::number(nChildPos) + QLatin1Char(')');
    }
    case EReportDescendantNumbering::ModifiedHenry:
        if (nChildPos <= 9)
            return strParent + QString::number(nChildPos);
        return strParent + QLatin1Char('(') + QString::number(nChildPos) + QLatin1Char(')');
    case EReportDescendantNumbering::DAboville:
        return strParent + QLatin1Char('.') + QString::number(nChildPos);
    case EReportDescendantNumbering::DeVilliersPama:
    {
        // Past the character range (a line of more generations than any
        // file holds) the generation is written in parentheses.
        const uint nCode = uint('a') + uint(qMax(0, nParentGen));
        const QString strGen = IsValidCodePoint(nCode) ? QString::fromUcs4(&nCode, 1)
                                                       : QLatin1Char('(') + QString::number(nParentGen) + QLatin1Char(')');
        return strParent + QLatin1Char('.') + strGen + QString::number(nChildPos);
    }
    default:
        return QString();
    }
}

QString GedAhnentafelParentNumber(QString const& strChild, bool fMother)
{
    // Doubling from the last digit, carrying to the left.
    QString strResult(strChild.size() + 1, QLatin1Char('0'));
    int nCarry = fMother ? 1 : 0;
    int j = strResult.size() - 1;
    for (int i = strChild.size() - 1; i >= 0; --i, --j)
    {
        const int d = 2 * (strChild.at(i).unicode() - '0') + nCarry;
        strResult[j] = QLatin1Char(char('0' + d % 10));
        nCarry = d / 10;
    }
    if (nCarry)
    {
        strResult[j] = QLatin1Char(char('0' + nCarry));
        return strResult;
    }
    return strResult.mid(1);
}
