// Runs tools/screenshot.sh on a fixture and checks that the picture shows a
// window with content: not missing, not tiny, not one flat colour.
//
//   screenshot-check SCRIPT FILE.ged OUT.png [PAGE]
// Exits 0 when the picture is good, 77 when no virtual X server is at hand.

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList const listArgs = app.arguments().mid(1);
    if (listArgs.size() < 3)
    {
        fprintf(stderr, "usage: screenshot-check SCRIPT FILE.ged OUT.png [PAGE]\n");
        return 2;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
    {
        printf("xvfb-run is not installed; skipped\n");
        return 77;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("bash"), listArgs);
    if (!process.waitForFinished(180000) || process.exitCode() != 0)
    {
        fprintf(stderr, "the screenshot script failed\n");
        return 1;
    }
    QImage const image(listArgs.at(2));
    if (image.isNull() || image.width() < 300 || image.height() < 200)
    {
        fprintf(stderr, "no picture of a window: %dx%d\n", image.width(), image.height());
        return 1;
    }
    // Below the menus and tool bar the page itself: a blank view is one
    // colour there, a page has text and borders.
    QSet<QRgb> colours;
    QHash<QRgb, int> counts;
    int nPixels = 0;
    for (int y = image.height() / 5; y < image.height() * 3 / 5; y += 2)
    {
        for (int x = 0; x < image.width(); x += 2)
        {
            QRgb const rgb = image.pixel(x, y);
            colours.insert(rgb);
            ++counts[rgb];
            ++nPixels;
        }
    }
    int nMost = 0;
    for (int n : qAsConst(counts))
        nMost = qMax(nMost, n);
    printf("%dx%d, %d colours in the page, the commonest on %d%% of it\n", image.width(), image.height(),
           colours.size(), nMost * 100 / nPixels);
    if (colours.size() < 16 || nMost * 100 / nPixels > 97)
    {
        fprintf(stderr, "the picture is blank\n");
        return 1;
    }
    return 0;
}
