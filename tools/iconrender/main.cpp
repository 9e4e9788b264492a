// Renders the program's SVG icon into the PNG sizes of the freedesktop icon theme:
//   dunmo_iconrender icon.svg outdir 16 32 ...  ->  outdir/16x16/apps/<name>.png ...
// so the installed icon has one source, the SVG.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Renders one SVG into square PNGs with transparent backgrounds, one per size argument, writing
// each to OUTDIR/NxN/apps/<base>.png. The SVG is parsed once and reused for every size. The first
// bad size or failed write ends the run, and sizes already written stay on disk. Exit code 2 means
// bad usage or a bad size, and 1 means an unreadable SVG or a failed write.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: dunmo_iconrender icon.svg outdir size...\n");
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "dunmo_iconrender: %s is no SVG image\n", qPrintable(args.at(1)));
        return 1;
    }
    // completeBaseName keeps everything before the last dot, so "dunmo.app.svg" gives
    // "dunmo.app.png".
    const QString name = QFileInfo(args.at(1)).completeBaseName() + QStringLiteral(".png");
    for (const QString& sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        // "48" passes, while "0", "2000" or "48px" end the run with code 2.
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "dunmo_iconrender: bad size %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialized pixels, so it is cleared first and parts the SVG leaves
        // empty stay transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // With no target rectangle, render scales the SVG to the whole image, so size 16 draws the
        // full icon into 16x16.
        svg.render(&painter);
        painter.end();
        // With outdir "icons/hicolor" and size 32, this gives "icons/hicolor/32x32/apps".
        const QDir dir(QDir(args.at(2)).filePath(QStringLiteral("%1x%1/apps").arg(size)));
        if (!QDir().mkpath(dir.path()) || !image.save(dir.filePath(name))) {
            std::fprintf(stderr, "dunmo_iconrender: cannot write %s\n",
                         qPrintable(dir.filePath(name)));
            return 1;
        }
    }
    return 0;
}
