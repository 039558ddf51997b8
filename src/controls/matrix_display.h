#pragma once

#include <string>
#include <string_view>

#include "controls/control.h"
#include "controls/property_bag.h"
#include "platform/image_list.h"

/// One character cell of the dot-matrix read-out, showing the glyph whose
/// tag is its value.
class MatrixDisplay : public ControlBase, public PropertyNotifier {
public:
    static constexpr std::string_view ProgId = "Orbalin.MatrixDisplay";

    /// A new cell: empty value and no picture until the container initialises
    /// or restores it.
    MatrixDisplay();

    std::string value() const { return m_mValue; }
    /// Shows the glyph tagged exactly New_Value, or the blank glyph when none is.
    void value(std::string New_Value);

    void UserControl_InitProperties();
    /// Restores the value only; the picture stays as it is until value is set.
    void UserControl_ReadProperties(const PropertyBag& PropBag);
    void UserControl_WriteProperties(PropertyBag& PropBag) const;

    /// The picture the cell shows at its top-left corner; empty before the
    /// first glyph is chosen.
    const Picture& Image1() const { return m_Image1; }

private:
    std::string m_mValue;
    Picture m_Image1;
    const ImageList* m_ImageList1;
};
