/*
 * Supplies the fixed tag that item lists ask each element for.
 */
#include "ged/structs/GedMultimediaItem.h"

QString const& CGedMultimediaItem::NodeTag() const
{
    static QString const s_strDummy = QStringLiteral("DUMMY");
    return s_strDummy;
}
