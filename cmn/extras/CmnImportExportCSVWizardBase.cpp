/*
 * Implements the CSV wizard base and its import and export variants around two choice holders: a
 * text encoding and a CSV format. ApplyInitialSettings reads "showwizard", and in the subclasses
 * the initial encoding and format strings first, which become custom choices. DoModalWithChoices
 * loads the choices remembered for m_strKey from the global hidden store, runs the wizard, and on
 * a result of 1 writes back whichever choices are custom.
 */
#include "cmn/extras/CmnImportExportCSVWizardBase.h"

#include "cmn/settings/CmnHiddenFileSpecificSettings.h"

namespace {
const QString s_strTextEncoding = QStringLiteral("textencoding");
const QString s_strCSVFormat = QStringLiteral("csvformat");
} // namespace

CCmnImportExportCSVWizardBase::CCmnImportExportCSVWizardBase(QString const& strKey, QWidget* pParent,
                                                             Qt::WindowFlags flags)
    : CCmnWizardEx(pParent, flags), m_strKey(strKey)
{
}

void CCmnImportExportCSVWizardBase::ApplyInitialSettings()
{
    // An empty value keeps the default. Any nonzero number shows the wizard, so "0", or text that
    // is not a number, hides it.
    const QString strShow = InitialSetting(QStringLiteral("showwizard"));
    if (!strShow.isEmpty())
        m_bShowWizard = strShow.toInt() != 0;
}

void CCmnImportExportCSVWizardBase::ApplyInitialChoices(CCmnImportExportTextEncodingBase* pEncoding,
                                                        CCmnImportExportCSVFormatBase* pFormat, bool bClearFollows)
{
    const QString strEncoding = InitialSetting(s_strTextEncoding);
    CCmnTextEncoding encoding;
    // A string that fails to parse is ignored, and the automatic choice stays.
    if (!strEncoding.isEmpty() && encoding.FromString(strEncoding)) {
        pEncoding->m_custom = encoding;
        pEncoding->m_bAutomatic = false;
        if (bClearFollows)
            pEncoding->m_bCustomFollowsAutomatic = false;
    }
    const QString strFormat = InitialSetting(s_strCSVFormat);
    CCmnCSVFormat format;
    if (!strFormat.isEmpty() && format.FromString(strFormat)) {
        pFormat->m_custom = format;
        pFormat->m_bAutomatic = false;
        if (bClearFollows)
            pFormat->m_bCustomFollowsAutomatic = false;
    }
}

int CCmnImportExportCSVWizardBase::DoModalWithChoices(CCmnImportExportTextEncodingBase* pEncoding,
                                                      CCmnImportExportCSVFormatBase* pFormat)
{
    CCmnHiddenFileSpecificSettings* pStore = CCmnHiddenFileSpecificSettings::Global();
    // The store is consulted only while the custom choice still follows the automatic one. On
    // import, an initial setting clears that flag, so it wins over the store. On export the flag
    // stays set, so a remembered value overrides the initial one.
    if (pStore && pEncoding->m_bCustomFollowsAutomatic) {
        CCmnTextEncoding remembered;
        if (remembered.FromString(pStore->Value(m_strKey, s_strTextEncoding).toString())) {
            pEncoding->m_custom = remembered;
            pEncoding->m_bAutomatic = false;
            pEncoding->m_bCustomFollowsAutomatic = false;
        }
    }
    if (pStore && pFormat->m_bCustomFollowsAutomatic) {
        CCmnCSVFormat remembered;
        if (remembered.FromString(pStore->Value(m_strKey, s_strCSVFormat).toString())) {
            pFormat->m_custom = remembered;
            pFormat->m_bAutomatic = false;
            pFormat->m_bCustomFollowsAutomatic = false;
        }
    }

    const int nResult = DoModal();

    // Only custom choices are written; an accepted run with an automatic choice leaves the value
    // remembered earlier in place.
    if (nResult == 1 && pStore) {
        if (!pEncoding->m_bAutomatic)
            pStore->SetValue(m_strKey, s_strTextEncoding, pEncoding->m_custom.ToString());
        if (!pFormat->m_bAutomatic)
            pStore->SetValue(m_strKey, s_strCSVFormat, pFormat->m_custom.ToString());
    }
    return nResult;
}

CCmnExportCSVWizard::CCmnExportCSVWizard(QString const& strKey, QWidget* pParent, Qt::WindowFlags flags)
    : CCmnImportExportCSVWizardBase(strKey, pParent, flags)
{
    setWindowTitle(QStringLiteral("Export CSV"));
}

void CCmnExportCSVWizard::ApplyInitialSettings()
{
    // Export keeps the follow flags set, so a remembered choice can still replace the initial one.
    ApplyInitialChoices(&m_encoding, &m_csv, false);
    CCmnImportExportCSVWizardBase::ApplyInitialSettings();
}

int CCmnExportCSVWizard::DoModalWithFileSettings()
{
    return DoModalWithChoices(&m_encoding, &m_csv);
}

CCmnImportCSVWizard::CCmnImportCSVWizard(QString const& strKey, QWidget* pParent, Qt::WindowFlags flags)
    : CCmnImportExportCSVWizardBase(strKey, pParent, flags)
{
    setWindowTitle(QStringLiteral("Import CSV"));
}

void CCmnImportCSVWizard::ApplyInitialSettings()
{
    // Import clears the follow flags, so the initial values survive DoModalWithChoices.
    ApplyInitialChoices(&m_encoding, &m_csv, true);
    CCmnImportExportCSVWizardBase::ApplyInitialSettings();
}

int CCmnImportCSVWizard::DoModalWithFileSettings()
{
    return DoModalWithChoices(&m_encoding, &m_csv);
}
