#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The container's store of a control's persisted properties: named 32-bit
/// integers or texts. Names match regardless of letter case, so a value the
/// window description stores as "value" reads back as "Value".
class PropertyBag {
public:
    using Value = std::variant<int32_t, std::string>;

    /// The stored value as a 32-bit integer (text by the text-to-number rule),
    /// or defaultValue when the name is not stored.
    int32_t readInt32(std::string_view name, int32_t defaultValue) const;

    /// The stored value as text (a number in decimal), or defaultValue.
    std::string readText(std::string_view name, std::string_view defaultValue) const;

    /// Stores value under name; a value equal to defaultValue is left out,
    /// and any value stored before under that name is dropped.
    void writeInt32(std::string_view name, int32_t value, int32_t defaultValue);
    void writeText(std::string_view name, std::string_view value, std::string_view defaultValue);

    /// The value as stored, with its type; nothing when the name is not stored.
    std::optional<Value> find(std::string_view name) const;

private:
    void store(std::string_view name, std::optional<Value> value);

    std::vector<std::pair<std::string, Value>> m_values;
};

/// Receives the name of a stored property that no longer matches what the
/// container saved.
using PropertyChangedSink = std::function<void(std::string_view name)>;

/// What a control with persisted properties uses to tell its container of a
/// change; without a sink it tells nobody.
class PropertyNotifier {
public:
    void setPropertyChangedSink(PropertyChangedSink sink) { m_sink = std::move(sink); }

protected:
    void PropertyChanged(std::string_view name) const {
        if (m_sink) {
            m_sink(name);
        }
    }

private:
    PropertyChangedSink m_sink;
};
