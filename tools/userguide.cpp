// Builds the PDF user guide from the help pages: the index first, then every
// page the index links to, in the order it links them, each on a new sheet.
// Links between the pages become links within the guide. Run at build time
// on the offscreen platform: kinloom-userguide HELP-FOLDER OUTPUT.pdf

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {

// A link to another help page, with the fragment it may name.
QRegularExpression const s_reHelpLink(QStringLiteral("href='([A-Za-z0-9_]+\\.html)(#[^']*)?'"));

QString ReadText(QString const& strPath, bool* pfOk)
{
    QFile file(strPath);
    *pfOk = file.open(QIODevice::ReadOnly);
    return *pfOk ? QString::fromUtf8(file.readAll()) : QString();
}

// The body of a page without its navigation line.
QString PageBody(QString const& strHtml)
{
    static QRegularExpression const s_reBody(QStringLiteral("<body[^>]*>(.*)</body>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static QRegularExpression const s_reNav(QStringLiteral("<p class=\"nav\">.*?</p>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString strBody = s_reBody.match(strHtml).captured(1);
    return strBody.remove(s_reNav);
}

// The help pages a page links to, in order, each once.
QStringList LinkedPages(QString const& strHtml)
{
    QStringList pages;
    auto it = s_reHelpLink.globalMatch(strHtml);
    while (it.hasNext()) {
        QString const strPage = it.next().captured(1);
        if (!pages.contains(strPage))
            pages.append(strPage);
    }
    return pages;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList const args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kinloom-userguide HELP-FOLDER OUTPUT.pdf\n");
        return 2;
    }
    QDir const dirHelp(args.at(1));

    bool fOk = false;
    QString const strIndex = ReadText(dirHelp.filePath(QStringLiteral("index.html")), &fOk);
    if (!fOk) {
        std::fprintf(stderr, "kinloom-userguide: no index.html in %s\n", qPrintable(dirHelp.path()));
        return 1;
    }
    QString const strCss = ReadText(dirHelp.filePath(QStringLiteral("help.css")), &fOk);

    QStringList pages{QStringLiteral("index.html")};
    for (QString const& strPage : LinkedPages(strIndex))
        if (!pages.contains(strPage) && dirHelp.exists(strPage))
            pages.append(strPage);

    QString strGuide;
    for (QString const& strPage : pages) {
        QString strBody = PageBody(ReadText(dirHelp.filePath(strPage), &fOk));
        if (strPage == QLatin1String("index.html"))
            strBody.replace(QStringLiteral("<h1>Kinloom Help</h1>"), QStringLiteral("<h1>Kinloom User Guide</h1>"));
        QString const strBreak = strGuide.isEmpty() ? QString() : QStringLiteral(" style='page-break-before: always'");
        strGuide += QStringLiteral("<div%1><a name='%2'></a>%3</div>\n").arg(strBreak, strPage, strBody);
    }
    // A page's links lead to where that page begins in the guide; links to
    // pages that are not in it are left as they are.
    QString strLinked;
    int nLast = 0;
    auto it = s_reHelpLink.globalMatch(strGuide);
    while (it.hasNext()) {
        QRegularExpressionMatch const m = it.next();
        strLinked += strGuide.midRef(nLast, m.capturedStart() - nLast);
        strLinked += pages.contains(m.captured(1)) ? QStringLiteral("href='#%1'").arg(m.captured(1)) : m.captured();
        nLast = m.capturedEnd();
    }
    strLinked += strGuide.midRef(nLast);

    QTextDocument doc;
    doc.setDefaultStyleSheet(strCss);
    doc.setHtml(QStringLiteral("<html><head><title>Kinloom User Guide</title></head><body>%1</body></html>")
                    .arg(strLinked));

    QString const strOutput = args.at(2);
    QString const strTemp = strOutput + QStringLiteral(".part");
    {
        QPdfWriter writer(strTemp);
        writer.setCreator(QStringLiteral("Kinloom"));
        writer.setTitle(QStringLiteral("Kinloom User Guide"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        doc.print(&writer);
    }
    // The guide replaces the old one only once it is whole.
    QFile::remove(strOutput);
    if (!QFile::rename(strTemp, strOutput)) {
        std::fprintf(stderr, "kinloom-userguide: cannot write %s\n", qPrintable(strOutput));
        QFile::remove(strTemp);
        return 1;
    }
    return 0;
}
