/*
 * Keeps the tagged state of individual records in step with a settings store and runs the tag and
 * untag commands of the main window. LoadTags and StoreTags each open a QSettings chosen by the
 * persist-tags preference, read or write one value under a key built from m_strTagsFileName, and
 * delete the store straight away. Each command changes records through m_pGed, reloads the web
 * view so the page shows the new state, and then calls StoreTags. The key and sidecar path follow
 * whatever name SetTagsFileName last stored.
 */
#include "app/MainWindow.h"

#include "app/selection/AncestorsDialog.h"
#include "app/selection/DescendantsDialog.h"
#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/SystemSettings.h"

#include <QAction>
#include <QSettings>
#include <QWebPage>

namespace
{
// The value key is the per-file settings key with "/tags" appended; load and store both build it
// here so they meet on one entry.
QString TagsKey(CCmnMainWindowEx const* pWindow, QString const& strTagsFileName)
{
    return pWindow->FileSettingsKey(strTagsFileName) + QStringLiteral("/tags");
}
} // namespace

// Returns a new QSettings that the caller owns and must delete, or nullptr when the preference is
// neither of the two handled modes.
QSettings* CMainWindow::OpenTagsSettings() const
{
    // With no global settings object, a default-constructed CSystemSettings supplies the default
    // persistence mode.
    int const nPersistTags =
        CSystemSettings::Global() ? CSystemSettings::Global()->m_nPersistTags : CSystemSettings().m_nPersistTags;
    switch (nPersistTags)
    {
    case CSystemSettings::PersistTagsSystem:
        return new QSettings;
    case CSystemSettings::PersistTagsSidecarFiles:
    {
        // A file that would be its own sidecar keeps its tags in the
        // settings store, like the inbuilt sample, rather than be written over.
        QString const strSidecar = CmnAppInfo()->SidecarFileName(m_strTagsFileName);
        if (strSidecar.isEmpty())
            return new QSettings;
        return new QSettings(strSidecar, QSettings::IniFormat);
    }
    default:
        // Any other mode makes LoadTags and StoreTags return without touching the records or any
        // store.
        return nullptr;
    }
}

void CMainWindow::LoadTags()
{
    if (!m_pGed)
        return;
    QSettings* pSettings = OpenTagsSettings();
    if (!pSettings)
        return;
    // A missing key reads as an empty string, which tags nothing.
    QString const strTags = pSettings->value(TagsKey(this, m_strTagsFileName)).toString();
    delete pSettings;
    // Xrefs are joined by '@', and skipping empty parts drops the gaps from leading, trailing or
    // doubled separators; for example "@I1@@I2@" yields I1 and I2.
    for (QString const& strXref : strTags.split(QLatin1Char('@'), Qt::SkipEmptyParts))
    {
        // Xrefs that no longer match an individual are ignored, and the loop only sets tags, so
        // records tagged already stay tagged.
        if (CGedRec* pRec = m_pGed->FindRec(strXref, GEDREC_INDI))
            pRec->SetTagged(true);
    }
}

void CMainWindow::StoreTags()
{
    if (!m_pGed)
        return;
    QSettings* pSettings = OpenTagsSettings();
    if (!pSettings)
        return;
    // Overwrites the whole value with the xrefs tagged now, so an empty list writes an empty
    // string rather than removing the key.
    pSettings->setValue(TagsKey(this, m_strTagsFileName), m_pGed->TaggedXrefs().join(QLatin1Char('@')));
    delete pSettings;
}

void CMainWindow::ShowRecordsAffectedMessage(int nCount)
{
    // A count of 1 takes the singular text; 0, 2 or more take the plural text with the number
    // filled in.
    QString const strText = nCount == 1 ? tr("1 record was affected") : tr("%1 records were affected").arg(nCount);
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, this, CmnAppInfo()->m_strApplicationTitle, strText);
}

void CMainWindow::Action_Rec_Tag_Triggered()
{
    // Returns when the record is already tagged, so an unchanged state causes no reload or store.
    if (!m_pGed || !m_pGed->m_pCurrentRec || m_pGed->m_pCurrentRec->IsTagged())
        return;
    m_pGed->m_pCurrentRec->SetTagged(true);
    // Reloading the page is what makes the changed tag visible.
    m_pWebView->pageAction(QWebPage::Reload)->trigger();
    StoreTags();
}

void CMainWindow::Action_Rec_Untag_Triggered()
{
    if (!m_pGed || !m_pGed->m_pCurrentRec || !m_pGed->m_pCurrentRec->IsTagged())
        return;
    m_pGed->m_pCurrentRec->SetTagged(false);
    m_pWebView->pageAction(QWebPage::Reload)->trigger();
    StoreTags();
}

void CMainWindow::Action_App_UntagAll_Triggered()
{
    if (!m_pGed)
        return;
    m_pGed->UntagAll();
    m_pWebView->pageAction(QWebPage::Reload)->trigger();
    StoreTags();
}

namespace
{
// Tags or untags the family tree of the record shown, as far as the user
// chooses in the dialog; the choice is remembered when the dialog is
// accepted. The walks count only the records whose state they changed.
template <typename TDialog, typename TSelection, typename FIndiWalk, typename FFamWalk>
void TagFamilyTree(CMainWindow* pWindow, CGed* pGed, TSelection& selection, QString const& strHelpPage,
                   QString const& strTitle, bool fTag, FIndiWalk fnIndiWalk, FFamWalk fnFamWalk)
{
    // The current individual takes precedence; the current family is walked only when there is no
    // current individual.
    auto* const pIndi = static_cast<CGedIndiRec*>(pGed->m_pCurrentIndi);
    TDialog dialog(strHelpPage, pIndi != nullptr, pWindow);
    dialog.setWindowTitle(strTitle);
    // The dialog opens with the choices from the last accepted run of the same command.
    dialog.m_selection = selection;
    if (dialog.DoModal() == QDialog::Accepted)
    {
        int nCount = 0;
        if (pIndi)
        {
            // The record shown counts as one only when its state actually flips.
            if (dialog.m_selection.m_bIncludeSelf && pIndi->IsTagged() != fTag)
            {
                pIndi->SetTagged(fTag);
                nCount = 1;
            }
            nCount += fnIndiWalk(pIndi, dialog.m_selection);
        }
        else
            nCount = fnFamWalk(static_cast<CGedFamRec*>(pGed->m_pCurrentFam), dialog.m_selection);
        pWindow->WebView()->pageAction(QWebPage::Reload)->trigger();
        pWindow->ShowRecordsAffectedMessage(nCount);
        // The choices are remembered only on accept; a cancelled dialog leaves them as they were.
        selection = dialog.m_selection;
    }
    // Runs on cancel as well, rewriting the unchanged tags.
    pWindow->StoreTags();
}
} // namespace

void CMainWindow::TagAncestors(bool fTag)
{
    if (!m_pGed || !m_pGed->m_pCurrentRec || !(m_pGed->m_pCurrentIndi || m_pGed->m_pCurrentFam))
        return;
    // The two lambdas pass the generation count, the include-families choice and the tag direction
    // to the individual or family walk.
    TagFamilyTree<CAncestorsDialog>(
        this, m_pGed, m_ancestorsSelection,
        fTag ? QStringLiteral("CTagAncestorsDialog.html") : QStringLiteral("CUntagAncestorsDialog.html"),
        fTag ? tr("Tag Ancestors") : tr("Untag Ancestors"), fTag,
        [fTag](CGedIndiRec* pIndi, CAncestorsSelection const& sel) {
            return pIndi->SetAncestorsTagged(sel.m_nGenerations, sel.m_bIncludeAncestorFamilies, fTag);
        },
        [fTag](CGedFamRec* pFam, CAncestorsSelection const& sel) {
            return pFam->SetAncestorsTagged(sel.m_nGenerations, sel.m_bIncludeAncestorFamilies, fTag);
        });
}

void CMainWindow::TagDescendants(bool fTag)
{
    if (!m_pGed || !m_pGed->m_pCurrentRec || !(m_pGed->m_pCurrentIndi || m_pGed->m_pCurrentFam))
        return;
    // Same flow as TagAncestors, with the spouses choice in place of ancestor families.
    TagFamilyTree<CDescendantsDialog>(
        this, m_pGed, m_descendantsSelection,
        fTag ? QStringLiteral("CTagDescendantsDialog.html") : QStringLiteral("CUntagDescendantsDialog.html"),
        fTag ? tr("Tag Descendants") : tr("Untag Descendants"), fTag,
        [fTag](CGedIndiRec* pIndi, CDescendantsSelection const& sel) {
            return pIndi->SetDescendantsTagged(sel.m_nGenerations, sel.m_bIncludeSpouses, fTag);
        },
        [fTag](CGedFamRec* pFam, CDescendantsSelection const& sel) {
            return pFam->SetDescendantsTagged(sel.m_nGenerations, sel.m_bIncludeSpouses, fTag);
        });
}

void CMainWindow::Action_IndiOrFam_TagAncestors_Triggered()
{
    TagAncestors(true);
}

void CMainWindow::Action_IndiOrFam_UntagAncestors_Triggered()
{
    TagAncestors(false);
}

void CMainWindow::Action_IndiOrFam_TagDescendants_Triggered()
{
    TagDescendants(true);
}

void CMainWindow::Action_IndiOrFam_UntagDescendants_Triggered()
{
    TagDescendants(false);
}

// Only records the name; tags already loaded are not reloaded here.
void CMainWindow::SetTagsFileName(QString const& strFileName)
{
    m_strTagsFileName = strFileName;
}
