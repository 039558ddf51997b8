#include "picture_store.h"

#include <QImageReader>

#include "control_painters.h"
#include "qimage_pixel_reader.h"

namespace {

QString cacheKey(const Picture& picture) {
    return QString::number(static_cast<int>(picture.source)) + QLatin1Char(':') + QString::fromStdString(picture.id);
}

}  // namespace

QString PictureStore::resourcePath(const std::string& id) {
    return QStringLiteral(":/pictures/") + QString::fromStdString(id) + QStringLiteral(".png");
}

const QPixmap& PictureStore::pixmap(const Picture& picture) {
    const QString key = cacheKey(picture);
    auto it = m_cache.find(key);
    if (it == m_cache.end()) {
        it = m_cache.insert(key, resolve(picture));
    }
    return *it;
}

QPixmap PictureStore::resolve(const Picture& picture) const {
    switch (picture.source) {
        case PictureSource::glyph:
            return QPixmap::fromImage(glyphImage(picture));
        case PictureSource::file:
            return QPixmap::fromImage(QImageReader(QString::fromStdString(picture.id)).read());
        case PictureSource::embedded:
            break;
    }
    return QPixmap(resourcePath(picture.id));
}

std::variant<Picture, std::string> PictureStore::loadPicture(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    const QImage image = reader.read();
    if (image.isNull()) {
        return reader.errorString().toStdString();
    }
    Picture picture{path, image.width(), image.height(), PictureSource::file};
    m_cache.insert(cacheKey(picture), QPixmap::fromImage(image));
    return picture;
}

std::unique_ptr<PixelReader> PictureStore::readPixels(const Picture& picture) {
    return std::make_unique<QImagePixelReader>(pixmap(picture).toImage());
}
