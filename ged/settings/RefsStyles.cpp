/*
 * Sets the per-kind defaults of a CRefsStyles and moves its stored members to and from a settings
 * store. SetDefaultsForKind starts from the constructor's values and then overrides only those
 * that differ for multimedia or citations. PersistExchange exchanges every member except the
 * reference colour against the matching member of pDefaults.
 */
#include "ged/settings/RefsStyles.h"

#include "cmn/settings/CmnPersistExchange.h"

CRefsStyles::CRefsStyles()
    : m_colorReference(Qt::black)
{
}

CRefsStyles& CRefsStyles::SetDefaultsForKind(int nKind)
{
    *this = CRefsStyles();
    switch (nKind)
    {
    case KindMultimedia:
        m_eRecordLevel = ERefsDisplayMode::NOTSHOWN;
        m_eFieldLevel = ERefsDisplayMode::NOTSHOWN;
        m_eFootnoteLevel = ERefsDisplayMode::NOTSHOWN;
        m_eFootnoteNumbering = ENumbering::ALPHABETICLOWER;
        break;
    // Citations: all three levels as footnotes, indirect records not embedded, and lower-case
    // Roman footnote numbers.
    case KindCitations:
        m_eRecordLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
        m_eFieldLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
        m_eFootnoteLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
        m_bEmbedIndirectRecords = false;
        m_eFootnoteNumbering = ENumbering::ROMANLOWER;
        break;
    default:
        m_eFootnoteLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
        break;
    }
    return *this;
}

void CRefsStyles::PersistExchange(CCmnPersistExchange const& px, CRefsStyles const* pDefaults)
{
    px.ExchangeEnum(QStringLiteral("kindrecordlevel"), m_eRecordLevel, pDefaults->m_eRecordLevel,
                    ERefsDisplayMode::SHOWASFOOTNOTES);
    px.ExchangeEnum(QStringLiteral("kindfieldlevel"), m_eFieldLevel, pDefaults->m_eFieldLevel,
                    ERefsDisplayMode::SHOWASFOOTNOTES);
    px.ExchangeEnum(QStringLiteral("kindfootnotelevel"), m_eFootnoteLevel, pDefaults->m_eFootnoteLevel,
                    ERefsDisplayMode::SHOWASFOOTNOTES);
    px.ExchangeBool(QStringLiteral("embedindirectrecords"), m_bEmbedIndirectRecords, pDefaults->m_bEmbedIndirectRecords);
    px.ExchangeBool(QStringLiteral("embedindirectrecordlinks"), m_bEmbedIndirectRecordLinks,
                    pDefaults->m_bEmbedIndirectRecordLinks);
    px.ExchangeEnum(QStringLiteral("footnotenumbering"), m_eFootnoteNumbering, pDefaults->m_eFootnoteNumbering,
                    ENumbering::ALPHABETICUPPER);
}
