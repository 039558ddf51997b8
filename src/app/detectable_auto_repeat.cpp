#include "detectable_auto_repeat.h"

#include <QGuiApplication>

#ifdef ORBALIN_HAVE_X11
// After Qt: X11's headers define names such as None and KeyPress as macros.
#include <X11/XKBlib.h>
#endif

bool requestDetectableAutoRepeat() {
#ifdef ORBALIN_HAVE_X11
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return false;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return false;
    }
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(x11->display(), True, &supported) && supported;
#else
    return false;
#endif
}
