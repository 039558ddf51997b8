// Draws every picture of the window into a folder:
//   orbalin_picture_generator <folder>
// The output is the same on every run; resources/ holds it.

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <vector>

#include "pictures.h"

namespace {

std::vector<NamedPicture> allPictures() {
    std::vector<NamedPicture> all = {
        {"skin_mask.png", drawSkinMask()},
        {"panel_sky.png", drawSkyPanel()},
        {"panel_readout.png", drawReadoutPanel()},
        {"panel_map_frame.png", drawMapFrame()},
        {"panel_bottom_strip.png", drawBottomStrip()},
    };
    const std::vector<NamedPicture> buttons = drawButtons();
    for (const auto& group : {drawStatusIcons(), buttons, drawDesignKeys(buttons), drawGlobeIcons()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const NamedPicture& picture : allPictures()) {
        const QString path = folder.filePath(picture.fileName);
        if (!QDir().mkpath(QFileInfo(path).path()) || !picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
