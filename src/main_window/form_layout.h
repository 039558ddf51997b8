#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "controls/control.h"

class Satellite;
class MatrixDisplay;
class GPSPointer;
struct Label;
struct Shape;
struct PictureControl;
struct PictureButton;
struct PushButton;
struct TextBox;
struct Frame;
struct PicturePanel;

enum class ControlKind {
    label,
    shape,
    picture,
    pictureButton,
    pushButton,
    textBox,
    frame,
    picturePanel,
    satellite,
    matrixDisplay,
    gpsPointer,
};

/// One control as its container stacks it.
struct ControlRef {
    ControlKind kind;
    const ControlBase* control;
    std::string name;
    int index = -1;  // element of a control array, -1 for a single control

    bool operator==(const ControlRef& other) const { return control == other.control; }
};

/// The controls of one container (the window, a panel, a frame), front to
/// back: an earlier entry is drawn over a later one.
class ZOrder {
public:
    void addAtBack(ControlRef ref) { m_entries.push_back(std::move(ref)); }
    void bringToFront(const ControlBase* control);
    void sendToBack(const ControlBase* control);

    const std::vector<ControlRef>& frontToBack() const { return m_entries; }
    const ControlRef* find(const ControlBase* control) const;

private:
    std::vector<ControlRef> m_entries;
};
