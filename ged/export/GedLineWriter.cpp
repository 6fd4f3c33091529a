#include "ged/export/GedLineWriter.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/format/CaseConversion.h"
#include "ged/structs/GedPersonalNameStructure.h"

#include <QIODevice>
#include <QTextCodec>

namespace {

// A value that is a record pointer and nothing else: written as it stands.
bool IsPointerValue(CGedValueLines const& asLines, QList<int> const* pPositions)
{
    if (asLines.size() != 1 || pPositions)
        return false;
    QString const strValue = asLines.first().trimmed();
    return strValue.length() > 2 && strValue.startsWith(QLatin1Char('@')) && strValue.endsWith(QLatin1Char('@'))
        && strValue.indexOf(QLatin1Char('@'), 1) == strValue.length() - 1;
}

// An at-sign in text is written twice, as a reader expects it.
QString EscapeAts(QString const& strText)
{
    if (!strText.contains(QLatin1Char('@')))
        return strText;
    QString strEscaped = strText;
    strEscaped.replace(QLatin1Char('@'), QLatin1String("@@"));
    return strEscaped;
}

} // namespace

CGedNodeExportVisitor::CGedNodeExportVisitor()
    : m_fPreserve(false)
    , m_pDevice(nullptr)
    , m_pCodec(nullptr)
    , m_fWriteError(false)
    , m_fUtf(false)
    , m_fUtf16(false)
    , m_fIndent(false)
    , m_fUnexpectedTags(false)
    , m_fNonStandardTags(false)
    , m_fTextMode(false)
    , m_eForenameCase(NONE)
    , m_eSurnameCase(NONE)
    , m_ePlaceNameCase(NONE)
{
}

void CGedNodeExportVisitor::VisitNode(int nLevel, CGedNode const* pNode, QString const& strValue)
{
    WriteNode(nLevel, pNode, false, m_fIndent, strValue.isEmpty() ? nullptr : &strValue);
}

void CGedNodeExportVisitor::VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strValue)
{
    WriteNode(nLevel, pNode, true, m_fIndent, strValue.isEmpty() ? nullptr : &strValue);
}

void CGedNodeExportVisitor::VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes)
{
    for (CGedNode const* pNode : nodes)
        if (m_fUnexpectedTags || (pNode->m_fNonStandard && m_fNonStandardTags))
            WriteNode(nLevel, pNode, true, m_fIndent, nullptr);
}

void CGedNodeExportVisitor::EndVisit(int)
{
}

QString CGedNodeExportVisitor::AdjustPlacename(QString const& strPlace) const
{
    return m_ePlaceNameCase != NONE ? GedApplyCaseConversion(m_ePlaceNameCase, strPlace) : QString();
}

QString CGedNodeExportVisitor::AdjustFullname(QString const& strName) const
{
    if (m_eForenameCase == NONE && m_eSurnameCase == NONE)
        return QString();
    QString strGiven, strSurname, strSuffix;
    GedSplitNameAtSlashes(strName, &strGiven, &strSurname, &strSuffix);
    QString strResult = GedApplyCaseConversion(m_eForenameCase, strGiven);
    if (!strResult.isEmpty())
        strResult += QLatin1Char(' ');
    strResult += QLatin1Char('/') + GedApplyCaseConversion(m_eSurnameCase, strSurname) + QLatin1Char('/');
    if (!strSuffix.isEmpty())
        strResult += QLatin1Char(' ') + strSuffix;
    return strResult;
}

QString CGedNodeExportVisitor::AdjustForename(QString const& strForename) const
{
    return m_eForenameCase != NONE ? GedApplyCaseConversion(m_eForenameCase, strForename) : QString();
}

QString CGedNodeExportVisitor::AdjustSurname(QString const& strSurname) const
{
    return m_eSurnameCase != NONE ? GedApplyCaseConversion(m_eSurnameCase, strSurname) : QString();
}

QString CGedNodeExportVisitor::HeadCharParam() const
{
    if (m_fUtf16)
        return QStringLiteral("UNICODE");
    if (!m_fPreserve || m_fUtf)
        return m_strCharSet;
    return QString();
}

bool CGedNodeExportVisitor::EmitHeadCharVers() const
{
    return m_fPreserve && !m_fUtf16 && !m_fUtf;
}

void CGedNodeExportVisitor::WriteNode(int nLevel, CGedNode const* pNode, bool fWithChildren, bool fIndent,
                                      QString const* pstrOverride)
{
    QString const strIndent = fIndent ? QString(2 * nLevel, QLatin1Char(' ')) : QString();
    QString strHead = QString::number(nLevel);
    if (!pNode->Xref().isEmpty())
        strHead += QStringLiteral(" @") + pNode->Xref() + QLatin1Char('@');
    strHead += QLatin1Char(' ') + pNode->m_strTag;

    // A file kept in its own 8-bit character set is copied byte for byte as it was read.
    bool const fEncode = m_fTextMode || m_fUtf || !m_fPreserve;
    CGedValueLines const& asLines = fEncode ? pNode->m_asValue : pNode->RawValue();
    auto positions = [&](int nLine) {
        return fEncode ? pNode->ConcPositions(nLine) : pNode->RawConcPositions(nLine);
    };

    if (pstrOverride) {
        WriteLine(strIndent + strHead + QLatin1Char(' ') + EscapeAts(*pstrOverride), fEncode);
    } else if (asLines.isEmpty()) {
        WriteLine(strIndent + strHead, fEncode);
    } else if (IsPointerValue(asLines, positions(0))) {
        WriteLine(strIndent + strHead + QLatin1Char(' ') + asLines.first(), fEncode);
    } else {
        QString const strNext = QString::number(nLevel + 1);
        QString const strConc = (fIndent ? QStringLiteral(" ") : QString()) + strNext + QStringLiteral(" CONC");
        QString const strCont = (fIndent ? QStringLiteral(" ") : QString()) + strNext + QStringLiteral(" CONT");
        for (int nLine = 0; nLine < asLines.size(); ++nLine) {
            QString const strLine = asLines.at(nLine);
            QList<int> const* pPositions = positions(nLine);
            QList<int> const anBreaks = pPositions ? *pPositions : QList<int>();
            int nStart = 0;
            for (int i = 0; i <= anBreaks.size(); ++i) {
                bool const fLast = i == anBreaks.size();
                int const nEnd = fLast ? strLine.length() : qBound(nStart, anBreaks.at(i), strLine.length());
                QString const strPiece = EscapeAts(strLine.mid(nStart, nEnd - nStart));
                // The text after the last CONC position goes out only when there is some.
                if (i == 0 || !fLast || !strPiece.isEmpty()) {
                    QString strOut = strIndent + (i == 0 ? strHead : strConc);
                    if (!strPiece.isEmpty())
                        strOut += QLatin1Char(' ') + strPiece;
                    // A value keeps its blanks: a reader takes them as text.
                    WriteLine(strOut, fEncode, false);
                }
                nStart = nEnd;
            }
            strHead = strCont;
        }
    }

    if (fWithChildren)
        for (CGedNode const* pChild : pNode->m_apChildren)
            WriteNode(nLevel + 1, pChild, true, fIndent, nullptr);
}

void CGedNodeExportVisitor::WriteLine(QString const& strLine, bool fEncode, bool fTrimEnd)
{
    if (m_fWriteError)
        return;
    int nLength = strLine.length();
    if (fTrimEnd)
        while (nLength > 0 && strLine.at(nLength - 1).isSpace())
            --nLength;
    QString const strOut = strLine.left(nLength) + m_strLineEnding;
    QByteArray abBytes;
    if (fEncode && m_pCodec) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        abBytes = m_pCodec->fromUnicode(strOut.constData(), strOut.length(), &state);
    } else {
        abBytes.resize(strOut.length());
        for (int i = 0; i < strOut.length(); ++i)
            abBytes[i] = static_cast<char>(strOut.at(i).unicode() & 0xFF);
    }
    if (abBytes.isEmpty() || !m_pDevice)
        return;
    if (m_pDevice->write(abBytes) < abBytes.size())
        m_fWriteError = true;
}

void CGedNodeExportVisitor::WriteTrailer()
{
    WriteLine(QStringLiteral("0 TRLR"), true);
}
