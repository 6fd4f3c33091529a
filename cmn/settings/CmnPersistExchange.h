#pragma once

// One load-or-store pass over the user's settings store. Every settings record
// persists itself through this: one typed exchange per member, with the
// defaults record's member as the fallback when loading.

#include <QByteArray>
#include <QColor>
#include <QFlags>
#include <QHash>
#include <QSharedPointer>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

class CCmnDate;
class QSettings;

enum ECmnPersistFlag
{
    EmptyMeansDefault = 1,
};
Q_DECLARE_FLAGS(ECmnPersistFlags, ECmnPersistFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnPersistFlags)

typedef QHash<QString, QVariant> TCmnVariantHash;
typedef QHash<QString, QByteArray> TCmnByteArrayHash;
typedef QHash<QString, TCmnVariantHash> TCmnGroupedVariantHash;

class CCmnPersistExchange
{
public:
    // A null settings handle makes the exchange open the default store itself.
    CCmnPersistExchange(bool bStore, QSharedPointer<QSettings> pSettings = QSharedPointer<QSettings>());
    CCmnPersistExchange(bool bStore, QString const& strGroupPath,
                        QSharedPointer<QSettings> pSettings = QSharedPointer<QSettings>());

    CCmnPersistExchange SubGroup(QString const& strName) const;
    QString EntryName(QString const& strKey) const;

    bool IsStoring() const { return m_bStore; }
    bool IsLoading() const { return !m_bStore; }
    QString const& GroupPath() const { return m_strGroupPath; }
    QSharedPointer<QSettings> const& Settings() const { return m_pSettings; }

    void ExchangeBool(QString const& strKey, bool& bValue, bool bDefault) const;
    void ExchangeString(QString const& strKey, QString& strValue, QString const& strDefault,
                        ECmnPersistFlags eFlags = ECmnPersistFlags()) const;
    void ExchangeStringList(QString const& strKey, QStringList& listValue, QStringList const& listDefault) const;
    void ExchangeInt(QString const& strKey, int& nValue, int nDefault) const;
    // For values with a fixed set of meanings (enumerations): a stored value
    // outside nMin to nMax loads as the default.
    void ExchangeIntInRange(QString const& strKey, int& nValue, int nDefault, int nMin, int nMax) const;
    template <typename E>
    void ExchangeEnum(QString const& strKey, E& eValue, E eDefault, E eLast) const
    {
        int n = int(eValue);
        ExchangeIntInRange(strKey, n, int(eDefault), 0, int(eLast));
        eValue = E(n);
    }
    void ExchangeDouble(QString const& strKey, double& dValue, double dDefault) const;
    void ExchangeChar(QString const& strKey, QChar& chValue, QChar chDefault) const;
    // As GEDCOM date text in the Gregorian calendar; empty text for an empty date.
    void ExchangeDate(QString const& strKey, CCmnDate& dateValue, CCmnDate const& dateDefault) const;
    void ExchangeUChar(QString const& strKey, unsigned char& ucValue, unsigned char ucDefault) const;
    void ExchangeUShort(QString const& strKey, unsigned short& usValue, unsigned short usDefault) const;
    void ExchangeUInt(QString const& strKey, unsigned int& uValue, unsigned int uDefault) const;
    void ExchangeULongLong(QString const& strKey, quint64& ullValue, quint64 ullDefault) const;
    void ExchangeSize(QString const& strKey, QSize& sizeValue, QSize const& sizeDefault) const;
    void ExchangeSizeF(QString const& strKey, QSizeF& sizeValue, QSizeF const& sizeDefault) const;
    void ExchangeColor(QString const& strKey, QColor& colorValue, QColor const& colorDefault) const;
    void ExchangeByteArray(QString const& strKey, QByteArray& baValue, QByteArray const& baDefault) const;
    void ExchangeVariantHash(QString const& strKey, TCmnVariantHash& hashValue,
                             TCmnVariantHash const& hashDefault) const;
    void ExchangeMultiPartValues(QString const& strKey, TCmnByteArrayHash& hashValue,
                                 TCmnByteArrayHash const& hashDefault) const;
    void ExchangeByteArrayHash(QString const& strKey, TCmnByteArrayHash& hashValue,
                               TCmnByteArrayHash const& hashDefault) const;
    void ExchangeGroupedVariantHash(QString const& strKey, TCmnGroupedVariantHash& hashValue,
                                    TCmnGroupedVariantHash const& hashDefault) const;

    // Checked conversions of stored values: false when the value is missing,
    // of another type or out of range, so that callers keep their default.
    static bool ToBool(QVariant const& v, bool* pbResult);
    static bool ToInt(QVariant const& v, int* pnResult);
    static bool ToUInt64(QVariant const& v, quint64 maxValue, quint64* pullResult);
    static bool ToDouble(QVariant const& v, double* pdResult);
    static bool ToText(QVariant const& v, QString* pstrResult);

private:
    QVariant Read(QString const& strKey) const;
    void Write(QString const& strKey, QVariant const& v) const;
    bool HasChildGroup(QString const& strName) const;
    int ChildKeyCount() const;
    template <typename T> void ExchangeUnsigned(QString const& strKey, T& value, T defaultValue) const;

    bool m_bStore;
    QSharedPointer<QSettings> m_pSettings;
    QString m_strGroupPath;
};
