#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include "platform/picture_loader.h"

/// The one picture service of the shell: resolves every kind of picture to
/// pixels (embedded as ":/pictures/<id>.png", glyphs from their dot tables,
/// files from disk) and loads the map pictures for the form.
class PictureStore : public PictureLoader {
public:
    /// A null pixmap when the picture cannot be resolved.
    const QPixmap& pixmap(const Picture& picture);

    /// Reads BMP, GIF, PNG, JPEG and whatever else Qt's image plugins read.
    std::variant<Picture, std::string> loadPicture(const std::string& path) override;

    std::unique_ptr<PixelReader> readPixels(const Picture& picture) override;

    static QString resourcePath(const std::string& id);

private:
    QPixmap resolve(const Picture& picture) const;

    QHash<QString, QPixmap> m_cache;  // by source and id
};
