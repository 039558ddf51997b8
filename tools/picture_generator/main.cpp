// Draws every picture of the window into a folder:
//   orbalin_picture_generator <folder>
// The output is the same on every run; resources/ holds it.

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <vector>

#include "layout.h"
#include "pictures.h"
#include "support/started_form.h"

namespace {

std::vector<NamedPicture> allPictures() {
    // Every place comes from the window as its start-up leaves it, and the
    // keys' first pictures from the window as designed.
    const StartedForm started;
    const FormFixture designed;
    const layout::Layout l = layout::placesOf(started.form, designed.form);
    std::vector<NamedPicture> all = {
        {"skin_mask.png", drawSkinMask(l)},
        {"panel_sky.png", drawSkyPanel(l)},
        {"panel_readout.png", drawReadoutPanel(l)},
        {"panel_map_frame.png", drawMapFrame(l)},
        {"panel_bottom_strip.png", drawBottomStrip(l)},
    };
    const std::vector<NamedPicture> buttons = drawButtons(l);
    for (const auto& group : {drawStatusIcons(l), buttons, drawDesignKeys(buttons, l), drawGlobeIcons()}) {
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
