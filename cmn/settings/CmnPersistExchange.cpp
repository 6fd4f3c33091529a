/*
 * Carries out one load or store pass against a QSettings store, with a group path that prefixes
 * every key so that a record and its sub-records each use their own path. Scalar exchanges go
 * through Read and Write. On load they convert the stored variant with the checked To functions
 * and take the default whenever conversion fails, because an INI store returns scalars as text.
 * Container exchanges write several entries: string lists and byte-array hashes as numbered
 * entries with a count, variant hashes as the keys of a child group, and long byte arrays split
 * into numbered parts. Grouped variant hashes build on the multi-part form, with hex-encoded group
 * names and QDataStream-encoded contents.
 */
#include "cmn/settings/CmnPersistExchange.h"

#include "cmn/core/CmnValues.h"
#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDateGedcomText.h"

#include <QDataStream>
#include <QSettings>

#include <cmath>
#include <limits>

namespace {

// Element i of list key "recent" is "recent_1", "recent_2" and so on, and the list's count sits in
// "recent_count".
const QString s_strElementFormat = QStringLiteral("%1_%2");
const QString s_strCountFormat = QStringLiteral("%1_count");
// Entry i of a byte-array hash "cache" is split into "cache_3_key" for its name and
// "cache_3_value" for its bytes.
const QString s_strKeyFormat = QStringLiteral("%1_%2_key");
const QString s_strValueFormat = QStringLiteral("%1_%2_value");
// A long value "icon" is stored as "icon_mpv", which holds the part count, plus the parts
// "icon_mpv_1", "icon_mpv_2" and so on.
const QString s_strMultiPartMarker = QStringLiteral("_mpv");
// The part size is in bytes. A 600-byte value becomes three parts of 256, 256 and 88 bytes.
const int s_nMultiPartSize = 256;
// Passed to ToGedcomString as the calendar for every stored date.
const int s_nGregorian = 1;

// Enters a group of the settings object for one scope, so that the object's
// own current group is the same before and after every exchange.
class CGroupScope
{
public:
    // An empty group name enters nothing, so the destructor must not end a group either;
    // m_bEntered records which case applies.
    CGroupScope(QSettings& settings, QString const& strGroup)
        : m_settings(settings), m_bEntered(!strGroup.isEmpty())
    {
        if (m_bEntered)
            m_settings.beginGroup(strGroup);
    }
    ~CGroupScope()
    {
        if (m_bEntered)
            m_settings.endGroup();
    }
    // A copy would end the same group a second time in its destructor.
    Q_DISABLE_COPY(CGroupScope)

private:
    QSettings& m_settings;
    bool m_bEntered;
};

// A key carries the marker at its end when the first "_mpv" in it ends the key.
bool HasMultiPartMarkerAtEnd(QString const& strKey)
{
    // indexOf finds only the first marker. A part entry such as "icon_mpv_1" has the marker at 4,
    // and 4 + 4 is not 10, so a part is never taken for a count key.
    const int nPos = strKey.indexOf(s_strMultiPartMarker);
    return nPos >= 0 && nPos + s_strMultiPartMarker.size() == strKey.size();
}

QString PartEntryName(QString const& strCountKey, int nPart)
{
    return strCountKey + QLatin1Char('_') + QString::number(nPart);
}

QByteArray EncodeVariantHash(TCmnVariantHash const& hash)
{
    QByteArray ba;
    QDataStream stream(&ba, QIODevice::WriteOnly);
    // The version and byte order are pinned, and DecodeVariantHash sets the same two, so both
    // sides agree on the layout.
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << hash;
    return ba;
}

bool DecodeVariantHash(QByteArray const& ba, TCmnVariantHash* pHash)
{
    QDataStream stream(ba);
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    TCmnVariantHash hash;
    stream >> hash;
    // Rejects a short or damaged stream and also one with bytes left over, so data that only
    // begins like a hash does not decode; pHash is untouched on failure.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    *pHash = hash;
    return true;
}

// Bytes come back as bytes; a plain text in a hand-edited file is taken as UTF-8.
bool VariantToBytes(QVariant const& v, QByteArray* pba)
{
    if (v.userType() == QMetaType::QByteArray)
        *pba = v.toByteArray();
    else if (v.userType() == QMetaType::QString)
        *pba = v.toString().toUtf8();
    else
        return false;
    return true;
}

bool IsHexText(QString const& str)
{
    // An odd length cannot be whole byte pairs. An empty text passes as zero pairs.
    if (str.size() % 2 != 0)
        return false;
    for (QChar ch : str)
    {
        const ushort u = ch.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

} // namespace

// Uses an empty group path, so keys land at the top of the store.
CCmnPersistExchange::CCmnPersistExchange(bool bStore, QSharedPointer<QSettings> pSettings)
    : CCmnPersistExchange(bStore, QString(), pSettings)
{
}

CCmnPersistExchange::CCmnPersistExchange(bool bStore, QString const& strGroupPath,
                                         QSharedPointer<QSettings> pSettings)
    : m_bStore(bStore), m_pSettings(pSettings), m_strGroupPath(strGroupPath)
{
    // Without a handle the exchange opens a default-constructed QSettings. Copies made by SubGroup
    // share that same object through the shared pointer.
    if (m_pSettings.isNull())
        m_pSettings = QSharedPointer<QSettings>(new QSettings());
}

CCmnPersistExchange CCmnPersistExchange::SubGroup(QString const& strName) const
{
    CCmnPersistExchange px(*this);
    // "prefs" plus "window" becomes "prefs/window"; an empty path gives just "window".
    px.m_strGroupPath = m_strGroupPath.isEmpty() ? strName : m_strGroupPath + QLatin1Char('/') + strName;
    return px;
}

QString CCmnPersistExchange::EntryName(QString const& strKey) const
{
    return m_strGroupPath + QLatin1Char('/') + strKey;
}

QVariant CCmnPersistExchange::Read(QString const& strKey) const
{
    return m_pSettings->value(EntryName(strKey));
}

void CCmnPersistExchange::Write(QString const& strKey, QVariant const& v) const
{
    m_pSettings->setValue(EntryName(strKey), v);
}

bool CCmnPersistExchange::HasChildGroup(QString const& strName) const
{
    // childGroups lists only the direct children of the current group, so the scope enters this
    // exchange's path first and leaves it again on return.
    CGroupScope scope(*m_pSettings, m_strGroupPath);
    return m_pSettings->childGroups().contains(strName);
}

int CCmnPersistExchange::ChildKeyCount() const
{
    CGroupScope scope(*m_pSettings, m_strGroupPath);
    // Counts every direct entry of this exchange's group, not only one list's entries, so it
    // serves as an upper bound for stored counts.
    return m_pSettings->childKeys().size();
}

// The INI store gives every scalar back as text, so a value is accepted by
// what it says, not by its variant type.
bool CCmnPersistExchange::ToBool(QVariant const& v, bool* pbResult)
{
    switch (v.userType())
    {
    case QMetaType::Bool:
        *pbResult = v.toBool();
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        break;
    default:
        // Doubles, lists and other types never count as a truth value.
        return false;
    }
    // So "TRUE ", "1" and "false" are accepted, while "yes" or "2" fail and leave *pbResult
    // unchanged.
    const QString str = v.toString().trimmed().toLower();
    if (str == QLatin1String("true") || str == QLatin1String("1"))
        *pbResult = true;
    else if (str == QLatin1String("false") || str == QLatin1String("0"))
        *pbResult = false;
    else
        return false;
    return true;
}

bool CCmnPersistExchange::ToInt(QVariant const& v, int* pnResult)
{
    QString str;
    if (!ToText(v, &str))
        return false;
    bool bOK = false;
    // Surrounding spaces are allowed. "12abc" or a number beyond int range fails and leaves
    // *pnResult as it was.
    const int n = str.trimmed().toInt(&bOK);
    if (bOK)
        *pnResult = n;
    return bOK;
}

bool CCmnPersistExchange::ToUInt64(QVariant const& v, quint64 maxValue, quint64* pullResult)
{
    QString str;
    if (!ToText(v, &str))
        return false;
    bool bOK = false;
    const quint64 ull = str.trimmed().toULongLong(&bOK);
    // maxValue is the target type's limit, so for an unsigned char a stored "300" fails and the
    // caller keeps its default.
    if (!bOK || ull > maxValue)
        return false;
    *pullResult = ull;
    return true;
}

bool CCmnPersistExchange::ToDouble(QVariant const& v, double* pdResult)
{
    QString str;
    if (!ToText(v, &str))
        return false;
    bool bOK = false;
    const double d = str.trimmed().toDouble(&bOK);
    // Infinities and NaN are refused even when the text parses.
    if (!bOK || !std::isfinite(d))
        return false;
    *pdResult = d;
    return true;
}

bool CCmnPersistExchange::ToText(QVariant const& v, QString* pstrResult)
{
    switch (v.userType())
    {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
        *pstrResult = v.toString();
        return true;
    case QMetaType::QByteArray:
        *pstrResult = QString::fromUtf8(v.toByteArray());
        return true;
    default:
        // Lists (an unquoted comma in a hand-edited file), pictures and the
        // like are not texts.
        return false;
    }
}

void CCmnPersistExchange::ExchangeBool(QString const& strKey, bool& bValue, bool bDefault) const
{
    if (m_bStore)
    {
        Write(strKey, bValue);
        return;
    }
    if (!ToBool(Read(strKey), &bValue))
        bValue = bDefault;
}

void CCmnPersistExchange::ExchangeString(QString const& strKey, QString& strValue, QString const& strDefault,
                                         ECmnPersistFlags eFlags) const
{
    if (m_bStore)
    {
        Write(strKey, strValue);
        return;
    }
    if (!ToText(Read(strKey), &strValue))
        strValue = strDefault;
    // With EmptyMeansDefault, a stored empty text also gives the default, not only a missing or
    // unreadable one.
    if (strValue.isEmpty() && eFlags.testFlag(EmptyMeansDefault))
        strValue = strDefault;
}

void CCmnPersistExchange::ExchangeStringList(QString const& strKey, QStringList& listValue,
                                             QStringList const& listDefault) const
{
    const QString strCountKey = s_strCountFormat.arg(strKey);
    if (m_bStore)
    {
        // Elements get 1-based names and the count follows them. For example, ["a","b"] under
        // "recent" writes "recent_1", "recent_2" and "recent_count" = 2.
        for (int i = 0; i < listValue.size(); ++i)
        {
            QString str = listValue.at(i);
            ExchangeString(s_strElementFormat.arg(strKey).arg(i + 1), str, QString());
        }
        int nCount = listValue.size();
        ExchangeInt(strCountKey, nCount, 0);
        return;
    }
    int nCount = -1;
    // -1 is both the start value and the fallback, so a missing or unreadable count lands in the
    // check below.
    ExchangeInt(strCountKey, nCount, -1);
    // Every element is an entry of the group, so a larger count is corrupt.
    if (nCount < 0 || nCount > ChildKeyCount())
    {
        listValue = listDefault;
        return;
    }
    listValue.clear();
    listValue.reserve(nCount);
    for (int i = 1; i <= nCount; ++i)
    {
        QString str;
        // A missing element loads as empty text rather than ending the list early.
        ExchangeString(s_strElementFormat.arg(strKey).arg(i), str, QString());
        listValue.append(str);
    }
}

void CCmnPersistExchange::ExchangeInt(QString const& strKey, int& nValue, int nDefault) const
{
    if (m_bStore)
    {
        Write(strKey, nValue);
        return;
    }
    if (!ToInt(Read(strKey), &nValue))
        nValue = nDefault;
}

void CCmnPersistExchange::ExchangeIntInRange(QString const& strKey, int& nValue, int nDefault, int nMin,
                                             int nMax) const
{
    ExchangeInt(strKey, nValue, nDefault);
    // The check runs only on load and replaces rather than clamps. With nMin 0 and nMax 3, a
    // stored 7 loads as nDefault.
    if (!m_bStore && (nValue < nMin || nValue > nMax))
        nValue = nDefault;
}

void CCmnPersistExchange::ExchangeDouble(QString const& strKey, double& dValue, double dDefault) const
{
    if (m_bStore)
    {
        Write(strKey, dValue);
        return;
    }
    if (!ToDouble(Read(strKey), &dValue))
        dValue = dDefault;
}

void CCmnPersistExchange::ExchangeChar(QString const& strKey, QChar& chValue, QChar chDefault) const
{
    if (m_bStore)
    {
        Write(strKey, chValue);
        return;
    }
    const QVariant v = Read(strKey);
    // A stored text must be exactly one character; "" or "ab" gives the default.
    if (v.userType() == QMetaType::QChar)
        chValue = v.toChar();
    else if (v.userType() == QMetaType::QString && v.toString().size() == 1)
        chValue = v.toString().at(0);
    else
        chValue = chDefault;
}

void CCmnPersistExchange::ExchangeDate(QString const& strKey, CCmnDate& dateValue, CCmnDate const& dateDefault) const
{
    if (m_bStore)
    {
        // An empty date is stored as empty text. On load that yields zero tokens, which the
        // whole-text check below accepts.
        Write(strKey, dateValue.IsEmpty() ? QString() : dateValue.ToGedcomString(s_nGregorian));
        return;
    }
    QString strText;
    if (!ToText(Read(strKey), &strText))
    {
        dateValue = dateDefault;
        return;
    }
    // Only text that is a date and nothing else: a stray word is no date.
    const QStringList listTokens = CmnGedcomDateTokens(strText);
    int nUsed = 0;
    const CCmnDate date = CCmnDate::FromGedcomTokens(listTokens, 0, &nUsed);
    // Accepted only when parsing used every token and either produced a date or had nothing to
    // parse; if parsing stops before the last token, the default wins.
    const bool bWhole = nUsed == listTokens.size() && (!date.IsEmpty() || listTokens.isEmpty());
    dateValue = bWhole ? date : dateDefault;
}

template <typename T>
void CCmnPersistExchange::ExchangeUnsigned(QString const& strKey, T& value, T defaultValue) const
{
    if (m_bStore)
    {
        // Types no wider than uint are written as uint and wider ones as quint64, so the stored
        // form is a plain unsigned number.
        if (sizeof(T) <= sizeof(uint))
            Write(strKey, uint(value));
        else
            Write(strKey, quint64(value));
        return;
    }
    quint64 ull = 0;
    // The limit of T bounds the parsed value, so the cast to T cannot wrap.
    if (ToUInt64(Read(strKey), std::numeric_limits<T>::max(), &ull))
        value = T(ull);
    else
        value = defaultValue;
}

void CCmnPersistExchange::ExchangeUChar(QString const& strKey, unsigned char& ucValue,
                                        unsigned char ucDefault) const
{
    ExchangeUnsigned(strKey, ucValue, ucDefault);
}

void CCmnPersistExchange::ExchangeUShort(QString const& strKey, unsigned short& usValue,
                                         unsigned short usDefault) const
{
    ExchangeUnsigned(strKey, usValue, usDefault);
}

void CCmnPersistExchange::ExchangeUInt(QString const& strKey, unsigned int& uValue, unsigned int uDefault) const
{
    ExchangeUnsigned(strKey, uValue, uDefault);
}

void CCmnPersistExchange::ExchangeULongLong(QString const& strKey, quint64& ullValue, quint64 ullDefault) const
{
    ExchangeUnsigned(strKey, ullValue, ullDefault);
}

void CCmnPersistExchange::ExchangeSize(QString const& strKey, QSize& sizeValue, QSize const& sizeDefault) const
{
    int nWidth = sizeValue.width();
    int nHeight = sizeValue.height();
    // Width and height are separate entries below the key, such as "window/width", and each falls
    // back to its own default.
    ExchangeInt(strKey + QLatin1String("/width"), nWidth, sizeDefault.width());
    ExchangeInt(strKey + QLatin1String("/height"), nHeight, sizeDefault.height());
    // The size is rebuilt only on load; when storing, the locals were only written out.
    if (!m_bStore)
        sizeValue = QSize(nWidth, nHeight);
}

void CCmnPersistExchange::ExchangeSizeF(QString const& strKey, QSizeF& sizeValue, QSizeF const& sizeDefault) const
{
    double dWidth = sizeValue.width();
    double dHeight = sizeValue.height();
    ExchangeDouble(strKey + QLatin1String("/width"), dWidth, sizeDefault.width());
    ExchangeDouble(strKey + QLatin1String("/height"), dHeight, sizeDefault.height());
    if (!m_bStore)
        sizeValue = QSizeF(dWidth, dHeight);
}

void CCmnPersistExchange::ExchangeColor(QString const& strKey, QColor& colorValue, QColor const& colorDefault) const
{
    if (m_bStore)
    {
        // name() gives the #RRGGBB form, so alpha is not stored.
        Write(strKey, colorValue.name());
        return;
    }
    QString strName;
    QColor color;
    if (ToText(Read(strKey), &strName))
        color.setNamedColor(strName.trimmed());
    // The default is rebuilt from its name, so it also loses alpha, the same as a stored and
    // reloaded color.
    colorValue = color.isValid() ? color : QColor(colorDefault.name());
}

void CCmnPersistExchange::ExchangeByteArray(QString const& strKey, QByteArray& baValue,
                                            QByteArray const& baDefault) const
{
    if (m_bStore)
    {
        Write(strKey, baValue);
        return;
    }
    if (!VariantToBytes(Read(strKey), &baValue))
        baValue = baDefault;
}

void CCmnPersistExchange::ExchangeVariantHash(QString const& strKey, TCmnVariantHash& hashValue,
                                              TCmnVariantHash const& hashDefault) const
{
    QSettings& settings = *m_pSettings;
    if (m_bStore)
    {
        // Storing mirrors the hash into a child group: entries the hash no longer has are removed
        // first, then each named entry is written.
        CGroupScope scope(settings, EntryName(strKey));
        const QStringList listKeys = settings.childKeys();
        for (QString const& strExisting : listKeys)
        {
            if (!hashValue.contains(strExisting))
                settings.remove(strExisting);
        }
        for (auto it = hashValue.constBegin(); it != hashValue.constEnd(); ++it)
        {
            // The store has no entry without a name.
            if (!it.key().isEmpty())
                settings.setValue(it.key(), it.value());
        }
        return;
    }
    // The defaults are used only when the group is absent. When it exists, its entries are
    // inserted into hashValue, replacing values of the same name.
    if (!HasChildGroup(strKey))
    {
        hashValue = hashDefault;
        return;
    }
    CGroupScope scope(settings, EntryName(strKey));
    const QStringList listKeys = settings.childKeys();
    for (QString const& strName : listKeys)
        hashValue.insert(strName, settings.value(strName));
}

void CCmnPersistExchange::ExchangeMultiPartValues(QString const& strKey, TCmnByteArrayHash& hashValue,
                                                  TCmnByteArrayHash const& hashDefault) const
{
    QSettings& settings = *m_pSettings;
    if (m_bStore)
    {
        // Before writing, every entry of the group is cleared: plain entries directly, and
        // multi-part values through their count entry and numbered parts.
        CGroupScope scope(settings, EntryName(strKey));
        const QStringList listKeys = settings.childKeys();
        // Taken before any removal. A value has no more parts than the group has keys, so a
        // corrupt count of 1000000 in a group of 5 keys stops at 5.
        const int nMaxParts = listKeys.size();
        for (QString const& strExisting : listKeys)
        {
            if (!strExisting.contains(s_strMultiPartMarker))
            {
                settings.remove(strExisting);
            }
            else if (HasMultiPartMarkerAtEnd(strExisting))
            {
                int nParts = 0;
                // An unreadable count leaves nParts at 0, so only the count entry itself is
                // removed.
                ToInt(settings.value(strExisting), &nParts);
                settings.remove(strExisting);
                // Parts are keys of this group, so no more than it holds.
                nParts = qBound(0, nParts, nMaxParts);
                for (int j = 1; j <= nParts; ++j)
                {
                    const QString strPart = PartEntryName(strExisting, j);
                    if (settings.contains(strPart))
                        settings.remove(strPart);
                }
            }
        }
        for (auto it = hashValue.constBegin(); it != hashValue.constEnd(); ++it)
        {
            QByteArray const& ba = it.value();
            if (it.key().isEmpty())
                continue;
            // Values of up to 256 bytes go in one entry under their own key.
            if (ba.size() <= s_nMultiPartSize)
            {
                settings.setValue(it.key(), ba);
                continue;
            }
            const QString strCountKey = it.key() + s_strMultiPartMarker;
            // Rounds up: 257 bytes give (257 + 255) / 256 = 2 parts.
            const int nParts = (ba.size() + s_nMultiPartSize - 1) / s_nMultiPartSize;
            settings.setValue(strCountKey, nParts);
            for (int j = 1; j <= nParts; ++j)
                settings.setValue(PartEntryName(strCountKey, j), ba.mid((j - 1) * s_nMultiPartSize, s_nMultiPartSize));
        }
        return;
    }
    if (!HasChildGroup(strKey))
    {
        hashValue = hashDefault;
        return;
    }
    CGroupScope scope(settings, EntryName(strKey));
    const QStringList listKeys = settings.childKeys();
    const int nMaxParts = listKeys.size();
    for (QString const& strName : listKeys)
    {
        // Entries without the marker are whole values; one that reads as neither bytes nor text is
        // skipped.
        if (!strName.contains(s_strMultiPartMarker))
        {
            QByteArray ba;
            if (VariantToBytes(settings.value(strName), &ba))
                hashValue.insert(strName, ba);
            continue;
        }
        // Keys with the marker somewhere other than the end are parts, which are read below
        // through their count.
        if (!HasMultiPartMarkerAtEnd(strName))
            continue;
        int nParts = 0;
        // A count that does not parse, is negative or exceeds the group's key count makes the
        // whole value be skipped.
        if (!ToInt(settings.value(strName), &nParts) || nParts < 0 || nParts > nMaxParts)
            continue;
        QByteArray ba;
        ba.reserve(nParts * s_nMultiPartSize);
        for (int j = 1; j <= nParts; ++j)
        {
            QByteArray baPart;
            // An unreadable part is skipped, so the value comes back shorter rather than failing.
            if (VariantToBytes(settings.value(PartEntryName(strName, j)), &baPart))
                ba += baPart;
        }
        // The marker is cut off the count key to give the value's name: "icon_mpv" becomes "icon".
        hashValue.insert(strName.left(strName.size() - s_strMultiPartMarker.size()), ba);
    }
}

void CCmnPersistExchange::ExchangeByteArrayHash(QString const& strKey, TCmnByteArrayHash& hashValue,
                                                TCmnByteArrayHash const& hashDefault) const
{
    const QString strCountKey = s_strCountFormat.arg(strKey);
    if (m_bStore)
    {
        int i = 0;
        for (auto it = hashValue.constBegin(); it != hashValue.constEnd(); ++it)
        {
            ++i;
            QString strName = it.key();
            QByteArray ba = it.value();
            // Numbering follows the hash's iteration order, so the same hash may be numbered
            // differently between stores.
            ExchangeString(s_strKeyFormat.arg(strKey).arg(i), strName, QString());
            ExchangeByteArray(s_strValueFormat.arg(strKey).arg(i), ba, QByteArray());
        }
        ExchangeInt(strCountKey, i, 0);
        return;
    }
    int nCount = -1;
    ExchangeInt(strCountKey, nCount, -1);
    // Both the key and the value of each pair are entries of the group, so a count above the
    // group's key count is corrupt.
    if (nCount < 0 || nCount > ChildKeyCount())
    {
        hashValue = hashDefault;
        return;
    }
    hashValue.clear();
    for (int i = 1; i <= nCount; ++i)
    {
        QString strName;
        QByteArray ba;
        ExchangeString(s_strKeyFormat.arg(strKey).arg(i), strName, QString());
        ExchangeByteArray(s_strValueFormat.arg(strKey).arg(i), ba, QByteArray());
        // Duplicate names in the store collapse into one entry, and the later number wins.
        hashValue.insert(strName, ba);
    }
}

void CCmnPersistExchange::ExchangeGroupedVariantHash(QString const& strKey, TCmnGroupedVariantHash& hashValue,
                                                     TCmnGroupedVariantHash const& hashDefault) const
{
    // Group names are stored as the hex of their UTF-8, so every name becomes a key of hex digits
    // only. Each group's hash becomes QDataStream bytes, which the multi-part store splits when
    // they are long.
    auto encode = [](TCmnGroupedVariantHash const& hash) {
        TCmnByteArrayHash hashBytes;
        for (auto it = hash.constBegin(); it != hash.constEnd(); ++it)
            hashBytes.insert(CmnToHex(it.key().toUtf8()), EncodeVariantHash(it.value()));
        return hashBytes;
    };
    if (m_bStore)
    {
        TCmnByteArrayHash hashBytes = encode(hashValue);
        ExchangeMultiPartValues(strKey, hashBytes, TCmnByteArrayHash());
        return;
    }
    TCmnByteArrayHash hashBytes;
    // The defaults go through the same encoding, so that when nothing is stored they come back
    // through the decode below.
    ExchangeMultiPartValues(strKey, hashBytes, encode(hashDefault));
    TCmnGroupedVariantHash hashResult;
    for (auto it = hashBytes.constBegin(); it != hashBytes.constEnd(); ++it)
    {
        // A group whose name or contents do not decode is dropped, not guessed at.
        TCmnVariantHash hashInner;
        // A group whose name or contents do not decode is dropped.
        if (!IsHexText(it.key()) || !DecodeVariantHash(it.value(), &hashInner))
            continue;
        hashResult.insert(QString::fromUtf8(CmnFromHex(it.key())), hashInner);
    }
    // Assigned only at the end, so the result never mixes with the caller's previous groups.
    hashValue = hashResult;
}
