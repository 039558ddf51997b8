#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "layout.h"

// Every picture of the window, by the file name it is saved under.
struct NamedPicture {
    QString fileName;
    QImage image;
};

QImage drawSkinMask(const layout::Layout& l);
QImage drawSkyPanel(const layout::Layout& l);
QImage drawReadoutPanel(const layout::Layout& l);
QImage drawMapFrame(const layout::Layout& l);
QImage drawBottomStrip(const layout::Layout& l);
std::vector<NamedPicture> drawStatusIcons(const layout::Layout& l);
std::vector<NamedPicture> drawButtons(const layout::Layout& l);
std::vector<NamedPicture> drawDesignKeys(const std::vector<NamedPicture>& buttons, const layout::Layout& l);
std::vector<NamedPicture> drawGlobeIcons();
