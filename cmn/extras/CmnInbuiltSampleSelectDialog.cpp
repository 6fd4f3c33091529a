/*
 * Builds the example picker from a folder. The constructor reads config.txt for the title, the
 * prompt and the size fractions. It turns each .info file that has both a NAME and a DATA line
 * into an example, sorts the examples by sort key, and fills a list beside a read-only
 * description. Moving the current row shows that example's description, and a double click
 * accepts. On saving, DoDataExchange turns the current row into folder, "/" and the data file
 * name.
 */
#include "cmn/extras/CmnInbuiltSampleSelectDialog.h"

#include "cmn/core/CmnScreen.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/extras/CmnResource.h"
#include "cmn/text/CmnTextFileReader.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnTextEdit.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A percentage of the screen as a fraction: at most 100, at least 10.
double Fraction(QString const& strPercent)
{
    // A text that is not a number converts to 0 and falls to the floor. For example, "abc" and "5"
    // both give 0.1, "60" gives 0.6 and "250" is capped to 1.0.
    const int nPercent = std::min(strPercent.toInt(), 100);
    return nPercent < 10 ? 0.1 : nPercent / 100.0;
}

bool StartsWithKeyword(QString const& strLine, QLatin1String keyword)
{
    // Compares the first five characters, upper-cased, so the keyword carries its trailing space.
    // "name Foo" matches "NAME ", while a bare "NAME" or "NAMEX" does not, and shorter lines never
    // match.
    return strLine.left(5).toUpper() == keyword;
}

} // namespace

CCmnInbuiltSampleSelectDialog::CCmnInbuiltSampleSelectDialog(QString const& strFolder, QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags)), m_strFolder(strFolder)
{
    QString strTitle = QStringLiteral("Examples");
    QString strLabel = QStringLiteral("Select an example");
    double dWidth = 0.5, dHeight = 0.5;

    // Each child is classed by its name alone: config.txt in any case, or any name whose suffix is
    // "info" in any case. All other children are ignored.
    const CCmnResource folder(strFolder, QLocale());
    for (QString const& strChild : folder.m_asChildren) {
        const QString strPath = strFolder + QLatin1Char('/') + strChild;
        if (strChild.compare(QLatin1String("config.txt"), Qt::CaseInsensitive) == 0) {
            for (QString const& strLine : CmnReadTextFileLines(strPath)) {
                // Lines without '=' are skipped. Keys compare after trimming and upper-casing,
                // while values are only trimmed. A later line with the same key overrides an
                // earlier one, and unknown keys are ignored.
                const int nEquals = strLine.indexOf(QLatin1Char('='));
                if (nEquals < 0)
                    continue;
                const QString strKey = strLine.left(nEquals).trimmed().toUpper();
                const QString strValue = strLine.mid(nEquals + 1).trimmed();
                if (strKey == QLatin1String("TITLE"))
                    strTitle = strValue;
                else if (strKey == QLatin1String("LABEL"))
                    strLabel = strValue;
                else if (strKey == QLatin1String("WIDTHPERCENT"))
                    dWidth = Fraction(strValue);
                else if (strKey == QLatin1String("HEIGHTPERCENT"))
                    dHeight = Fraction(strValue);
            }
        } else if (QFileInfo(strChild).suffix().compare(QLatin1String("info"), Qt::CaseInsensitive) == 0) {
            TExample example;
            QStringList asDescription;
            for (QString const& strLine : CmnReadTextFileLines(strPath)) {
                // Only the first NAME, DATA and SORT lines are taken. A repeated keyword line,
                // once its field is filled, falls through into the description like every other
                // line.
                if (example.second.isEmpty() && StartsWithKeyword(strLine, QLatin1String("NAME ")))
                    example.second = strLine.mid(5).trimmed();
                else if (example.third.isEmpty() && StartsWithKeyword(strLine, QLatin1String("DATA ")))
                    example.third = strLine.mid(5).trimmed();
                else if (example.first.isEmpty() && StartsWithKeyword(strLine, QLatin1String("SORT ")))
                    example.first = strLine.mid(5).trimmed();
                else
                    asDescription.append(strLine);
            }
            // An example needs both a name and a data file. Without a sort key it sorts by its
            // name.
            if (example.second.isEmpty() || example.third.isEmpty())
                continue;
            if (example.first.isEmpty())
                example.first = example.second;
            example.fourth = asDescription.join(QLatin1Char('\n'));
            m_vecExamples.append(example);
        }
    }
    // List rows are added after sorting and in this order, so row n is m_vecExamples[n].
    // DoDataExchange and the row slot rely on that.
    std::sort(m_vecExamples.begin(), m_vecExamples.end(), TCmnLessThanQuadrupleFirst());

    // Slots stay blocked until the constructor ends, so the currentRowChanged raised by
    // setCurrentRow(0) is ignored. The first description is therefore set by hand below.
    CCmnSlotBlocker blocker(this);
    auto* pGrid = new CCmnGridLayoutEx;
    pGrid->addWidget(new CCmnLabel(QStringLiteral("%1:").arg(strLabel)), 0, 0);
    m_pListWidget = new CCmnListWidget;
    for (TExample const& example : qAsConst(m_vecExamples))
        m_pListWidget->addItem(example.second);
    pGrid->addWidget(m_pListWidget, 1, 0);
    m_pDescription = new CCmnTextEdit;
    m_pDescription->setWordWrapMode(QTextOption::WordWrap);
    m_pDescription->setReadOnly(true);
    pGrid->addWidget(m_pDescription, 1, 1);
    pGrid->setColumnStretch(1, 1);
    m_pMainLayout->addLayout(pGrid);
    connect(m_pListWidget, &QListWidget::currentRowChanged, this,
            &CCmnInbuiltSampleSelectDialog::Slot_currentRowChanged_ListWidget);
    connect(m_pListWidget, &QListWidget::itemDoubleClicked, this,
            &CCmnInbuiltSampleSelectDialog::Slot_itemDoubleClicked_ListWidget);

    setWindowTitle(strTitle);
    // With no examples, nothing is selected and the description stays empty.
    m_pListWidget->setCurrentRow(0);
    if (!m_vecExamples.isEmpty())
        m_pDescription->setText(m_vecExamples.first().fourth);
    const QSize sizeScreen = CmnAvailableScreenSize();
    // The size is a fraction of the available screen. For example, 0.5 and 0.5 on a 1920x1080
    // screen give 960x540.
    resize(int(dWidth * sizeScreen.width()), int(dHeight * sizeScreen.height()));
}

CCmnInbuiltSampleSelectDialog::~CCmnInbuiltSampleSelectDialog() = default;

bool CCmnInbuiltSampleSelectDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        const int nRow = m_pListWidget->currentRow();
        // The bounds check also covers no selection (row -1), which leaves the path empty.
        m_strSelectedPath = nRow >= 0 && nRow < m_vecExamples.size()
                                ? m_strFolder + QLatin1Char('/') + m_vecExamples.at(nRow).third
                                : QString();
    }
    return EndDataExchange(pDX);
}

void CCmnInbuiltSampleSelectDialog::Slot_currentRowChanged_ListWidget(int nRow)
{
    if (AreSlotsBlocked())
        return;
    if (nRow >= 0 && nRow < m_vecExamples.size())
        m_pDescription->setText(m_vecExamples.at(nRow).fourth);
}

void CCmnInbuiltSampleSelectDialog::Slot_itemDoubleClicked_ListWidget(QListWidgetItem*)
{
    if (AreSlotsBlocked())
        return;
    // A double click on any item accepts the dialog at once.
    accept();
}
