/*
 * Qt Test cases for the font description helpers and the widgets built on them. A description is a
 * semicolon-separated string of family, point size and style. The data-driven tests pass such
 * strings through parsing, merging with defaults, trimming and writing back, and compare each
 * part. The control tests build a CCmnFontCtrl, give its layout to a host widget, and check where
 * each box sits, its tooltip, and how values pass in and out through a data exchange or SetValue
 * and GetValue. The sample-widget tests check its size hint, the highlight it stores and the
 * pixels it paints.
 */
#include <QtTest>

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnFontComboBox.h"
#include "cmn/widgets/CmnFontCtrl.h"
#include "cmn/widgets/CmnFontDesc.h"
#include "cmn/widgets/CmnHighlightSampleWidget.h"

class TestWidgetsFonts : public QObject
{
    Q_OBJECT
private slots:
    void parseDescription_data();
    void parseDescription();
    void descriptionFunctions_data();
    void descriptionFunctions();
    void resolvedDescription();
    void defaultSerifFamily();
    void controlLayoutInTwoRows();
    void sizeOnlyControl();
    void controlWithoutSizeBox();
    void sampleSizeHint();
    void sampleChangesOnlyWhenDifferent();
    void samplePaintsHatch();
};

void TestWidgetsFonts::parseDescription_data()
{
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("style");
    // Rows with an empty family expect whatever the default serif family resolves to on this
    // machine, so they hold whichever fonts are installed.
    QString const strSerif = CmnDefaultSerifFamily();
    // An empty description still gives a family, with size 0 and an empty style.
    QTest::newRow("empty") << "" << strSerif << 0 << "";
    QTest::newRow("family and size") << "Verdana;12" << "Verdana" << 12 << "";
    QTest::newRow("style only") << ";;Bold" << strSerif << 0 << "Bold";
    // A size that is not a number reads as 0, while the family and the style around it are still
    // taken.
    QTest::newRow("size is no number") << "Arial;big;Italic" << "Arial" << 0 << "Italic";
    // Anything after the third part is not part of the parsed description.
    QTest::newRow("extra parts ignored") << "Arial;9;Bold;more" << "Arial" << 9 << "Bold";
}

void TestWidgetsFonts::parseDescription()
{
    QFETCH(QString, desc);
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(QString, style);
    CCmnFontDesc const parsed(desc);
    QCOMPARE(parsed.m_strFamily, family);
    QCOMPARE(parsed.m_nSize, size);
    QCOMPARE(parsed.m_strStyle, style);
}

void TestWidgetsFonts::descriptionFunctions_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("result");
    // The function column picks the helper under test: 0 merges with defaults, 1 drops the size, 2
    // keeps only the size, and 3 parses and writes back. In this row a size of 0 and an empty
    // style both count as missing, so 10 and Italic come from the defaults while Georgia does not.
    QTest::newRow("defaults fill a zero size and an empty style") << 0 << "Arial;0;" << "Georgia;10;Italic"
                                                                  << "Arial;10;Italic";
    QTest::newRow("defaults fill missing parts") << 0 << "A" << "B;9;C" << "A;9;C";
    // The empty family, size and style are filled from B;9;C, while the fourth part x is kept,
    // giving B;9;C;x.
    QTest::newRow("defaults keep extra parts") << 0 << ";;;x" << "B;9;C" << "B;9;C;x";
    // Dropping the size keeps both separators, so the style stays in third place.
    QTest::newRow("without size") << 1 << "Arial;10;Bold" << "" << "Arial;;Bold";
    QTest::newRow("size only") << 2 << "Arial;10;Bold" << "" << ";10;";
    // Even a bare family yields both separators around an empty size.
    QTest::newRow("size only of a bare family") << 2 << "Arial" << "" << ";;";
    // An empty size is written back as 0.
    QTest::newRow("written back") << 3 << "Arial;;Bold" << "" << "Arial;0;Bold";
}

void TestWidgetsFonts::descriptionFunctions()
{
    QFETCH(int, function);
    QFETCH(QString, desc);
    QFETCH(QString, defaults);
    QFETCH(QString, result);
    switch (function) {
    case 0: QCOMPARE(CmnFontDescWithDefaults(desc, defaults), result); break;
    case 1: QCOMPARE(CmnFontDescWithoutSize(desc), result); break;
    case 2: QCOMPARE(CmnFontDescSizeOnly(desc), result); break;
    case 3: QCOMPARE(CCmnFontDesc(desc).ToString(), result); break;
    }
}

void TestWidgetsFonts::resolvedDescription()
{
    CCmnFontDesc resolved;
    // An all-empty description still resolves to a real font. The resolved description receives
    // the default serif family, the point size the font got and its style string.
    QFont const font = CmnFontFromDesc(QStringLiteral(";;"), &resolved);
    QCOMPARE(resolved.m_strFamily, CmnDefaultSerifFamily());
    QCOMPARE(resolved.m_nSize, font.pointSize());
    QVERIFY(resolved.m_nSize > 0);
    QCOMPARE(resolved.m_strStyle, QFontDatabase().styleString(font));

    // With an unknown family, the requested size and style still reach the resolved description.
    CmnFontFromDesc(QStringLiteral("Whatever;14;Oblique"), &resolved);
    QCOMPARE(resolved.m_nSize, 14);
    QCOMPARE(resolved.m_strStyle, QStringLiteral("Oblique"));
}

void TestWidgetsFonts::defaultSerifFamily()
{
    QStringList const listFamilies = QFontDatabase().families();
    // Georgia is preferred, then Palatino. Times New Roman is expected as the fallback without
    // checking that it is installed.
    QString const strExpected = listFamilies.contains(QStringLiteral("Georgia")) ? QStringLiteral("Georgia")
                              : listFamilies.contains(QStringLiteral("Palatino")) ? QStringLiteral("Palatino")
                                                                                   : QStringLiteral("Times New Roman");
    QCOMPARE(CmnDefaultSerifFamily(), strExpected);
}

void TestWidgetsFonts::controlLayoutInTwoRows()
{
    QWidget host;
    // With TwoRows the layout is vertical. The first row holds the face box and a stretch, and the
    // second holds the size box, the pt label, the style box and a stretch.
    CCmnFontCtrl ctrl(&host, CmnFontCtrl_Face | CmnFontCtrl_Style | CmnFontCtrl_Size | CmnFontCtrl_TwoRows,
                      QStringLiteral("heading"));
    // Setting the layout on the host reparents the boxes to it, so they are deleted with the host.
    host.setLayout(ctrl.m_pLayout);
    QBoxLayout* pLayout = qobject_cast<QVBoxLayout*>(ctrl.m_pLayout);
    QVERIFY(pLayout);
    QBoxLayout* pFirst = qobject_cast<QBoxLayout*>(pLayout->itemAt(0)->layout());
    QBoxLayout* pSecond = qobject_cast<QBoxLayout*>(pLayout->itemAt(1)->layout());
    QCOMPARE(pFirst->itemAt(0)->widget(), static_cast<QWidget*>(ctrl.m_pFaceBox));
    QVERIFY(pFirst->itemAt(1)->spacerItem());
    QCOMPARE(pSecond->itemAt(0)->widget(), static_cast<QWidget*>(ctrl.m_pSizeBox));
    QCOMPARE(pSecond->itemAt(1)->widget(), static_cast<QWidget*>(ctrl.m_pSizeLabel));
    QCOMPARE(pSecond->itemAt(2)->widget(), static_cast<QWidget*>(ctrl.m_pStyleBox));
    QVERIFY(pSecond->itemAt(3)->spacerItem());
    QCOMPARE(ctrl.m_pSizeLabel->text(), QStringLiteral(" pt "));
    // Both tooltips are built from the name given to the constructor.
    QCOMPARE(ctrl.m_pFaceBox->toolTip(), QStringLiteral("The heading face"));
    QCOMPARE(ctrl.m_pSizeBox->toolTip(), QStringLiteral("The heading size (pts)"));
    QCOMPARE(ctrl.m_pFocusWidget, static_cast<QWidget*>(ctrl.m_pFaceBox));
    QCOMPARE(ctrl.m_listWidgets.size(), 4);
}

void TestWidgetsFonts::sizeOnlyControl()
{
    QWidget host;
    // Only the size flag is set, so neither a face box nor a style box is created.
    CCmnFontCtrl ctrl(&host, CmnFontCtrl_Size | CmnFontCtrl_NoStretch | CmnFontCtrl_NoMargins, QString());
    host.setLayout(ctrl.m_pLayout);
    QCOMPARE(ctrl.m_pLayout->count(), 2);   // no stretch
    QCOMPARE(ctrl.m_pLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QVERIFY(!ctrl.m_pFaceBox && !ctrl.m_pStyleBox);

    QSignalSpy spy(&ctrl, &CCmnFontCtrl::SignalFontChanged);
    // A CCmnDataExchange built with false loads the string into the control, and loading emits no
    // SignalFontChanged.
    CCmnDataExchange load(false);
    QString strValue = QStringLiteral("Arial;12;Bold");
    QVERIFY(ctrl.DoDataExchange(&load, &strValue));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(ctrl.m_pSizeBox->currentText(), QStringLiteral("12"));
    QVERIFY(ctrl.m_pSizeBox->isEditable());
    // The size box is editable and lists each of QFontDatabase's standard sizes.
    QCOMPARE(ctrl.m_pSizeBox->count(), QFontDatabase::standardSizes().size());

    // Changing the index to 18 emits the change signal exactly once.
    ctrl.m_pSizeBox->setCurrentIndex(ctrl.m_pSizeBox->findText(QStringLiteral("18")));
    QCOMPARE(spy.count(), 1);
    // An exchange built with true saves back. The family and the style are empty because those
    // boxes do not exist.
    CCmnDataExchange save(true);
    QVERIFY(ctrl.DoDataExchange(&save, &strValue));
    QCOMPARE(strValue, QStringLiteral(";18;"));   // no face box: empty family
    QCOMPARE(CCmnFontDesc(strValue).m_strFamily, CmnDefaultSerifFamily());
    // GetValue accepts a null output pointer and still returns true.
    QVERIFY(ctrl.GetValue(nullptr));
}

void TestWidgetsFonts::controlWithoutSizeBox()
{
    QWidget host;
    CCmnFontCtrl ctrl(&host, CmnFontCtrl_Face, QString());
    host.setLayout(ctrl.m_pLayout);
    QVERIFY(ctrl.m_pFaceBox->toolTip().isEmpty());
    QSignalSpy spy(&ctrl, &CCmnFontCtrl::SignalFontChanged);
    // SetValue emits no change signal.
    ctrl.SetValue(QStringLiteral(";11;"));
    QCOMPARE(spy.count(), 0);
    QString strValue;
    ctrl.GetValue(&strValue);
    // Without a size box, the saved size reads 0 even though 11 was set. Section 1 onward is the
    // size and an empty style, giving 0;.
    QCOMPARE(strValue.section(QLatin1Char(';'), 1), QStringLiteral("0;"));
}

void TestWidgetsFonts::sampleSizeHint()
{
    // The widget's default text is Sample, and it has an expanding horizontal policy and a styled
    // panel frame.
    CCmnHighlightSampleWidget sample(false);
    QCOMPARE(sample.m_strText, QStringLiteral("Sample"));
    QCOMPARE(sample.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(sample.frameStyle() & QFrame::Shape_Mask, int(QFrame::StyledPanel));
    int const nIcon = sample.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &sample);
    QFontMetrics const metrics = sample.fontMetrics();
    // The width is the icon size plus one and a half text advances plus 14. With an icon of 16 and
    // a text advance of 40, that gives 16 + 60 + 14 = 90. The height is the larger of the text
    // height and the icon size, plus 4.
    QSize const expected(nIcon + 3 * metrics.horizontalAdvance(QStringLiteral("Sample")) / 2 + 14,
                         qMax(metrics.height() + 4, nIcon + 4));
    QCOMPARE(sample.sizeHint(), expected);
    // The minimum size hint equals the size hint. A longer text widens it.
    QCOMPARE(sample.minimumSizeHint(), expected);
    sample.SetText(QStringLiteral("A much longer sample text"));
    QVERIFY(sample.sizeHint().width() > expected.width());
}

void TestWidgetsFonts::sampleChangesOnlyWhenDifferent()
{
    // The first constructor argument shows up as m_fDecorationFirst and the second as m_strText.
    // SetHighlight stores the highlight and leaves the text as it was.
    CCmnHighlightSampleWidget sample(true, QStringLiteral("Text"));
    CCmnHighlight highlight;
    highlight.m_fBold = true;
    sample.SetHighlight(highlight);
    QVERIFY(sample.m_highlight == highlight);
    QCOMPARE(sample.m_strText, QStringLiteral("Text"));
    QVERIFY(sample.m_fDecorationFirst);
}

void TestWidgetsFonts::samplePaintsHatch()
{
    CCmnHighlightSampleWidget sample(false, QString());
    sample.resize(60, 30);
    CCmnHighlight highlight;
    // A solid green hatch fills the widget, so its middle pixel is pure green even though the text
    // is empty.
    highlight.m_nHatchStyle = Qt::SolidPattern;
    highlight.m_colorHatch = QColor(Qt::green);
    sample.SetHighlight(highlight);
    QImage const image = sample.grab().toImage();
    QCOMPARE(image.pixelColor(30, 15), QColor(Qt::green));
}

QTEST_MAIN(TestWidgetsFonts)
#include "tst_widgetsfonts.moc"
