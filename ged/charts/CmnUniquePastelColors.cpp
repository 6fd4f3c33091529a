/*
 * Gives each call on an instance the next colour of a fixed table of 32, then white for every
 * later call. Each instance starts at the table's first entry, so separate instances repeat the
 * same sequence.
 */
#include "ged/charts/CmnUniquePastelColors.h"

QString CCmnUniquePastelColors::Next()
{
    static const char* const s_apszColors[] = {
        "#FF7575", "#4985D6", "#6CA870", "#FF86E3", "#5FFEF7", "#A827FE", "#4BFE78", "#CDD11B",
        "#FFBBBB", "#8EB4E6", "#A6CAA9", "#FFACEC", "#B5FFFC", "#D698FE", "#A3FEBA", "#EEF093",
        "#FFDFDF", "#BAD0EF", "#DBEADC", "#FFDFF8", "#E1FFFE", "#E8C6FF", "#E3FBE9", "#FFFFB5",
        "#FFF2F2", "#E0EAF8", "#F3F8F4", "#FFEEFB", "#F2FFFE", "#F9EEFF", "#EAFFEF", "#FCFCE9"};
    const int nCount = int(sizeof(s_apszColors) / sizeof(s_apszColors[0]));
    const int n = m_nNext;
    if (m_nNext < nCount) // stops counting once past the table, so it cannot overflow
        ++m_nNext;
    return n < nCount ? QString::fromLatin1(s_apszColors[n]) : QStringLiteral("#ffffff");
}
