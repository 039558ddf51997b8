#include "picture_store.h"

#include "control_painters.h"

QString PictureStore::resourcePath(const std::string& id) {
    return QStringLiteral(":/pictures/") + QString::fromStdString(id) + QStringLiteral(".png");
}

const QPixmap& PictureStore::pixmap(const Picture& picture) {
    const QString id = QString::fromStdString(picture.id);
    auto it = m_cache.find(id);
    if (it == m_cache.end()) {
        const QImage glyph = glyphImage(picture);
        it = m_cache.insert(id, glyph.isNull() ? QPixmap(resourcePath(picture.id)) : QPixmap::fromImage(glyph));
    }
    return *it;
}
