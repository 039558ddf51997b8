// Compares two picture files by their decoded pixels, so files that differ
// only in how they were encoded still match:
//   orbalin_picture_compare <picture> <picture>
// Exits 0 when sizes and pixels agree, 1 when they differ, 2 when a file
// cannot be read.

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <picture> <picture>\n", argv[0]);
        return 2;
    }
    QImage pictures[2];
    for (int k = 0; k < 2; ++k) {
        pictures[k] = QImage(QString::fromLocal8Bit(argv[k + 1]));
        if (pictures[k].isNull()) {
            std::fprintf(stderr, "cannot read %s\n", argv[k + 1]);
            return 2;
        }
        pictures[k].convertTo(QImage::Format_ARGB32);
    }
    const QImage& a = pictures[0];
    const QImage& b = pictures[1];
    if (a.size() != b.size()) {
        std::fprintf(stderr, "sizes differ: %dx%d and %dx%d\n", a.width(), a.height(), b.width(), b.height());
        return 1;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                std::fprintf(stderr, "pixel (%d, %d) differs: #%08x and #%08x\n", x, y, a.pixel(x, y), b.pixel(x, y));
                return 1;
            }
        }
    }
    return 0;
}
