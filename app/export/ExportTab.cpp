/*
 * Implements the shared base of the export tabs: a vertical tab, plus builders for the
 * character-set and line-ending boxes and for check boxes and case-conversion rows with
 * what's-this text. The two box builders are static and parent their boxes to pParent. Their item
 * data is the value an options record stores. The protected helpers create widgets for the tab
 * itself.
 */
#include "app/export/ExportTab.h"

#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "ged/format/CaseConversion.h"

#include <QGridLayout>

#include <QSet>
#include <QTextCodec>

#include <algorithm>

CExportTab::CExportTab(QWidget* pParent) : CCmnTab(pParent, Qt::Vertical)
{
}

CCmnComboBox* CExportTab::CreateCharacterSetComboBox(bool fWithGEDCOMItems, QWidget* pParent)
{
    auto* pBox = new CCmnComboBox(pParent);
    // Seeded with the fixed items' data too, so no codec whose name equals one of those is added
    // after them.
    QSet<QString> setNames;
    auto add = [pBox, &setNames](QString const& strText, QString const& strData) {
        pBox->addItem(strText, strData);
        setNames.insert(strData);
    };
    add(QStringLiteral("Automatic"), QStringLiteral("LOCALE"));
    if (fWithGEDCOMItems) {
        add(QStringLiteral("Preserve Input GEDCOM Character Set"), QStringLiteral("PRESERVE"));
        add(QStringLiteral("ANSEL"), QStringLiteral("ANSEL"));
    }
    QStringList aasGroups[3];
    for (int nMib : QTextCodec::availableMibs()) {
        QTextCodec const* pCodec = QTextCodec::codecForMib(nMib);
        if (!pCodec)
            continue;
        QString const strName = QString::fromLatin1(pCodec->name());
        QString const strUpper = strName.toUpper();
        int nGroup = 2;
        // Group 0 takes UTF-8 and UTF-16 names, group 1 ISO names and group 2 the rest; with
        // GEDCOM items the rest is cut to Windows names, MIB 2027 and Apple Roman, all compared in
        // upper case so "utf-8" counts too.
        if (strUpper.startsWith(QLatin1String("UTF-8")) || strUpper.startsWith(QLatin1String("UTF-16")))
            nGroup = 0;
        else if (strUpper.startsWith(QLatin1String("ISO-")))
            nGroup = 1;
        else if (!strUpper.startsWith(QLatin1String("WINDOWS-")) && fWithGEDCOMItems
                 && nMib != 2027 && strUpper != QLatin1String("APPLE ROMAN"))
            continue;
        // Several numbers may name one codec: each name is offered once.
        if (setNames.contains(strName))
            continue;
        setNames.insert(strName);
        aasGroups[nGroup].append(strName);
    }
    // Groups are emitted in index order and sorted within, so UTF entries always precede ISO ones;
    // QString ordering compares code units, so the sort is case-sensitive.
    for (QStringList& asGroup : aasGroups) {
        std::sort(asGroup.begin(), asGroup.end());
        for (QString const& strName : qAsConst(asGroup))
            pBox->addItem(strName, strName);
    }
    return pBox;
}

CCmnComboBox* CExportTab::CreateLineEndingComboBox(bool fWithGEDCOMItems, QWidget* pParent)
{
    auto* pBox = new CCmnComboBox(pParent);
    pBox->addItem(tr("Linefeed (LF)"), QStringLiteral("LF"));
    pBox->addItem(tr("Carriage Return (CR)"), QStringLiteral("CR"));
    pBox->addItem(tr("Carriage Return, Linefeed (CR+LF)"), QStringLiteral("CRLF"));
    // These data strings are what options store and are matched by item data, so changing one
    // would stop stored values from selecting it.
    pBox->addItem(tr("Automatic"), QStringLiteral("LOCALE"));
    if (fWithGEDCOMItems)
        pBox->addItem(tr("Preserve Input GEDCOM Format"), QStringLiteral("PRESERVE"));
    return pBox;
}

CCmnCheckBox* CExportTab::NewCheckBox(QString const& strText, QString const& strKey)
{
    auto* pBox = new CCmnCheckBox(strText, this);
    SetWhatsThis(pBox, strKey);
    return pBox;
}

void CExportTab::AddCaseConversionRow(QGridLayout* pGrid, int nRow, QString const& strLabel, QString const& strKey,
                                      CCmnLabel*& pLabel, CCmnComboBox*& pBox)
{
    pLabel = new CCmnLabel(strLabel, this);
    // The box comes without a parent and is placed in the caller's grid; both pointers reach the
    // caller through the reference parameters.
    pBox = GedNewCaseConversionComboBox(nullptr);
    pLabel->setBuddy(pBox);
    SetWhatsThis(pBox, strKey);
    pGrid->addWidget(pLabel, nRow, 0);
    pGrid->addWidget(pBox, nRow, 1);
}
