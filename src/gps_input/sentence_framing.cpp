#include "gps_input/sentence_framing.h"

void SentenceFraming::append(std::string_view arrived) { m_text.append(arrived); }

std::optional<std::string> SentenceFraming::nextSentence() {
    const std::size_t cut = m_text.find('$', 1);
    if (cut == std::string::npos) {
        // Text that never reaches a "$" (a wrong line speed, another
        // protocol) keeps only its newest part, so memory stays flat.
        if (m_text.size() > kCapacity) {
            m_text.erase(0, m_text.size() - kCapacity);
        }
        return std::nullopt;
    }
    // The same bound on a sentence that arrived in one piece, so the cut
    // does not depend on how the text was delivered.
    const std::size_t start = cut > kCapacity ? cut - kCapacity : 0;
    std::string sentence = m_text.substr(start, cut - start);
    m_text.erase(0, cut);
    return sentence;
}
