#include "controls/matrix_display.h"

#include <utility>

#include "controls/glyphs.h"

MatrixDisplay::MatrixDisplay() : m_ImageList1(&glyphImageList()) {}

void MatrixDisplay::value(std::string New_Value) {
    m_mValue = std::move(New_Value);
    PropertyChanged("Value");
    for (std::size_t i = 1; i <= m_ImageList1->count(); ++i) {
        if (m_ImageList1->image(i).tag == m_mValue) {
            m_Image1 = m_ImageList1->image(i).picture;
            return;
        }
    }
    m_Image1 = m_ImageList1->image(1).picture;
}

void MatrixDisplay::UserControl_InitProperties() {
    m_mValue.clear();
    m_Image1 = m_ImageList1->image(1).picture;
}

void MatrixDisplay::UserControl_ReadProperties(const PropertyBag& PropBag) {
    m_mValue = PropBag.readText("Value", "");
}

void MatrixDisplay::UserControl_WriteProperties(PropertyBag& PropBag) const {
    PropBag.writeText("Value", m_mValue, "");
}
