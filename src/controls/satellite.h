#pragma once

#include <array>
#include <string>
#include <string_view>

#include "controls/control.h"
#include "controls/elements.h"
#include "controls/property_bag.h"

/// The numbered disc that stands for one satellite on the sky plot and on
/// the map. It has no handling of its own size: the constituents keep their
/// design geometry and are cut off at the control's edges.
class Satellite : public ControlBase, public PropertyNotifier {
public:
    static constexpr std::string_view ProgId = "Orbalin.Satellite";

    static constexpr Colour kDefaultBorderColor = 0x0080FF80;
    static constexpr Colour kDefaultFillColor = 0;
    static constexpr Colour kDefaultTextColor = 0x8000000E;  // system colour 14, highlighted text
    static constexpr std::string_view kDefaultCaption = "00";

    /// A new instance with the design values, which equal the defaults.
    Satellite();

    Colour BorderColor() const { return m_satIcon.BorderColor; }
    /// Recolours the disc's border and the four rim lines.
    void BorderColor(Colour New_BorderColor);

    Colour FillColor() const { return m_satIcon.FillColor; }
    void FillColor(Colour New_FillColor);

    Colour TextColor() const { return m_satNum.ForeColor; }
    void TextColor(Colour New_TextColor);

    std::string Caption() const { return m_satNum.Caption; }
    void Caption(std::string New_Caption);

    /// Restores the four properties without notifying; the rim lines keep
    /// their colour until BorderColor is next set.
    void UserControl_ReadProperties(const PropertyBag& PropBag);
    void UserControl_WriteProperties(PropertyBag& PropBag) const;

    // Constituents, back to front.
    const ShapeElement& satIcon() const { return m_satIcon; }
    const LabelElement& satNum() const { return m_satNum; }
    /// Line1 to Line4 at indices 0 to 3.
    const std::array<LineElement, 4>& lines() const { return m_lines; }

private:
    ShapeElement m_satIcon;
    LabelElement m_satNum;
    std::array<LineElement, 4> m_lines;
};
