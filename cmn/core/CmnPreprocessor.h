#pragma once

// Filters text lines by "#IFDEF", "#IFNDEF", "#ELSIF", "#ELSE" and "#ENDIF"
// directives against a set of defined symbols. Directive words are read in
// any case, symbols exactly; a symbol written "!NAME" tests for the absence of
// NAME. Blank lines and directives never reach the result, and kept lines come
// back trimmed. At the first malformed directive the filtering stops, the
// error text names the line, and the lines kept so far are returned.

#include <QSet>
#include <QString>
#include <QStringList>

QStringList CmnPreprocessConditionalLines(QStringList const& asLines, QSet<QString> const& setDefined,
                                          QString* pstrError = nullptr);
