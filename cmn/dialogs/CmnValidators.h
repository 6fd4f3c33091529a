#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Judges one value: an error message, empty when the value is acceptable,
// and optionally an explanation.
class CCmnValidator
{
public:
    virtual ~CCmnValidator();
    virtual QString IsValid(QVariant const& value, QString* pstrExplanation) const = 0;
};

// Validators asked in turn; none owned.
class CCmnValidators : public QList<CCmnValidator*>
{
public:
    // The first message of a validator that rejects the value; empty when all accept it.
    QString IsValid(QVariant const& value, QString* pstrExplanation) const;
};
