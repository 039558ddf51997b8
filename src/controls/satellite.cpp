#include "controls/satellite.h"

#include <utility>

namespace {

// The store keeps colours as 32-bit signed integers.
int32_t asStored(Colour c) { return static_cast<int32_t>(c); }
Colour asColour(int32_t stored) { return static_cast<Colour>(stored); }

}  // namespace

Satellite::Satellite()
    : m_satIcon{{0, 0, 195, 195}, kDefaultBorderColor, kDefaultFillColor},
      m_satNum{{0, 30, 200, 200}, std::string(kDefaultCaption), kDefaultTextColor},
      m_lines{{
          {180, 60, 180, 120, kDefaultBorderColor, true},
          {120, 0, 180, 60, kDefaultBorderColor, true},
          {120, 180, 180, 120, kDefaultBorderColor, true},
          {60, 180, 135, 180, kDefaultBorderColor, true},
      }} {
    width = 210;
    height = 210;
}

void Satellite::BorderColor(Colour New_BorderColor) {
    m_satIcon.BorderColor = New_BorderColor;
    for (LineElement& line : m_lines) {
        line.BorderColor = New_BorderColor;
    }
    PropertyChanged("BorderColor");
}

void Satellite::FillColor(Colour New_FillColor) {
    m_satIcon.FillColor = New_FillColor;
    PropertyChanged("FillColor");
}

void Satellite::TextColor(Colour New_TextColor) {
    m_satNum.ForeColor = New_TextColor;
    PropertyChanged("TextColor");
}

void Satellite::Caption(std::string New_Caption) {
    m_satNum.Caption = std::move(New_Caption);
    PropertyChanged("Caption");
}

void Satellite::UserControl_ReadProperties(const PropertyBag& PropBag) {
    m_satIcon.BorderColor = asColour(PropBag.readInt32("BorderColor", asStored(kDefaultBorderColor)));
    m_satIcon.FillColor = asColour(PropBag.readInt32("FillColor", asStored(kDefaultFillColor)));
    m_satNum.ForeColor = asColour(PropBag.readInt32("TextColor", asStored(kDefaultTextColor)));
    m_satNum.Caption = PropBag.readText("Caption", kDefaultCaption);
}

void Satellite::UserControl_WriteProperties(PropertyBag& PropBag) const {
    PropBag.writeInt32("BorderColor", asStored(m_satIcon.BorderColor), asStored(kDefaultBorderColor));
    PropBag.writeInt32("FillColor", asStored(m_satIcon.FillColor), asStored(kDefaultFillColor));
    PropBag.writeInt32("TextColor", asStored(m_satNum.ForeColor), asStored(kDefaultTextColor));
    PropBag.writeText("Caption", m_satNum.Caption, kDefaultCaption);
}
