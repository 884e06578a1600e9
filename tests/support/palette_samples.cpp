// Writes one small palette in each format for the readers of other programs:
// palette_samples DIR makes DIR/colvane.gpl, DIR/colvane.ase, ...
#include "exchange/PaletteFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: palette_samples DIR\n");
        return 2;
    }
    // A CSS colour, one next to it that takes the nearest name, and the extremes.
    const QVector<COLORREF> colours{RGB(70, 130, 180), RGB(71, 130, 180), RGB(255, 0, 0), 0,
                                    RGB(255, 255, 255)};
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    for (const PaletteFormatInfo &info : PaletteFormats()) {
        const QString path = dir.filePath(QStringLiteral("colvane.") + QLatin1String(info.suffix));
        const QString error = PaletteFile::write(
            path, PaletteFile::encode(info.format, colours, TemplateFormats(), 6, u"colvane"));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
    }
    return 0;
}
