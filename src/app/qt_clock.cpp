#include "qt_clock.h"

#include <QTime>

int32_t QtClock::secondsOfDay() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }
