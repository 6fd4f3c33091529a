/*
 * Converts text between QString and the platform string type, here a heap-allocated UTF-16 string
 * whose UTF-16 units are copied as they are. The holder keeps one text in both forms and owns its
 * platform string, whether taken at construction or made on demand.
 */
#include "cmn/platform/CmnCFString.h"

QString CmnStringFromCF(CFStringRef string)
{
    if (!string)
        return QString();
    return QString::fromUtf16(reinterpret_cast<const ushort*>(string->data()), int(string->size()));
}

CFStringRef CmnStringToCF(QString const& str)
{
    // The caller owns the new string and frees it with CmnReleaseCF.
    return new std::u16string(reinterpret_cast<const char16_t*>(str.utf16()), size_t(str.size()));
}

void CmnReleaseCF(CFStringRef string)
{
    delete string;
}

CCmnCFStringHolder::CCmnCFStringHolder(QString const& str)
    : m_str(str)
{
}

CCmnCFStringHolder::CCmnCFStringHolder(CFStringRef string)
    : m_cfString(string)
{
}

CCmnCFStringHolder::~CCmnCFStringHolder()
{
    // Deleting null does nothing, so a holder that never made a platform string is fine.
    CmnReleaseCF(m_cfString);
}

QString const& CCmnCFStringHolder::String()
{
    if (m_str.isEmpty() && m_cfString)
        m_str = CmnStringFromCF(m_cfString);
    return m_str;
}

CFStringRef CCmnCFStringHolder::CFString()
{
    // The string made here stays owned by the holder, so callers must not release it.
    if (!m_cfString)
        m_cfString = CmnStringToCF(m_str);
    return m_cfString;
}
