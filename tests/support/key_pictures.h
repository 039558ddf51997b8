#pragma once

#include <cstddef>
#include <string>

#include "main_window/main_form.h"

/// The ilButtons key of the picture a key shows; empty for any other picture.
inline std::string pictureKeyOf(const mainForm& form, const PictureControl& key) {
    for (std::size_t i = 1; i <= form.ilButtons.count(); ++i) {
        if (form.ilButtons.image(i).picture == key.picture()) {
            return form.ilButtons.image(i).key;
        }
    }
    return {};
}
