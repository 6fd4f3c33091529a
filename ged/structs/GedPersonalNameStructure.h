#pragma once

// A NAME line: the name value (given names, /surname/, suffix), its TYPE, its
// pieces, and at most one phonetic (FONE) and one romanized (ROMN) variation.
// Keeps the display forms of the name with the case conversions they were
// built with.

#include "ged/doc/GedPool.h"
#include "ged/structs/GedPersonalNamePieces.h"

#include <QString>
#include <QStringList>

class CGedPersonalNameStructure
{
public:
    GED_POOLED

    // An empty name without a line, for a name made up for export.
    CGedPersonalNameStructure();
    explicit CGedPersonalNameStructure(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    void PruneForExport(CGed const& ged, int const& nCode);
    // pNode is the NAME line, or null for a made-up name.
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;
    // The value becomes "given /surname/"; the pieces follow.
    void SetGivenAndSurname(QString const& strGiven, QString const& strSurname);

    // Display forms, each built once per pair of case conversions.
    void ResetCachedNames();
    QString FullName(int eForenameCase, int eSurnameCase) const;
    QString FullName_SurnameFirst(int eForenameCase, int eSurnameCase) const;
    QString SortKey() const;
    QString Forenames(int eCase) const;
    QString Surname(int eCase) const;
    QString FamiliarName(int eCase) const;
    // Appends the index surname, the index forenames and the sort key.
    void GetIndexEntryParts(QStringList& asSurnames, QStringList& asForenames, QStringList& asSortKeys,
                            int eForenameCase, int eSurnameCase) const;

    QString m_strTag;
    CGedNodeList m_nodes;
    QString m_strValue;
    TGedHeldText m_pType;
    CGedPersonalNamePieces m_pieces;
    // The phonetic (FONE) and romanized (ROMN) variations. Few names have
    // either, and a large file has hundreds of thousands of names, so they are
    // held apart, made only for a name with one.
    struct CVariations
    {
        GED_POOLED

        CGedNode const* m_pFoneNode = nullptr;
        TGedHeldText m_pFone;
        CGedNodeList m_nodesFone;
        TGedHeldText m_pFoneType;
        TCmnHoldPtr<CGedPersonalNamePieces> m_pFonePieces;
        CGedNode const* m_pRomnNode = nullptr;
        TGedHeldText m_pRomn;
        CGedNodeList m_nodesRomn;
        TGedHeldText m_pRomnType;
        TCmnHoldPtr<CGedPersonalNamePieces> m_pRomnPieces;
    };
    // The variations, empty ones when the name has none.
    CVariations const& Variations() const;
    TCmnHoldPtr<CVariations> m_pVariations;
    // The display forms with the case conversions they were built with, made
    // on first use: most names of a large file are never shown.
    struct CCaches
    {
        GED_POOLED

        CCaches();
        QString m_strSortKey;
        QString m_strFullName;
        int m_eFullNameForenameCase;
        int m_eFullNameSurnameCase;
        QString m_strSurnameFirst;
        int m_eSurnameFirstForenameCase;
        int m_eSurnameFirstSurnameCase;
        QString m_strForenames;
        int m_eForenamesCase;
        QString m_strSurname;
        int m_eSurnameCase;
        QString m_strIndexSurname;
        QString m_strIndexForenames;
        int m_eIndexForenameCase;
        int m_eIndexSurnameCase;
        QString m_strFamiliarName;
        int m_eFamiliarNameCase;
    };
    CCaches& Caches() const
    {
        if (!m_pCaches)
            m_pCaches.Hold(new CCaches);
        return *m_pCaches;
    }
    mutable TCmnHoldPtr<CCaches> m_pCaches;
};

// The given part (before the first "/"), the surname (between the first and
// the second) and the suffix (all after the second) of a name value, each
// trimmed; any pointer may be null.
void GedSplitNameAtSlashes(QString const& strValue, QString* pstrGiven, QString* pstrSurname, QString* pstrSuffix);
// A name value for display: given names, then surname and suffix together.
QString GedFormatNameValue(QString const& strValue, int eForenameCase, int eSurnameCase);
