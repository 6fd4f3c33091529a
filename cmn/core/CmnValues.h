#pragma once

// Small values read and written as text: yes/no words, number text,
// fractions, megabytes, hexadecimal bytes, bracketed keys, and the stream
// form of a coded value.

#include <QByteArray>
#include <QChar>
#include <QDataStream>
#include <QHash>
#include <QString>
#include <QVariant>

// A code that fits in one byte with a value; streamed with a format version.
class CCmnCodedVariant
{
public:
    CCmnCodedVariant() = default;
    CCmnCodedVariant(int nCode, QVariant const& value) : m_nCode(nCode), m_value(value) {}

    int m_nCode = 0;
    QVariant m_value;
};

QDataStream& operator<<(QDataStream& stream, CCmnCodedVariant const& coded);
QDataStream& operator>>(QDataStream& stream, CCmnCodedVariant& coded);

bool CmnParseBool(QString const& strText, bool* pbRecognised = nullptr);
QString CmnBoolText(bool b);
bool CmnIsIntegerText(QString const& strText);
bool CmnIsDecimalText(QString const& strText);

int CmnPowerOfTwoAtLeast(int n);
qint64 CmnIntMaxTimes16Over(int n);

// Splits a value into sign, whole part and fraction; power-of-two denominators
// are tried only together with a separate whole part. Always true.
bool CmnToFraction(bool* pbNegative, int* pnWhole, int* pnNumerator, int* pnDenominator, bool bPowerOfTwo,
                   bool bSeparateWhole, double dValue, double dTolerance);
QString CmnFractionText(double dValue, bool bPowerOfTwo, bool bSeparateWhole, double dTolerance);
QString CmnMegabytesText(qint64 nBytes);

quint8 CmnHexPairToByte(QChar cHigh, QChar cLow);
void CmnByteToHexPair(quint8 nByte, QChar* pcHigh, QChar* pcLow);
QString CmnToHex(QByteArray const& bytes);
QByteArray CmnFromHex(QString const& strText);

// Replaces every "[key]" by its value, or by "!!" for an unknown key; an
// unclosed "[" ends the result with "!!".
QString CmnSubstituteBracketedKeys(QString const& strText, QHash<QString, QString> const& hashValues);
int CmnIndexOfCharPair(QString const& strText, QChar cFirst, QChar cSecond);
