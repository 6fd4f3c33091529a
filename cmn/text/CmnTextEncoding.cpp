#include "cmn/text/CmnTextEncoding.h"

#include "cmn/text/CmnAnselCodec.h"
#include "cmn/text/CmnAsciiCodec.h"

#include <QTextCodec>

namespace {
const QString s_strLocale = QStringLiteral("LOCALE");
const QString s_strUtf16 = QStringLiteral("UTF-16");
}

QTextCodec* CmnTextCodecForName(const QString& strName)
{
    if (strName == s_strLocale)
        return QTextCodec::codecForLocale();
    if (strName == s_strUtf16)
        return QTextCodec::codecForName("UTF-16LE");
    // The toolkit answers "ASCII" with its own codec, which drops every byte
    // above 0x7F; ours keeps them.
    if (strName.compare(QLatin1String("ANSEL"), Qt::CaseInsensitive) == 0)
        return CCmnAnselCodec::Global();
    if (strName.compare(QLatin1String("ASCII"), Qt::CaseInsensitive) == 0)
        return CCmnAsciiCodec::Global();
    return QTextCodec::codecForName(strName.toLatin1());
}

QString CmnCodecDisplayName(const QString& strName)
{
    if (strName == s_strLocale)
        return QString::fromLatin1(QTextCodec::codecForLocale()->name());
    if (strName == s_strUtf16)
        return QStringLiteral("UTF-16LE");
    return strName;
}
