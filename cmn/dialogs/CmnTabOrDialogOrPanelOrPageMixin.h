#pragma once

// Second base of every settings surface (dialog, panel, tab, wizard page):
// its help page, the control focused first, the first-load state of the
// data exchange and the what's-this help of its controls.

#include <QHash>
#include <QString>
#include <QStringList>

class CCmnDataExchange;
class QWidget;

class CCmnTabOrDialogOrPanelOrPageMixin
{
public:
    virtual bool IsAnyWhatsThisSet() const;

    void InvokeHelpPage(QWidget* pParent);
    void PlaceInitialFocusOnce();
    bool IsFirstLoad(CCmnDataExchange const* pDX) const;
    // Every data exchange of a surface ends with this.
    bool EndDataExchange(CCmnDataExchange const* pDX);
    // Looks the text up under the help page, ":" and the key.
    void SetWhatsThis(QWidget* pControl, QString const& strKey);
    void SetWhatsThisHtml(QWidget* pControl, QString const& strText);

    // Told every key a surface looks up, whether the table holds it or not,
    // so that tests can list the keys the program asks for; null normally.
    static void (*s_pfnLookupObserver)(QString const& strKey);

    QString m_strHelpPage;
    QWidget* m_pInitialFocusWidget = nullptr;
    bool m_bInitialFocusPlaced = false;
    bool m_bFirstLoadDone = false;
    bool m_bWhatsThisSet = false;

protected:
    // Destroyed only as part of the surface that derives from it.
    ~CCmnTabOrDialogOrPanelOrPageMixin() = default;
};

// The program-wide what's-this texts, keyed by help page, ":" and control key.
extern QHash<QString, QString> s_hashWhatsThisDefs;

// The blocks "{begin key,trailer} text {end}" of the what's-this definitions:
// the text, followed by the trailer, under the key. A later block replaces an
// earlier one of the same key.
QHash<QString, QString> CmnParseWhatsThisDefs(QStringList const& listLines);
// Fills the program-wide table from the definitions file (a resource path
// is accepted); a missing file leaves it empty.
void CmnLoadWhatsThisDefs(QString const& strPath);
