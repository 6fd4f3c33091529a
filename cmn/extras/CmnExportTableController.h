#pragma once

#include <QString>

class QWidget;

// The style of a column or a value of an exported table. The kind decides
// how each output form writes the value: 0, 1, 9, 10 and 11 upwards are
// text, 2 to 5 whole numbers, 6 and 7 decimals (option 1: a percentage),
// 8 a date. Two styles are the same style when kind, option and extra are.
class CCmnExportDataStyle
{
public:
    CCmnExportDataStyle();
    explicit CCmnExportDataStyle(int nKind, int nOption = 0, int nExtra = -1);

    bool IsSameStyle(CCmnExportDataStyle const& other) const;
    bool IsNumber() const { return m_nKind >= 2 && m_nKind <= 7; }
    bool IsDecimal() const { return m_nKind == 6 || m_nKind == 7; }
    bool IsDate() const { return m_nKind == 8; }
    // Kinds written as plain strings, with no style of their own.
    bool IsPlainText() const { return m_nKind == 0 || m_nKind == 1 || m_nKind == 9 || m_nKind == 10; }

    int m_nKind;
    int m_nOption;
    int m_nExtra;
    QString m_strDateFormat;
};

// One exported value: the machine form (digits and a decimal point for
// numbers, the spreadsheet's date form for dates) and the text a reader sees.
class CCmnExportDatum
{
public:
    CCmnExportDatum() = default;
    CCmnExportDatum(QString const& strValue, QString const& strText) : m_strValue(strValue), m_strText(strText) {}

    QString m_strValue;
    QString m_strText;
};

// Turns the calls of a table walk into one output form. The owner of the
// table drives it: the style pre-pass when asked for, Start, the heading row,
// the data rows, End. A failure is kept as the first error met; the owner
// reads it with Error() and shows it with ShowError(), nothing is shown on
// its own.
class CCmnExportTableController
{
public:
    CCmnExportTableController(QString const& strName, QWidget* pParent);
    virtual ~CCmnExportTableController();

    virtual bool NeedsStylePrePass() const;
    virtual void ColumnStyle(CCmnExportDataStyle const& style);
    virtual void CellStyle(CCmnExportDataStyle const& style);
    virtual void Start(bool bRowHeadings, int nRows, int nColumns);
    virtual void RowHeading(QString const& strHeading);
    virtual void StartHeader();
    virtual void ColumnHeading(CCmnExportDataStyle const& style, QString const& strHeading);
    virtual void EndHeader();
    virtual void StartData();
    virtual void StartRow();
    virtual void Data(CCmnExportDataStyle const& style, CCmnExportDatum const& datum);
    virtual void EndRow();
    virtual void EndData();
    virtual void End();

    QString const& Error() const { return m_strError; }
    bool HasError() const { return !m_strError.isEmpty(); }
    // Shows the recorded error, if any, as a warning over the parent.
    void ShowError() const;

    QWidget* m_pParent;
    QString m_strError;
    QString m_strName;
    int m_nDecimalPlaces = 6;
    int m_nPercentagePlaces = 2;

protected:
    // Keeps the first error only.
    void SetError(QString const& strError);

private:
    Q_DISABLE_COPY(CCmnExportTableController)
};
