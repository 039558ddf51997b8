#include "gps_input/nmea_field.h"

std::string getNMEAField(std::string& fieldText, int32_t fieldNum) {
    if (const size_t star = fieldText.find('*'); star != std::string::npos) {
        fieldText.resize(star);
    }
    size_t start = 0;
    for (int32_t commas = 1; commas < fieldNum; ++commas) {
        const size_t comma = fieldText.find(',', start);
        if (comma == std::string::npos) {
            return {};
        }
        start = comma + 1;
    }
    const size_t end = fieldText.find(',', start);
    return fieldText.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
