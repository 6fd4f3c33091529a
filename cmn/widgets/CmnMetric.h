#pragma once

#include <QByteArray>

class QDataStream;
class CCmnPersistExchange;

// A length with its unit (0 inches, 1 centimetres, 2 millimetres), as print
// margins are kept. Its stream form is the tag ")", the unit and the value.
class CCmnMetric
{
public:
    CCmnMetric() = default;
    CCmnMetric(int nUnit, double dValue) : m_nUnit(nUnit), m_dValue(dValue) {}

    void Write(QDataStream& stream) const;
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(QByteArray const& bytes);
    // One byte-array setting at the group's own key; unreadable data loads the defaults.
    void PersistExchange(CCmnPersistExchange const& exchange, CCmnMetric const* pDefaults);

    double ConvertTo(int nUnit);
    double ToDots(double dDotsPerInch) const;
    void SetFromDots(double dDots, double dDotsPerInch);
    CCmnMetric Scaled(double dFactor) const { return CCmnMetric(m_nUnit, m_dValue * dFactor); }

    int m_nUnit = 0;
    double m_dValue = 0;
};
