/*
 * Drives the panels and compound controls of the widget library through their data exchange calls.
 * The subjects are the automatic-or-custom panel, the colour scheme panel, the highlight control
 * and dialog, What's This texts of form rows and controls, and the metric widget. A
 * CCmnDataExchange built with false loads values into widgets, and one built with true saves them
 * back; most tests check both directions. init installs a fresh CDialogAnswer as the global modal
 * hook, so a dialog a control runs is answered by the test. cleanup removes the hook and empties
 * s_hashWhatsThisDefs, which tests fill with help texts keyed by page and name.
 */
#include <QtTest>

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnAutomaticOrCustomPanel.h"
#include "cmn/widgets/CmnAutoOrManualCtrl.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorScheme.h"
#include "cmn/widgets/CmnColorSchemePanel.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnFontComboBox.h"
#include "cmn/widgets/CmnFontCtrl.h"
#include "cmn/widgets/CmnFormRow.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnHighlightCtrl.h"
#include "cmn/widgets/CmnHighlightDialog.h"
#include "cmn/widgets/CmnHighlightSampleWidget.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnMetric.h"
#include "cmn/widgets/CmnMetricWidget.h"
#include "cmn/widgets/CmnRadioButton.h"
#include "cmn/widgets/CmnSpinBox.h"

namespace {
// A panel that remembers the user's switches.
class CTestPanel : public CCmnAutomaticOrCustomPanel
{
public:
    CTestPanel(int nFlags, bool* pfAutomatic, QVBoxLayout* pLayout)
        : CCmnAutomaticOrCustomPanel(nFlags, pfAutomatic, pLayout, nullptr)
    {
    }
    // Appends each reported state in order, so tests can compare it with the switches they made.
    void OnCustomStateChanged(bool fCustom) override { m_listChanges.append(fCustom); }
    QList<bool> m_listChanges;
};

// Answers the highlight dialog: ticks Italic and accepts, or cancels.
class CDialogAnswer : public CCmnModalHooks
{
public:
    // The run is counted first, even when the dialog is then cancelled. Returns 0, like a rejected
    // dialog, when told to cancel or when the dialog is not a highlight dialog. Otherwise it
    // records whether Underline was ticked on entry, ticks Italic, accepts, and returns the result
    // that accept() set.
    int ExecDialog(QDialog* pDialog) override
    {
        ++m_nRuns;
        CCmnHighlightDialog* pHighlight = qobject_cast<CCmnHighlightDialog*>(pDialog);
        if (!m_fAccept || !pHighlight)
            return 0;
        m_fSawUnderline = pHighlight->m_pCheckBoxUnderline->isChecked();
        pHighlight->m_pCheckBoxItalic->setChecked(true);
        pHighlight->accept();
        return pDialog->result();
    }
    bool m_fAccept = true;
    bool m_fSawUnderline = false;
    int m_nRuns = 0;
};

// Extracts the What's This text between <body> and </body>, or returns an empty string when there
// is no <body>.
QString WhatsThisBody(QWidget* pWidget)
{
    QString const str = pWidget->whatsThis();
    int const nStart = str.indexOf(QLatin1String("<body>"));
    // 6 is the length of "<body>". If </body> is missing, the negative length makes mid return the
    // rest of the text.
    return nStart < 0 ? QString() : str.mid(nStart + 6, str.indexOf(QLatin1String("</body>")) - nStart - 6);
}
}

class TestWidgetsPanels : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void automaticOrCustomTexts_data();
    void automaticOrCustomTexts();
    void automaticOrCustomExchange();
    void automaticOrCustomRadios();
    void schemePanelRepairsAndSaves();
    void highlightControlPresets();
    void highlightControlRunsDialog();
    void highlightDialogRows();
    void whatsThisOfFormRowsAndControls();
    void metricWidgetUsesSystemUnit();

private:
    // Lives as long as the test object. init resets it by assignment before each test, so run
    // counts and flags start fresh.
    CDialogAnswer m_hooks;
};

// The hook points at a member, so it stays valid for the whole test until cleanup clears it.
void TestWidgetsPanels::init()
{
    m_hooks = CDialogAnswer();
    CCmnModalHooks::SetGlobal(&m_hooks);
}

// Clearing the table keeps What's This texts inserted by one test from reaching the next.
void TestWidgetsPanels::cleanup()
{
    CCmnModalHooks::SetGlobal(nullptr);
    s_hashWhatsThisDefs.clear();
}

// flags select the chooser: 0 gives a check box and 1 a checkable group box, both labelled
// Customize, and 4 gives an Automatic/Custom radio pair. shown is the expected label text. Plain
// text is wrapped in <p>, text already opening with a paragraph tag is kept as it is, and an empty
// description produces no label.
void TestWidgetsPanels::automaticOrCustomTexts_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chooser");
    QTest::newRow("check box, description wrapped") << 0 << "Sizes are chosen for you." << "<p>Sizes are chosen for you.</p>"
                                                    << "Customize";
    QTest::newRow("group box, paragraph in capitals kept") << 1 << "<P>Given.</P>" << "<P>Given.</P>" << "Customize";
    QTest::newRow("radio pair, no description") << 4 << "" << "" << "Custom";
}

void TestWidgetsPanels::automaticOrCustomTexts()
{
    QFETCH(int, flags);
    QFETCH(QString, description);
    QFETCH(QString, shown);
    QFETCH(QString, chooser);
    QWidget host;
    QVBoxLayout* pLayout = new QVBoxLayout(&host);
    bool fAutomatic = true;
    CTestPanel panel(flags, &fAutomatic, pLayout);
    panel.m_strDescription = description;
    panel.SetCustomLayout(new QHBoxLayout);
    // Labels are counted only after SetCustomLayout, the call that supplies the custom part.
    QList<CCmnLabel*> const listLabels = host.findChildren<CCmnLabel*>();
    QCOMPARE(listLabels.size(), shown.isEmpty() ? 0 : 1);
    if (!shown.isEmpty()) {
        QCOMPARE(listLabels.first()->text(), shown);
        QVERIFY(listLabels.first()->wordWrap());
    }
    QString strChooser;
    if (panel.m_pCustomRadio) {
        strChooser = panel.m_pCustomRadio->text();
        QCOMPARE(panel.m_pAutomaticRadio->text(), QStringLiteral("Automatic"));
    } else if (panel.m_pCheckBox) {
        strChooser = panel.m_pCheckBox->text();
    } else {
        strChooser = panel.m_pGroupBox->title();
        QVERIFY(panel.m_pGroupBox->isCheckable());
    }
    QCOMPARE(strChooser, chooser);
    // Whichever chooser is used, the panel's group box sits in the outer layout with stretch 1.
    QCOMPARE(pLayout->stretch(pLayout->indexOf(panel.m_pGroupBox)), 1);
}

// fAutomatic false loads as custom: the check box is ticked and the custom widgets are enabled.
// Unticking disables them and reports one change, and saving then writes true into fAutomatic.
// SetCustom(true) re-enables the widgets and reports a change, so the next save writes false.
void TestWidgetsPanels::automaticOrCustomExchange()
{
    QWidget host;
    QVBoxLayout* pLayout = new QVBoxLayout(&host);
    bool fAutomatic = false;
    CTestPanel panel(0, &fAutomatic, pLayout);
    QHBoxLayout* pCustom = new QHBoxLayout;
    CCmnSpinBox* pSpin = new CCmnSpinBox;
    pCustom->addWidget(pSpin);
    panel.SetCustomLayout(pCustom);

    CCmnDataExchange load(false);
    QVERIFY(panel.DoDataExchange(&load));
    QVERIFY(panel.m_pCheckBox->isChecked());
    QVERIFY(pSpin->isEnabled());
    QVERIFY(panel.m_listChanges.isEmpty());   // loading is not a user's switch

    panel.m_pCheckBox->setChecked(false);
    QVERIFY(!pSpin->isEnabled());
    QCOMPARE(panel.m_listChanges, QList<bool>{false});
    CCmnDataExchange save(true);
    QVERIFY(panel.DoDataExchange(&save));
    QVERIFY(fAutomatic);

    panel.SetCustom(true);
    QVERIFY(pSpin->isEnabled());
    QVERIFY(panel.IsCustom());
    QCOMPARE(panel.m_listChanges, (QList<bool>{false, true}));
    panel.Slot_toggled_CustomOrAutomatic(true);   // nothing changed: nothing happens
    QCOMPARE(panel.m_listChanges.size(), 2);
    QVERIFY(panel.DoDataExchange(&save));
    QVERIFY(!fAutomatic);
}

// With the radio pair, fAutomatic true loads with Automatic checked and the custom part disabled.
// Checking Custom enables it and reports exactly one change.
void TestWidgetsPanels::automaticOrCustomRadios()
{
    QWidget host;
    QVBoxLayout* pLayout = new QVBoxLayout(&host);
    bool fAutomatic = true;
    CTestPanel panel(4, &fAutomatic, pLayout);
    QHBoxLayout* pCustom = new QHBoxLayout;
    CCmnSpinBox* pSpin = new CCmnSpinBox;
    pCustom->addWidget(pSpin);
    panel.SetCustomLayout(pCustom);
    CCmnDataExchange load(false);
    panel.DoDataExchange(&load);
    QVERIFY(panel.m_pAutomaticRadio->isChecked());
    QVERIFY(!pSpin->isEnabled());
    panel.m_pCustomRadio->setChecked(true);
    QVERIFY(pSpin->isEnabled());
    QCOMPARE(panel.m_listChanges, QList<bool>{true});
}

// The help page is the panel class name plus .html, and What's This keys take the form page:name,
// so the Style entry reaches the combo box. The combo box offers five schemes and stores each id
// as item data. Loading the id MAUVE leaves SEPIA in the scheme and shows Sepia. Saving writes the
// id of the selected item, so index 2 gives SLATE.
void TestWidgetsPanels::schemePanelRepairsAndSaves()
{
    QWidget host;
    QVBoxLayout* pLayout = new QVBoxLayout(&host);
    CCmnColorScheme scheme;
    scheme.m_strId = QStringLiteral("MAUVE");
    s_hashWhatsThisDefs.insert(QStringLiteral("CCmnColorSchemePanel.html:Style"), QStringLiteral("The scheme."));
    CCmnColorSchemePanel panel(&scheme, pLayout, nullptr);
    QCOMPARE(panel.m_strHelpPage, QStringLiteral("CCmnColorSchemePanel.html"));
    QCOMPARE(WhatsThisBody(panel.m_pStyleComboBox), QStringLiteral("The scheme."));
    QCOMPARE(panel.m_pStyleComboBox->count(), 5);
    QCOMPARE(panel.m_pStyleComboBox->itemText(4), QStringLiteral("Black & White"));
    QCOMPARE(panel.m_pStyleComboBox->itemData(4).toString(), QStringLiteral("GREY"));
    QCOMPARE(panel.m_pSampleLabel->frameShape(), QFrame::Panel);

    CCmnDataExchange load(false);
    QVERIFY(panel.DoDataExchange(&load));
    QCOMPARE(scheme.m_strId, QStringLiteral("SEPIA"));
    QCOMPARE(panel.m_pStyleComboBox->currentText(), QStringLiteral("Sepia"));

    panel.m_pStyleComboBox->setCurrentIndex(2);
    CCmnDataExchange save(true);
    QVERIFY(panel.DoDataExchange(&save));
    QCOMPARE(scheme.m_strId, QStringLiteral("SLATE"));
}

// The combo box holds seven presets plus "Custom..." as its eighth item, shows at most 30 items
// and has a read-only line edit. The sample exists but is disabled, and the caption gets a colon
// appended. Loading a value that matches no preset shows Custom, saving returns it unchanged, and
// saving to a null target still succeeds.
void TestWidgetsPanels::highlightControlPresets()
{
    QWidget host;
    CCmnHighlightCtrl ctrl(&host, 0, QString(), 2, QStringLiteral("Tagged"));
    host.setLayout(ctrl.m_pLayout);
    QCOMPARE(ctrl.m_pComboBox->count(), 8);
    QCOMPARE(ctrl.m_pComboBox->itemText(7), QStringLiteral("Custom..."));
    QVERIFY(ctrl.m_pComboBox->lineEdit()->isReadOnly());
    QCOMPARE(ctrl.m_pComboBox->maxVisibleItems(), 30);
    QVERIFY(ctrl.m_pSample && !ctrl.m_pSample->isEnabled());
    QCOMPARE(ctrl.m_pSample->m_strText, QStringLiteral("Sample"));
    QBoxLayout* pLayout = qobject_cast<QVBoxLayout*>(ctrl.m_pLayout);
    QCOMPARE(pLayout->itemAt(0)->widget(), static_cast<QWidget*>(ctrl.m_pComboBox));
    QLabel* pLabel = host.findChild<CCmnLabel*>();
    QCOMPARE(pLabel->text(), QStringLiteral("Tagged:"));

    // Emitting activated runs the handler as a user pick would. Index 5 applies the green preset,
    // shows its name and copies the value to the sample.
    emit ctrl.m_pComboBox->activated(5);
    QCOMPARE(ctrl.m_highlight.m_colorText, QColor(Qt::green));
    QCOMPARE(ctrl.m_pComboBox->lineEdit()->text(), QStringLiteral("Green"));
    QVERIFY(ctrl.m_pSample->m_highlight == ctrl.m_highlight);

    CCmnHighlight bold;
    bold.m_fBold = true;
    bold.m_fItalic = true;
    CCmnDataExchange load(false);
    QVERIFY(ctrl.DoDataExchange(&load, &bold));
    QCOMPARE(ctrl.m_pComboBox->lineEdit()->text(), QStringLiteral("Custom"));
    CCmnHighlight back;
    CCmnDataExchange save(true);
    QVERIFY(ctrl.DoDataExchange(&save, &back));
    QVERIFY(back == bold);
    QVERIFY(ctrl.DoDataExchange(&save, nullptr));
}

// Picking the last item runs the highlight dialog through the global hook, loaded with the current
// value. The hook ticks Italic and accepts, so the result keeps the underline, gains italic and
// matches no preset.
void TestWidgetsPanels::highlightControlRunsDialog()
{
    QWidget host;
    CCmnHighlightCtrl ctrl(&host, 0, QStringLiteral("Smith"), 0, QString());
    host.setLayout(ctrl.m_pLayout);
    QVERIFY(!ctrl.m_pSample);
    CCmnHighlight underline;
    underline.m_fUnderline = true;
    ctrl.SetValue(underline);

    emit ctrl.m_pComboBox->activated(7);
    QCOMPARE(m_hooks.m_nRuns, 1);
    QVERIFY(m_hooks.m_fSawUnderline);   // the dialog was loaded with the value
    QVERIFY(ctrl.m_highlight.m_fUnderline && ctrl.m_highlight.m_fItalic);
    QCOMPARE(ctrl.m_pComboBox->lineEdit()->text(), QStringLiteral("Custom"));

    m_hooks.m_fAccept = false;
    emit ctrl.m_pComboBox->activated(7);
    QVERIFY(ctrl.m_highlight.m_fItalic);   // a cancelled dialog changes nothing
}

// The two flags drop the decoration and text-style rows, so the bold and decoration controls are
// null while the colour, hatch and sample controls remain. With hatch style 0 loaded, the hatch
// colour button and its label are disabled. Choosing a style enables them, each control change
// reaches the sample at once, and saving copies the choices into m_highlight.
void TestWidgetsPanels::highlightDialogRows()
{
    CCmnHighlightDialog dialog(CmnHighlightDialog_NoDecoration | CmnHighlightDialog_NoTextStyle, QString(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Highlighting"));
    QVERIFY(!dialog.m_pCheckBoxBold && !dialog.m_pPixmapButtonDecoration);
    QVERIFY(dialog.m_pColorButtonText && dialog.m_pComboBoxHatchStyle && dialog.m_pSample);
    QCOMPARE(dialog.m_pSample->m_strText, QStringLiteral("Sample"));
    QCOMPARE(dialog.m_pColorButtonText->text(), QStringLiteral("Default"));

    dialog.m_highlight.m_nHatchStyle = 0;
    CCmnDataExchange load(false);
    QVERIFY(dialog.DoDataExchange(&load));
    QVERIFY(!dialog.m_pColorButtonHatch->isEnabled());
    QVERIFY(!dialog.m_pLabelHatchColor->isEnabled());
    QCOMPARE(dialog.m_pLabelHatchColor->buddy(), static_cast<QWidget*>(dialog.m_pColorButtonHatch));

    dialog.m_pComboBoxHatchStyle->setCurrentIndex(9);   // the sample follows
    QVERIFY(dialog.m_pColorButtonHatch->isEnabled());
    QCOMPARE(dialog.m_pSample->m_highlight.m_nHatchStyle, 9);
    dialog.m_pColorButtonText->SetValue(Qt::red);
    QCOMPARE(dialog.m_pSample->m_highlight.m_colorText, QColor(Qt::red));

    CCmnDataExchange save(true);
    QVERIFY(dialog.DoDataExchange(&save));
    QCOMPARE(dialog.m_highlight.m_nHatchStyle, 9);
    QCOMPARE(dialog.m_highlight.m_colorText, QColor(Qt::red));
}

// Texts are looked up in s_hashWhatsThisDefs under the panel's help page and a key. A form row
// uses m_strWhatsThisKey for its field but gives the caption none. A font control gives one text
// to both its face and size boxes. The automatic-or-manual control looks up its key with Automatic
// appended, for both its buttons.
void TestWidgetsPanels::whatsThisOfFormRowsAndControls()
{
    s_hashWhatsThisDefs.insert(QStringLiteral("Form.html:Width"), QStringLiteral("How wide."));
    s_hashWhatsThisDefs.insert(QStringLiteral("Form.html:Face"), QStringLiteral("The font."));
    s_hashWhatsThisDefs.insert(QStringLiteral("Form.html:SizeAutomatic"), QStringLiteral("Chosen for you."));
    QWidget host;
    QVBoxLayout* pPanelLayout = new QVBoxLayout(&host);
    CCmnPanel panel(pPanelLayout, nullptr);
    panel.m_strHelpPage = QStringLiteral("Form.html");

    CCmnLineEdit* pEdit = new CCmnLineEdit;
    CCmnFormRow row(QStringLiteral("Width"), pEdit);
    row.m_strWhatsThisKey = QStringLiteral("Width");
    // The second row list is empty. The grid is added to pPanelLayout, which then owns it.
    CCmnGridLayoutEx* pGrid = CmnCreateFormGridLayout(&panel, QList<CCmnFormRow>{row}, QList<CCmnFormRow>());
    pPanelLayout->addLayout(pGrid);
    QCOMPARE(WhatsThisBody(pEdit), QStringLiteral("How wide."));
    QVERIFY(pGrid->itemAtPosition(0, 0)->widget()->whatsThis().isEmpty());   // the caption gets none

    CCmnFontCtrl font(&host, CmnFontCtrl_Face | CmnFontCtrl_Size, QString());
    font.SetWhatsThisCtrl(&panel, QStringLiteral("Face"));
    QCOMPARE(WhatsThisBody(font.m_pFaceBox), QStringLiteral("The font."));
    QCOMPARE(WhatsThisBody(font.m_pSizeBox), QStringLiteral("The font."));
    pPanelLayout->addLayout(font.m_pLayout);

    CCmnAutoOrManualCtrl automatic(&host);
    CCmnAutoOrManualItems items;
    pPanelLayout->addLayout(automatic.CreateLayout(QStringLiteral("size"), CmnAutoOrManual_Radio, items).m_pLayout);
    automatic.SetWhatsThisCtrl(&panel, QStringLiteral("Size"));
    QCOMPARE(WhatsThisBody(automatic.m_pAutomaticButton), QStringLiteral("Chosen for you."));
    QCOMPARE(WhatsThisBody(automatic.m_pCustomRadio), QStringLiteral("Chosen for you."));
}

// The widget takes its unit from the global system settings. With m_nMeasurementUnits 1 it shows
// cm with two decimals and loads the metric as 2.54. Saving stores the widget value with unit 1.
// After the system unit changes to 2, a load gives the metric unit 2 while the suffix stays cm.
void TestWidgetsPanels::metricWidgetUsesSystemUnit()
{
    // The global settings must exist before the widget reads them. DestroyGlobal at the end
    // removes them, so later tests do not see them.
    CCmnSystemSettings::CreateGlobal();
    CCmnSystemSettings::GlobalForUpdate()->m_nMeasurementUnits = 1;
    CCmnMetricWidget widget;
    CCmnMetric metric(0, 1);
    CCmnDataExchange load(false);
    QVERIFY(widget.ExchangeMetric(&load, &metric));
    QCOMPARE(widget.suffix(), QStringLiteral("cm"));
    QCOMPARE(widget.decimals(), 2);
    QCOMPARE(widget.value(), 2.54);
    QCOMPARE(metric.m_nUnit, 1);

    widget.setValue(3.5);
    CCmnDataExchange save(true);
    QVERIFY(widget.ExchangeMetric(&save, &metric));
    QCOMPARE(metric.m_dValue, 3.5);
    QCOMPARE(metric.m_nUnit, 1);

    CCmnSystemSettings::GlobalForUpdate()->m_nMeasurementUnits = 2;
    CCmnMetric inches(0, 1);
    QVERIFY(widget.ExchangeMetric(&load, &inches));
    QCOMPARE(widget.suffix(), QStringLiteral("cm"));   // set up once only
    QCOMPARE(inches.m_nUnit, 2);
    CCmnSystemSettings::DestroyGlobal();
}

QTEST_MAIN(TestWidgetsPanels)
#include "tst_widgetspanels.moc"
