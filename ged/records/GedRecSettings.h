#pragma once

// The settings the records read, always from the document's own copies of
// the settings records.

#include <QString>
#include <QStringList>

class CGed;

bool GedRecLdsEnabled(CGed const* pGed);
bool GedRecHierarchicalPlaceEntries(CGed const* pGed);
int GedRecLifeSpanInRecordNames(CGed const* pGed);
int GedRecLifeSpanInIndexTargets(CGed const* pGed);
int GedRecForenameCase(CGed const* pGed);
int GedRecSurnameCase(CGed const* pGed);
int GedRecPlaceCase(CGed const* pGed);
QString GedRecDateFormat(CGed const* pGed);

// The substitute-event lists, split at commas and kept program-wide until
// the setting's text changes.
QStringList const& GedRecFamilyStartAlternateEvents(CGed const* pGed);
QStringList const& GedRecLifeStartAlternateEvents(CGed const* pGed);
QStringList const& GedRecLifeEndAlternateEvents(CGed const* pGed);
