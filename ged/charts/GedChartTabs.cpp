// The chart tabs of family and individual record pages: which chart, of
// whom and with which settings.

#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"

// The settings are copied so that the shared pedigree settings keep their height. The root box
// grows 1.2 per child plus 2.0, so three children give 5.6.
QString CGedFamRec::PedigreeTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const
{
    // The root box lists the children, one line each.
    CPedChartSettings settings(m_pGed->m_pedChartSettings);
    settings.m_rootBoxGeometry.m_sizeInterior.setHeight(1.2 * Children().size() + 2.0);
    // The family is both the subject and the family, so the chart's root box lists its children.
    return m_pGed->PedigreeChartHTML(refsFlags, formatter, this, this, settings).m_strHtml;
}

// There is no highlight and no navigation record, so the chart has no spouse arrows.
QString CGedFamRec::FamilyChartTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const
{
    return m_pGed
        ->FamilyChartHTML(refsFlags, formatter, nullptr, nullptr, QList<CGedFamRec const*>{this},
                          m_pGed->m_familyChartSettings)
        .m_strHtml;
}

// With a husband, the chart starts from him and follows only the families he has with this wife. A
// wife alone starts it with no filter. A family with no spouses gives an empty string.
QString CGedFamRec::DescendantsChartTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const
{
    CGedIndiRec const* pHusband = Husband();
    CGedIndiRec const* pWife = Wife();
    if (pHusband)
        return m_pGed->DescendantsChartHTML(refsFlags, formatter, pHusband, pWife, m_pGed->m_descChartSettings);
    if (pWife)
        return m_pGed->DescendantsChartHTML(refsFlags, formatter, pWife, nullptr, m_pGed->m_descChartSettings);
    return QString();
}

// Parent families are cached before the birth family is read. Without a birth family there is no
// chart.
QString CGedIndiRec::ParentsTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const
{
    CacheParentFamilies();
    CGedFamRec const* pFam = BirthParentsFamily();
    if (!pFam)
        return QString();
    return m_pGed
        ->FamilyChartHTML(refsFlags, formatter, this, nullptr, QList<CGedFamRec const*>{pFam},
                          m_pGed->m_familyChartSettings)
        .m_strHtml;
}

// A single chart takes this individual as its navigation record, so its spouse arrows step through
// the families by index. Separate charts each hold one family, and therefore show no spouse
// arrows.
QString CGedIndiRec::FamiliesTabHTML(ERefsFlags refsFlags, CFormatter const& formatter, bool fOneChart) const
{
    QList<TGedFamSpousePair> const& aPairs = FamiliesAsSpouse();
    if (aPairs.isEmpty())
        return QString();
    QList<CGedFamRec const*> families;
    families.reserve(aPairs.size());
    for (TGedFamSpousePair const& pair : aPairs)
        families.append(pair.first);
    CFamilyChartSettings const& settings = m_pGed->m_familyChartSettings;
    if (fOneChart)
        return m_pGed->FamilyChartHTML(refsFlags, formatter, this, this, families, settings).m_strHtml;
    QString strHtml;
    for (CGedFamRec const* pFam : families)
        strHtml += m_pGed->FamilyChartHTML(refsFlags, formatter, this, this, QList<CGedFamRec const*>{pFam}, settings)
                       .m_strHtml;
    return strHtml;
}

QString CGedIndiRec::PedigreeTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const
{
    CacheParentFamilies();
    return m_pGed->PedigreeChartHTML(refsFlags, formatter, this, BirthParentsFamily(), m_pGed->m_pedChartSettings)
        .m_strHtml;
}

QString CGedIndiRec::DescendantsTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const
{
    // Passing a null spouse filter follows every family the individual has as a spouse.
    return m_pGed->DescendantsChartHTML(refsFlags, formatter, this, nullptr, m_pGed->m_descChartSettings);
}
