#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Every picture of the window, by the file name it is saved under.
struct NamedPicture {
    QString fileName;
    QImage image;
};

QImage drawSkinMask();
QImage drawSkyPanel();
QImage drawReadoutPanel();
QImage drawMapFrame();
QImage drawBottomStrip();
std::vector<NamedPicture> drawStatusIcons();
std::vector<NamedPicture> drawButtons();
std::vector<NamedPicture> drawDesignKeys(const std::vector<NamedPicture>& buttons);
std::vector<NamedPicture> drawGlobeIcons();
