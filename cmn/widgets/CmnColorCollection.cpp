/*
 * Fills colour collections from fixed tables and hands out three shared collections that are built
 * on first request. Each accessor keeps a function-local static and fills it only while its
 * named-item list is empty, so later calls return the same object with whatever items were added
 * to it since.
 */
#include "cmn/widgets/CmnColorCollection.h"

void CmnAddHtmlNamedColors(TCmnItemCollection<QColor>* pCollection)
{
    static char const* const s_aaszColors[][2] = {
        {"Aqua", "#00FFFF"}, {"Black", "#000000"}, {"Blue", "#0000FF"}, {"Fuchsia", "#FF00FF"},
        {"Gray", "#808080"}, {"Green", "#008000"}, {"Lime", "#00FF00"}, {"Maroon", "#800000"},
        {"Navy", "#000080"}, {"Olive", "#808000"}, {"Orange", "#FFA500"}, {"Purple", "#800080"},
        {"Red", "#FF0000"}, {"Silver", "#C0C0C0"}, {"Teal", "#008080"}, {"White", "#FFFFFF"},
        {"Yellow", "#FFFF00"},
    };
    // Each entry pairs a name with a colour string; QColor parses the string and the colour is
    // added under the name.
    for (auto const& aszColor : s_aaszColors)
        pCollection->AddNamedItem(QColor(QLatin1String(aszColor[1])), QString::fromLatin1(aszColor[0]));
}

void CmnAddPaleColors(TCmnItemCollection<QColor>* pCollection)
{
    // Each text is its own name; some occur twice, and each occurrence is kept.
    static char const* const s_aszColors[] = {
    "#FEECEC", "#FEEEFB", "#FEECF5", "#FEEEFD", "#FCF2FF", "#F9ECFF", "#F0ECFF", "#FEECFF",
    "#F3D2F4", "#F8EEFF", "#F4EEFD", "#EEEDFC", "#E9F1FB", "#DAF0F7", "#EDEEFF", "#EBF4FF",
    "#F8FDFF", "#E5FCFF", "#F1FFFE", "#CEFEF0", "#E9FFEF", "#E2FBE9", "#F2F8F4", "#F0FEED",
    "#E6FFDF", "#F1FFEA", "#FEFFE3", "#FBFCE9", "#FAFBE8", "#FEFBDF", "#FEFAEA", "#FEF9EA",
    "#FEF7E6", "#FEF4EA", "#FEF1E6", "#F4F5E2", "#F8F5EC", "#F8F3EC", "#F8EFEC", "#F4E8E2",
    "#F9F2EF", "#F7F1F1", "#FEEAEA", "#F9E7EC", "#FEE3FF", "#F7E9FC", "#EDEEFF", "#EEF9FC",
    "#F1F9F8", "#FEF2F2", "#FEFEFB", "#FEF9FC", "#FEF9FE", "#FEFDFF", "#FCF9FF", "#FAF9FF",
    "#FEF9FF", "#FCF9FD", "#FDFDFF", "#FDFDFF", "#F6F5FE", "#F7FBFE", "#E9F7FB", "#F8F9FF",
    "#F8FCFF", "#FCFEFF", "#F8FEFF", "#FCFFFF", "#F6FFFD", "#F8FFFB", "#F9FEFB", "#FAFDFB",
    "#FCFFFD", "#F4FFF2", "#F9FFF7", "#FEFFFD", "#FCFDF0", "#FDFEFA", "#FEFEF7", "#FEFDF7",
    "#FEFDF9", "#FEFDF9", "#FEFEFD", "#FEF9F4", "#FCFDF9", "#FCFCF9", "#FBF9F5", "#FCFAF9",
    "#FCFAF9", "#FBF7F5", "#FCFBFB", "#FEFDFD", "#FDFAFB", "#FEFDFF", "#FEFFFF", "#FCFDFF",
    "#F9FDFE", "#F6FBFA",
    };
    // Every colour string is added under itself as its name, in table order, and the HTML named
    // colours follow after the whole list.
    for (char const* pszColor : s_aszColors) {
        QString const strColor = QString::fromLatin1(pszColor);
        pCollection->AddNamedItem(QColor(strColor), strColor);
    }
    CmnAddHtmlNamedColors(pCollection);
}

CCmnColorCollection* CmnPaleColors()
{
    static CCmnColorCollection s_collection;
    // The emptiness test is the only guard against filling twice; each accessor has its own
    // static, so the three collections are separate objects.
    if (s_collection.m_listNamedItems.isEmpty())
        CmnAddPaleColors(&s_collection);
    return &s_collection;
}

CCmnColorCollection* CmnPaleColorsAndTransparent()
{
    static CCmnColorCollection s_collection;
    if (s_collection.m_listNamedItems.isEmpty()) {
        CmnAddPaleColors(&s_collection);
        // A fully transparent black is appended last, after the pale and HTML colours.
        s_collection.AddNamedItem(QColor(0, 0, 0, 0), QStringLiteral("Transparent"));
    }
    return &s_collection;
}

CCmnColorCollection* CmnHtmlNamedColors()
{
    static CCmnColorCollection s_collection;
    if (s_collection.m_listNamedItems.isEmpty())
        CmnAddHtmlNamedColors(&s_collection);
    return &s_collection;
}
