/*
 * Fills a collection with the built-in pictures from the resource folder, each with a display
 * name, and keeps one shared collection filled on first use. Items are added in a fixed order:
 * nine shapes in six colours, then the arrows by colour, then a list of single pictures.
 */
#include "cmn/widgets/CmnPixmapCollection.h"

#include <QStringList>

void CmnAddPixmaps(TCmnItemCollection<QString>* pCollection)
{
    QString const strFolder = QStringLiteral(":/cmn/pixmaps/");
    // The two colour tables run in parallel, with grey at index 2 in both; colorWord relies on
    // that index.
    static char const* const s_aszColors[] = {"blue", "green", "grey", "orange", "purple", "red"};
    static char const* const s_aszColorWords[] = {"Blue", "Green", "Grey", "Orange", "Purple", "Red"};
    // Shape, size and name word; grey is "Grey" only for the first two shapes.
    static char const* const s_aaszShapes[][3] = {
        {"block", "16x16", "Square"}, {"bullet", "9x9", "Bullet"},  {"label", "14x14", "Label"},
        {"marker", "13x13", "Marker"}, {"plus", "16x16", "Plus"},    {"minus", "16x6", "Minus"},
        {"star", "14x14", "Star"},     {"paw", "15x14", "Paw"},      {"target", "14x14", "Target"},
    };
    // Grey is named "Gray" unless fGreyWord is set. For example, the grey block is "Grey Square"
    // but the grey plus is "Gray Plus", and every grey arrow is "Gray Arrow …".
    auto colorWord = [](int nColor, bool fGreyWord) {
        return nColor == 2 && !fGreyWord ? QStringLiteral("Gray") : QString::fromLatin1(s_aszColorWords[nColor]);
    };
    // The bounds 9 and 6 are written out and must match the shape and colour tables, giving 54
    // items.
    for (int nShape = 0; nShape < 9; ++nShape) {
        for (int nColor = 0; nColor < 6; ++nColor) {
            // Example: nShape 1 and nColor 0 give "blue-bullet-9x9.png", named "Blue Bullet". This
            // is the collection's default value.
            QString const strFile = QStringLiteral("%1-%2-%3.png")
                                        .arg(QLatin1String(s_aszColors[nColor]),
                                             QLatin1String(s_aaszShapes[nShape][0]),
                                             QLatin1String(s_aaszShapes[nShape][1]));
            pCollection->AddNamedItem(strFolder + strFile, colorWord(nColor, nShape < 2) + QLatin1Char(' ')
                                                               + QLatin1String(s_aaszShapes[nShape][2]));
        }
    }
    static char const* const s_aaszArrows[][2] = {
        {"uparrow-11x6.png", "Up"}, {"downarrow-11x6.png", "Down"},
        {"leftarrow-6x11.png", "Left"}, {"rightarrow-6x11.png", "Right"},
    };
    // Six colours times four directions. For example, red with the left arrow gives
    // "red-leftarrow-6x11.png", named "Red Arrow Left".
    for (int nColor = 0; nColor < 6; ++nColor)
        for (auto const& aszArrow : s_aaszArrows)
            pCollection->AddNamedItem(strFolder + QLatin1String(s_aszColors[nColor]) + QLatin1Char('-')
                                          + QLatin1String(aszArrow[0]),
                                      colorWord(nColor, false) + QStringLiteral(" Arrow ")
                                          + QLatin1String(aszArrow[1]));
    static char const* const s_aaszOthers[][2] = {
        {"green-tick-12x12.png", "Tick"},      {"red-cross-12x12.png", "Cross"},
        {"information-10x9.png", "Info"},      {"rainbow-14x14.png", "Rainbow"},
        {"smiley-12x12.png", "Smiley"},        {"unhappy-12x12.png", "Unhappy"},
        {"stopsign-16x16.png", "Stop!"},       {"thumbsdown-14x15.png", "Thumbs Down"},
        {"thumbsup-14x15.png", "Thumbs Up"},
    };
    // These files carry their colour, if any, in the file name itself and get no colour word.
    for (auto const& aszOther : s_aaszOthers)
        pCollection->AddNamedItem(strFolder + QLatin1String(aszOther[0]), QString::fromLatin1(aszOther[1]));
}

CCmnPixmapCollection* CmnPixmaps()
{
    static CCmnPixmapCollection s_collection;
    // The collection is filled only while it is empty, so every later call returns the same items
    // without adding them again.
    if (s_collection.m_listNamedItems.isEmpty()) {
        CmnAddPixmaps(&s_collection);
        // Marks the shared collection as offering no custom cell.
        s_collection.m_fNoCustomItems = true;
    }
    return &s_collection;
}
