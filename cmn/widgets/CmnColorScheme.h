#pragma once

#include <QString>
#include <QStringList>

class CCmnPersistExchange;

// The colour scheme chosen for generated pages: one of five fixed ids. An id
// that is not one of them is kept as it is but is not valid.
class CCmnColorScheme
{
public:
    CCmnColorScheme();

    static void ListSchemes(QStringList& listIds, QStringList& listNames);
    bool IsValid() const;
    // The eight CSS colours of a scheme; any unknown id gets the grey set.
    static void GetCssColors(QString const& strId, QString& strBackground, QString& strText, QString& strBorder,
                             QString& strBand, QString& strPanel, QString& strShade, QString& strAccent,
                             QString& strAltAccent);
    // The id under the key "id"; a loaded id is not checked here.
    void PersistExchange(CCmnPersistExchange const& exchange, CCmnColorScheme const* pDefaults);

    QString m_strId;
};
