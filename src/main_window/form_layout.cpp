#include "main_window/form_layout.h"

#include <algorithm>

namespace {

auto byControl(const ControlBase* control) {
    return [control](const ControlRef& r) { return r.control == control; };
}

}  // namespace

void ZOrder::bringToFront(const ControlBase* control) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), byControl(control));
    if (it != m_entries.end()) {
        std::rotate(m_entries.begin(), it, it + 1);
    }
}

void ZOrder::sendToBack(const ControlBase* control) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), byControl(control));
    if (it != m_entries.end()) {
        std::rotate(it, it + 1, m_entries.end());
    }
}

const ControlRef* ZOrder::find(const ControlBase* control) const {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), byControl(control));
    return it == m_entries.end() ? nullptr : &*it;
}
