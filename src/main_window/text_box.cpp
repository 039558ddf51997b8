#include <algorithm>
#include <utility>

#include "main_window/form_controls.h"

void TextBox::setText(std::string text) {
    m_text = std::move(text);
    m_edit = {.newText = true};
}

void TextBox::cutFront(std::size_t count) {
    count = std::min(count, m_text.size());
    if (!m_edit.newText) {
        // A cut into text not shown yet leaves nothing of what the window
        // shows; the whole text is new to it then.
        const std::size_t shownLeft = m_text.size() - m_edit.appended;
        if (count <= shownLeft) {
            m_edit.cut += count;
        } else {
            m_edit = {.newText = true};
        }
    }
    m_text.erase(0, count);
}

void TextBox::append(std::string_view text) {
    m_text += text;
    if (!m_edit.newText) {
        m_edit.appended += text.size();
    }
}

void TextBox::textEdited(std::string text) {
    m_text = std::move(text);
    m_edit = {};
}
