#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include "platform/image_list.h"

/// Resolves the core's picture ids to pixels: the glyphs are drawn from
/// their dot tables, every other picture is embedded as ":/pictures/<id>.png".
class PictureStore {
public:
    /// A null pixmap when the id names no picture.
    const QPixmap& pixmap(const Picture& picture);

    static QString resourcePath(const std::string& id);

private:
    QHash<QString, QPixmap> m_cache;
};
