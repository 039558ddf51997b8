#include "gps_input/sentence_framing.h"

void SentenceFraming::append(std::string_view arrived) { m_text.append(arrived); }

std::optional<std::string> SentenceFraming::nextSentence() {
    const std::size_t cut = m_text.find('$', m_start + 1);
    if (cut == std::string::npos) {
        // The cut sentences leave the front once per delivery, not once
        // each: a big delivery costs time in proportion to its size.
        m_text.erase(0, m_start);
        m_start = 0;
        // Text that never reaches a "$" (a wrong line speed, another
        // protocol) keeps only its newest part, so memory stays flat.
        if (m_text.size() > kCapacity) {
            m_text.erase(0, m_text.size() - kCapacity);
        }
        return std::nullopt;
    }
    // The same bound on a sentence that arrived in one piece, so the cut
    // does not depend on how the text was delivered.
    const std::size_t start = cut - m_start > kCapacity ? cut - kCapacity : m_start;
    std::string sentence = m_text.substr(start, cut - start);
    m_start = cut;
    ++m_sentencesCut;
    return sentence;
}
