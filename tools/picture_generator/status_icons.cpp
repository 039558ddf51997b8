#include <QPainter>

#include <array>

#include "layout.h"
#include "pictures.h"
#include "status_colours.h"

std::vector<NamedPicture> drawStatusIcons(const layout::Layout& l) {
    using namespace status_colours;
    struct Look {
        const char* fileName;
        QColor back;
        QColor letters;
    };
    // In the order of the legends on the read-out panel.
    const std::array<Look, std::size(kLegends)> looks = {{
        {"status/auto.png", kBrightRed, kDarkRed},
        {"status/no_fix.png", kBrightRed, QColor(0, 0, 0)},
        {"status/fix_2d.png", kCyan, QColor(0, 0, 0)},
        {"status/fix_3d.png", kCyan, QColor(0, 0, 0)},
        {"status/dgps_fix.png", kCyan, QColor(0, 0, 0)},
        {"status/gps_fix.png", kCyan, QColor(0, 0, 0)},
    }};
    std::vector<NamedPicture> pictures;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const layout::Place& icon = l.fixIcons.at(i);
        QImage image(layout::px(icon.width), layout::px(icon.height), QImage::Format_RGB32);
        QPainter painter(&image);
        drawLegend(painter, image.rect(), QString::fromLatin1(kLegends[i]), looks[i].back, looks[i].letters);
        painter.end();
        pictures.push_back({QString::fromLatin1(looks[i].fileName), image});
    }
    return pictures;
}
