/*
 * Reads and writes delimited lines by the settings held in CCmnCSVFormat's public fields.
 * GuessFromLines fills them from sample lines. SplitLine cuts one line, and HeaderFields and
 * DataRows run it over many lines, taking the first non-comment line as the header when
 * m_bHeaderLine is set. JoinFields writes a line back, and ToString and FromString keep the
 * settings as six comma-joined parts.
 */
#include "cmn/text/CmnCSVFormat.h"

namespace {

const QChar s_chTab = QLatin1Char('\t');
const QChar s_chComma = QLatin1Char(',');
const QChar s_chDoubleQuote = QLatin1Char('"');
const QChar s_chApostrophe = QLatin1Char('\'');
const QChar s_chBackslash = QLatin1Char('\\');

bool IsEnclosedIn(QString const& str, QChar ch)
{
    // At least two characters, so that a field of one lone quote is not taken as both its opening
    // and its closing quote.
    return str.size() >= 2 && str.at(0) == ch && str.at(str.size() - 1) == ch;
}

// Occurrences that may overlap: """ holds two doubled quotes.
int CountOverlapping(QString const& strText, QString const& strWhat)
{
    int nCount = 0;
    // Searching again from i + 1, rather than past the match, is what lets matches overlap.
    for (int i = strText.indexOf(strWhat); i >= 0; i = strText.indexOf(strWhat, i + 1))
        ++nCount;
    return nCount;
}

// Read from the left, so that an escaped backslash before a quote is not
// taken for an escaped quote. Other backslashes stay as they are.
QString BackslashUnescaped(QString const& strField, QChar chQuote)
{
    if (!strField.contains(s_chBackslash))
        return strField;
    QString strOut;
    strOut.reserve(strField.size());
    for (int i = 0; i < strField.size(); ++i) {
        QChar ch = strField.at(i);
        if (ch == s_chBackslash && i + 1 < strField.size()
            && (strField.at(i + 1) == chQuote || strField.at(i + 1) == s_chBackslash))
            ch = strField.at(++i);
        strOut += ch;
    }
    return strOut;
}

QChar CharFromStored(QString const& strPiece)
{
    // Empty or "none", the form ToString writes for a null character, gives a null QChar; a longer
    // piece keeps only its first character.
    if (strPiece.isEmpty() || strPiece == QLatin1String("none"))
        return QChar();
    return strPiece.at(0);
}

} // namespace

// The quote character is left null, so the defaults are unquoted tab-separated fields with
// backslash escapes, "#" comments, a header and stripped blanks.
CCmnCSVFormat::CCmnCSVFormat()
    : m_bBackslashEscapes(true)
    , m_chSeparator(s_chTab)
    , m_chComment(QLatin1Char('#'))
    , m_bHeaderLine(true)
    , m_bStripSpaces(true)
{
}

// Tabs mean unquoted fields and commas mean double-quoted ones; the escape mode is left as it was.
CCmnCSVFormat& CCmnCSVFormat::SetTabSeparated(bool bTabs)
{
    m_chQuote = bTabs ? QChar() : s_chDoubleQuote;
    m_chSeparator = bTabs ? s_chTab : s_chComma;
    return *this;
}

CCmnCSVFormat& CCmnCSVFormat::SetCommaSeparated(bool bCommas)
{
    return SetTabSeparated(!bCommas);
}

bool CCmnCSVFormat::IsComment(QString const& strLine) const
{
    // Only a comment character in the very first column counts; a blank before it makes the line
    // data.
    return !m_chComment.isNull() && strLine.startsWith(m_chComment);
}

QStringList CCmnCSVFormat::SplitLine(QString const& strLine) const
{
    // Only a comment line gives no fields: an empty line splits into one empty field, so callers
    // that skip empty lists skip comments alone.
    if (IsComment(strLine))
        return QStringList();
    QStringList asFields = strLine.split(m_chSeparator);
    if (!m_chQuote.isNull()) {
        const QString strQuote(m_chQuote);
        const QString strDoubled = strQuote + strQuote;
        for (QString& strField : asFields) {
            // Quotes are handled per field after splitting, and unescaping runs whether or not the
            // field was enclosed. With doubled quotes, "a""b" loses its outer quotes, giving a""b,
            // and then becomes a"b.
            if (strField.size() < 2)
                continue;
            if (IsEnclosedIn(strField, m_chQuote))
                strField = strField.mid(1, strField.size() - 2);
            if (m_bBackslashEscapes)
                strField = BackslashUnescaped(strField, m_chQuote);
            else
                strField.replace(strDoubled, strQuote);
        }
    }
    // Stripping comes after unquoting, so blanks inside the quotes go too, while a blank before
    // the opening quote keeps the field from being seen as enclosed.
    if (m_bStripSpaces) {
        for (QString& strField : asFields)
            strField = strField.trimmed();
    }
    return asFields;
}

QStringList CCmnCSVFormat::HeaderFields(QStringList const& asLines) const
{
    if (!m_bHeaderLine)
        return QStringList();
    for (QString const& strLine : asLines) {
        QStringList asFields = SplitLine(strLine);
        if (asFields.isEmpty())
            continue;
        for (QString& strField : asFields)
            strField = strField.trimmed();
        return asFields;
    }
    return QStringList();
}

QList<QStringList> CCmnCSVFormat::DataRows(QStringList const& asLines) const
{
    QList<QStringList> listRows;
    // The skipped line is the one HeaderFields returns. An empty line may be that line; anywhere
    // else, it becomes a row of one empty field.
    bool bSkipHeader = m_bHeaderLine;
    for (QString const& strLine : asLines) {
        QStringList asFields = SplitLine(strLine);
        if (asFields.isEmpty())
            continue;
        if (bSkipHeader) {
            bSkipHeader = false;
            continue;
        }
        listRows.append(asFields);
    }
    return listRows;
}

QString CCmnCSVFormat::JoinFields(QStringList const& asFields) const
{
    QString strLine;
    // Room for every field quoted, so that the line grows once.
    int nRoom = 0;
    for (QString const& strRaw : asFields)
        nRoom += strRaw.size() + 3;
    strLine.reserve(nRoom);
    bool bFirst = true;
    for (QString const& strRaw : asFields) {
        const QString strField = m_bStripSpaces ? strRaw.trimmed() : strRaw;
        if (!bFirst)
            strLine += m_chSeparator;
        bFirst = false;
        QChar chQuote = m_chQuote;
        // Unquoted, a field holding a separator, a quote or a line break would
        // come back as other fields or lines.
        if (chQuote.isNull()
            && (strField.contains(m_chSeparator) || strField.contains(s_chDoubleQuote)
                || strField.contains(QLatin1Char('\n')) || strField.contains(QLatin1Char('\r'))
                || strField.contains(s_chTab)))
            chQuote = s_chDoubleQuote;
        // A double quote chosen as the fallback is escaped by the same m_bBackslashEscapes rule as
        // a configured quote.
        if (chQuote.isNull()) {
            strLine += strField;
            continue;
        }
        strLine += chQuote;
        for (QChar ch : strField) {
            // With backslash escapes a backslash is escaped too: a field
            // ending in one would otherwise escape its own closing quote.
            if (ch == chQuote || (m_bBackslashEscapes && ch == s_chBackslash))
                strLine += m_bBackslashEscapes ? s_chBackslash : chQuote;
            strLine += ch;
        }
        strLine += chQuote;
    }
    return strLine;
}

void CCmnCSVFormat::GuessFromLines(QStringList const& asLines, QChar chComment)
{
    // Set first, because IsComment reads it both here and inside SplitLine; a null character keeps
    // every line.
    m_chComment = chComment;
    QStringList asSample;
    for (QString const& strLine : asLines) {
        if (!IsComment(strLine))
            asSample.append(strLine);
    }

    // A line votes for tabs when it has at least two tabs and more tabs than commas, and the other
    // way round for commas; characters inside quotes count too. Three tab lines against one comma
    // line give tab, and a tie gives comma.
    int nTabLines = 0, nCommaLines = 0;
    for (QString const& strLine : asSample) {
        const int nTabs = strLine.count(s_chTab);
        const int nCommas = strLine.count(s_chComma);
        if (nTabs >= 2 && nTabs > nCommas)
            ++nTabLines;
        else if (nCommas >= 2 && nCommas > nTabs)
            ++nCommaLines;
    }
    m_chSeparator = nTabLines > nCommaLines ? s_chTab : s_chComma;

    // Only lines of three or more pieces vote. Each votes for the quote that encloses more of its
    // pieces, and a tie between lines leaves fields unquoted.
    int nApostropheLines = 0, nDoubleQuoteLines = 0;
    for (QString const& strLine : asSample) {
        const QStringList asPieces = strLine.split(m_chSeparator);
        if (asPieces.size() < 3)
            continue;
        int nApostrophes = 0, nDoubleQuotes = 0;
        for (QString const& strPiece : asPieces) {
            nApostrophes += IsEnclosedIn(strPiece, s_chApostrophe) ? 1 : 0;
            nDoubleQuotes += IsEnclosedIn(strPiece, s_chDoubleQuote) ? 1 : 0;
        }
        if (nApostrophes > nDoubleQuotes)
            ++nApostropheLines;
        else if (nDoubleQuotes > nApostrophes)
            ++nDoubleQuoteLines;
    }
    m_chQuote = nApostropheLines > nDoubleQuoteLines ? s_chApostrophe
                : nDoubleQuoteLines > nApostropheLines ? s_chDoubleQuote
                                                       : QChar();

    // Within pieces of three or more characters, minus their outer characters, backslash-quote
    // pairs are counted against doubled quotes. Doubling wins only by a strict majority, so no
    // evidence keeps backslash escapes. When no quote is guessed, the escape setting stays as it
    // was.
    if (!m_chQuote.isNull()) {
        const QString strBackslashed = QLatin1Char('\\') + QString(m_chQuote);
        const QString strDoubled = QString(2, m_chQuote);
        int nBackslashed = 0, nDoubled = 0;
        for (QString const& strLine : asSample) {
            const QStringList asPieces = strLine.split(m_chSeparator);
            if (asPieces.size() < 3)
                continue;
            for (QString const& strPiece : asPieces) {
                if (strPiece.size() < 3)
                    continue;
                const QString strInner = strPiece.mid(1, strPiece.size() - 2);
                nBackslashed += CountOverlapping(strInner, strBackslashed);
                nDoubled += CountOverlapping(strInner, strDoubled);
            }
        }
        m_bBackslashEscapes = nDoubled <= nBackslashed;
    }

    // The header is judged on the first sample line alone, split with the separator and quote
    // guessed above.
    for (QString const& strLine : asSample) {
        const QStringList asFields = SplitLine(strLine);
        if (asFields.isEmpty())
            continue;
        bool bNoneEmpty = true;
        int nLabels = 0;
        for (QString const& strField : asFields) {
            if (strField.isEmpty())
                bNoneEmpty = false;
            else if (strField.at(0).isLetter() && !strField.contains(QLatin1Char(' ')))
                ++nLabels;
        }
        // A header has no empty field, and at least half its fields, rounded down, begin with a
        // letter and hold no space: 5 fields need 2 such labels.
        m_bHeaderLine = bNoneEmpty && nLabels >= asFields.size() / 2;
        break;
    }
    m_bStripSpaces = true;
}

QString CCmnCSVFormat::ToString() const
{
    QStringList asParts;
    asParts << (m_chQuote.isNull() ? QStringLiteral("none") : QString(m_chQuote));
    asParts << (m_bBackslashEscapes ? QStringLiteral("1") : QStringLiteral("0"));
    // A comma separator is written as "comma", because FromString would split a bare comma as a
    // part boundary.
    asParts << (m_chSeparator == s_chComma ? QStringLiteral("comma")
                : m_chSeparator == s_chTab ? QStringLiteral("tab")
                                           : QString(m_chSeparator));
    asParts << (m_chComment.isNull() ? QStringLiteral("none") : QString(m_chComment));
    asParts << (m_bHeaderLine ? QStringLiteral("1") : QStringLiteral("0"));
    asParts << (m_bStripSpaces ? QStringLiteral("1") : QStringLiteral("0"));
    return asParts.join(QLatin1Char(','));
}

bool CCmnCSVFormat::FromString(QString const& str)
{
    // Fewer than six parts fail before any field changes. Parts beyond the sixth are ignored, and
    // a flag that is not a number reads as 0.
    const QStringList asParts = str.split(s_chComma);
    if (asParts.size() < 6)
        return false;
    m_chQuote = CharFromStored(asParts.at(0));
    m_bBackslashEscapes = asParts.at(1).toInt() != 0;
    const QString& strSeparator = asParts.at(2);
    // An empty separator part falls back to comma; any name other than "comma" or "tab" keeps only
    // its first character.
    m_chSeparator = strSeparator.isEmpty() || strSeparator == QLatin1String("comma") ? s_chComma
                    : strSeparator == QLatin1String("tab")                            ? s_chTab
                                                                                       : strSeparator.at(0);
    m_chComment = CharFromStored(asParts.at(3));
    m_bHeaderLine = asParts.at(4).toInt() != 0;
    m_bStripSpaces = asParts.at(5).toInt() != 0;
    return true;
}

QString CCmnCSVFormat::Describe(bool bForReading) const
{
    QStringList asParts;
    if (m_chSeparator == s_chTab)
        asParts << QStringLiteral("TAB sep");
    else if (m_chSeparator == s_chComma)
        asParts << QStringLiteral("comma ");
    else
        asParts << QStringLiteral("%1 sep").arg(m_chSeparator);
    if (m_chQuote.isNull()) {
        asParts << QStringLiteral("unquoted");
    } else {
        asParts << QStringLiteral("quote=%1").arg(m_chQuote);
        asParts << (m_bBackslashEscapes ? QStringLiteral("embedded quotes=backslash")
                                        : QStringLiteral("embedded quotes=doubled"));
    }
    // The comment and blank-stripping settings are named only when describing for reading.
    if (bForReading)
        asParts << (m_chComment.isNull() ? QStringLiteral("no comments") : QStringLiteral("comment=%1").arg(m_chComment));
    if (m_bHeaderLine)
        asParts << (bForReading ? QStringLiteral("has header") : QStringLiteral("include header"));
    else
        asParts << QStringLiteral("no header");
    if (bForReading && m_bStripSpaces)
        asParts << QStringLiteral("strip spaces");
    return asParts.join(QStringLiteral(", "));
}

QString CmnCSVSafeField(QString const& strField)
{
    // Only the first character is looked at: "-5" becomes "'-5", while "a=b" and an empty field
    // stay unchanged.
    if (strField.isEmpty())
        return strField;
    const QChar ch = strField.at(0);
    if (ch == QLatin1Char('=') || ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char('@'))
        return QLatin1Char('\'') + strField;
    return strField;
}
