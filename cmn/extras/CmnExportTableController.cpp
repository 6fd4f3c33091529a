/*
 * Holds the data style of an exported column or value and the base table controller, whose walk
 * steps all do nothing so each output form overrides only the steps it needs; the base keeps the
 * first error met and shows it on request.
 */
#include "cmn/extras/CmnExportTableController.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"

// Kind 0 with option 0 and extra -1, the defaults of the other constructor.
CCmnExportDataStyle::CCmnExportDataStyle()
    : CCmnExportDataStyle(0)
{
}

CCmnExportDataStyle::CCmnExportDataStyle(int nKind, int nOption, int nExtra)
    : m_nKind(nKind), m_nOption(nOption), m_nExtra(nExtra), m_strDateFormat(s_strCmnDefaultDateInputFormat)
{
}

// The date format is not compared, so two styles that differ only there count as one.
bool CCmnExportDataStyle::IsSameStyle(CCmnExportDataStyle const& other) const
{
    return m_nKind == other.m_nKind && m_nOption == other.m_nOption && m_nExtra == other.m_nExtra;
}

CCmnExportTableController::CCmnExportTableController(QString const& strName, QWidget* pParent)
    : m_pParent(pParent), m_strName(strName)
{
}

CCmnExportTableController::~CCmnExportTableController() = default;

bool CCmnExportTableController::NeedsStylePrePass() const
{
    return false;
}

void CCmnExportTableController::ColumnStyle(CCmnExportDataStyle const&)
{
}

void CCmnExportTableController::CellStyle(CCmnExportDataStyle const&)
{
}

void CCmnExportTableController::Start(bool, int, int)
{
}

void CCmnExportTableController::RowHeading(QString const&)
{
}

void CCmnExportTableController::StartHeader()
{
}

void CCmnExportTableController::ColumnHeading(CCmnExportDataStyle const&, QString const&)
{
}

void CCmnExportTableController::EndHeader()
{
}

void CCmnExportTableController::StartData()
{
}

void CCmnExportTableController::StartRow()
{
}

void CCmnExportTableController::Data(CCmnExportDataStyle const&, CCmnExportDatum const&)
{
}

void CCmnExportTableController::EndRow()
{
}

void CCmnExportTableController::EndData()
{
}

void CCmnExportTableController::End()
{
}

void CCmnExportTableController::ShowError() const
{
    if (m_strError.isEmpty())
        return;
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, m_pParent, CmnAppInfo()->m_strApplicationTitle, m_strError);
}

// An empty text records nothing while no error is kept, so callers can pass a result that is empty
// on success straight through.
void CCmnExportTableController::SetError(QString const& strError)
{
    if (m_strError.isEmpty())
        m_strError = strError;
}
