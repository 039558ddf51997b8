#include "controls/property_bag.h"

#include <algorithm>

#include "shared/global_funcs.h"

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return GlobalFuncs::toUpperAscii(a) == GlobalFuncs::toUpperAscii(b);
}

}  // namespace

std::optional<PropertyBag::Value> PropertyBag::find(std::string_view name) const {
    for (const auto& [stored, value] : m_values) {
        if (sameName(stored, name)) {
            return value;
        }
    }
    return std::nullopt;
}

int32_t PropertyBag::readInt32(std::string_view name, int32_t defaultValue) const {
    const std::optional<Value> value = find(name);
    if (!value) {
        return defaultValue;
    }
    if (const auto* text = std::get_if<std::string>(&*value)) {
        return GlobalFuncs::toInt32(GlobalFuncs::textToNumber(*text));
    }
    return std::get<int32_t>(*value);
}

std::string PropertyBag::readText(std::string_view name, std::string_view defaultValue) const {
    const std::optional<Value> value = find(name);
    if (!value) {
        return std::string(defaultValue);
    }
    if (const auto* number = std::get_if<int32_t>(&*value)) {
        return std::to_string(*number);
    }
    return std::get<std::string>(*value);
}

void PropertyBag::writeInt32(std::string_view name, int32_t value, int32_t defaultValue) {
    store(name, value == defaultValue ? std::nullopt : std::optional<Value>(value));
}

void PropertyBag::writeText(std::string_view name, std::string_view value, std::string_view defaultValue) {
    store(name, value == defaultValue ? std::nullopt : std::optional<Value>(std::string(value)));
}

void PropertyBag::store(std::string_view name, std::optional<Value> value) {
    std::erase_if(m_values, [name](const auto& entry) { return sameName(entry.first, name); });
    if (value) {
        m_values.emplace_back(std::string(name), std::move(*value));
    }
}
