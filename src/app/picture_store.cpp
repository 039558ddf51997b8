#include "picture_store.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "control_painters.h"
#include "qimage_pixel_reader.h"

namespace {

// Reads a picture file, or says why not. Only a regular file is read: a
// named pipe would block an ordinary open until a writer comes, and opening a
// device can act on it. The type is checked before opening, and again on what
// was opened (without waiting), in case the name changed in between.
QImage readPictureFile(const std::string& path, std::string& why) {
    const std::string notRegular = "it is not a regular file";
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        why = std::strerror(errno);
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        why = notRegular;
        return {};
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return {};
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = notRegular;
        return {};
    }
    QImage image;
    QFile file(QString::fromStdString(path));  // the name gives the reader its format hint
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        QImageReader reader(&file);
        image = reader.read();
        if (image.isNull()) {
            why = reader.errorString().toStdString();
        }
        file.close();
    } else {
        why = file.errorString().toStdString();
    }
    ::close(fd);
    return image;
}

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
        case PictureSource::file: {
            std::string why;
            return QPixmap::fromImage(readPictureFile(picture.id, why));
        }
        case PictureSource::embedded:
            break;
    }
    return QPixmap(resourcePath(picture.id));
}

std::variant<Picture, std::string> PictureStore::loadPicture(const std::string& path) {
    std::string why;
    const QImage image = readPictureFile(path, why);
    if (image.isNull()) {
        return why;
    }
    Picture picture{path, image.width(), image.height(), PictureSource::file};
    m_cache.insert(cacheKey(picture), QPixmap::fromImage(image));
    return picture;
}

std::unique_ptr<PixelReader> PictureStore::readPixels(const Picture& picture) {
    return std::make_unique<QImagePixelReader>(pixmap(picture).toImage());
}
