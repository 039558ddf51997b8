#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Received text not yet cut into sentences. Every "$" after the first
/// character ends a sentence: the text before it, its own "$", checksum and
/// line end included, so a sentence is given only once the next one's "$"
/// has arrived.
class SentenceFraming {
public:
    /// Text without a cut point is held up to this many characters, the
    /// newest kept; real sentences are at most 82.
    static constexpr std::size_t kCapacity = 4096;

    void append(std::string_view arrived);

    /// The oldest whole sentence, cut off the front, or nothing while the
    /// buffer holds no "$" after its first character.
    std::optional<std::string> nextSentence();

    /// What waits for its cut.
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};
