#pragma once

#include <QString>

#include <string>

// The platform string that the toolkit's strings are converted to and from.
// Desktop platforms without CoreFoundation use plain UTF-16 text.
using CFStringRef = const std::u16string*;

// A null reference gives an empty string.
QString CmnStringFromCF(CFStringRef string);

// A new platform string with the same UTF-16 text; the caller releases it.
CFStringRef CmnStringToCF(QString const& str);
void CmnReleaseCF(CFStringRef string);

// Holds one text in both forms, each made from the other on first demand.
class CCmnCFStringHolder
{
public:
    CCmnCFStringHolder() = default;
    explicit CCmnCFStringHolder(QString const& str);
    explicit CCmnCFStringHolder(CFStringRef string); // takes ownership
    ~CCmnCFStringHolder();

    QString const& String();
    CFStringRef CFString();

private:
    Q_DISABLE_COPY(CCmnCFStringHolder)

    CFStringRef m_cfString = nullptr;
    QString m_str;
};
