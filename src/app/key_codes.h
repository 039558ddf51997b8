#pragma once

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <optional>

/// The platform's virtual-key code of a Qt key: the arrows (37 to 40) and
/// the letters (65 to 90, whatever the case or modifiers); nothing for
/// other keys.
std::optional<int16_t> virtualKeyCode(int qtKey);

/// Mouse buttons as the form's handlers take them: left 1, right 2, middle 4.
int16_t buttonCode(Qt::MouseButtons buttons);

/// Modifier keys as the form's handlers take them: Shift 1, Ctrl 2, Alt 4.
int16_t shiftCode(Qt::KeyboardModifiers modifiers);
