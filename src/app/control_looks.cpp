#include "control_looks.h"

#include "twips.h"

namespace {

QSize pixelSize(const ControlBase& control) { return QSize(toPx(control.width), toPx(control.height)); }

template <class T>
const T& as(const ControlRef& ref) {
    return static_cast<const T&>(*ref.control);
}

}  // namespace

LabelLook lookOf(const Label& label) {
    return {pixelSize(label), label.caption, label.foreColor, label.alignment, label.font};
}

ShapeLook lookOf(const Shape& shape) { return {pixelSize(shape), shape.borderColor, shape.fillColor, shape.solidFill}; }

PictureLook lookOf(const PictureControl& picture) { return {picture.picture()}; }

PanelLook lookOf(const PicturePanel& panel) { return {pixelSize(panel), panel.backColor}; }

SatelliteLook lookOf(const Satellite& disc) { return {pixelSize(disc), disc.satIcon(), disc.satNum(), disc.lines()}; }

MatrixDisplayLook lookOf(const MatrixDisplay& cell) { return {cell.Image1()}; }

GPSPointerLook lookOf(const GPSPointer& pointer) { return {pointer.lines()}; }

Look lookOf(const ControlRef& ref) {
    switch (ref.kind) {
        case ControlKind::label:
            return lookOf(as<Label>(ref));
        case ControlKind::shape:
            return lookOf(as<Shape>(ref));
        case ControlKind::picture:
        case ControlKind::pictureButton:
            return lookOf(as<PictureControl>(ref));
        case ControlKind::picturePanel:
            return lookOf(as<PicturePanel>(ref));
        case ControlKind::satellite:
            return lookOf(as<Satellite>(ref));
        case ControlKind::matrixDisplay:
            return lookOf(as<MatrixDisplay>(ref));
        case ControlKind::gpsPointer:
            return lookOf(GPSPointer::of(*ref.control));
        case ControlKind::textBox:
        case ControlKind::pushButton:
        case ControlKind::frame:
            break;
    }
    return std::monostate{};
}
