#pragma once

// The record table page of a main-menu item whose id begins with
// "INDISUMMARY-": its individuals, one row each, sortable by any column.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QString>

class CGed;
class CGedIndiRec;
class CGedSummaryTableCache;
class CMainMenuItem;

// The page for the individuals of the item's filter (null: the filter is
// unknown). The rows built are kept in the cache, so that sorting again does
// not build them again; the cache is replaced when the table differs.
CCmnHtml GedIndiSummaryPageHTML(CGed const& ged, CMainMenuItem const& item, QList<CGedIndiRec*> const* plIndis,
                                CGedSummaryTableCache*& pCache);
void GedDeleteSummaryTableCache(CGedSummaryTableCache* pCache);
// Keeps the storage of the page just served for the next record table, so
// that sorting again writes into memory already mapped; an empty page lets
// it go.
void GedKeepSummaryTablePage(CGedSummaryTableCache* pCache, QString const& strPage);
