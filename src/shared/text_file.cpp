#include "shared/text_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

TextRead forEachTextLine(const std::string& path, std::size_t maxLineBytes, std::size_t maxFileBytes,
                         const std::function<LineVisit(std::string_view line)>& visit) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return TextRead::failed;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return TextRead::failed;
    }

    std::string line;
    bool open = false;  // a line has begun and not ended yet
    char buffer[8192];
    bool lastWasCR = false;
    std::size_t left = maxFileBytes;
    while (left > 0) {
        in.read(buffer, static_cast<std::streamsize>(std::min(left, sizeof buffer)));
        const std::streamsize n = in.gcount();
        if (n <= 0) {
            break;
        }
        left -= static_cast<std::size_t>(n);
        for (std::streamsize k = 0; k < n; ++k) {
            const char c = buffer[k];
            if (c == '\n' && lastWasCR) {
                lastWasCR = false;  // second half of CR LF
                continue;
            }
            lastWasCR = c == '\r';
            if (c == '\r' || c == '\n') {
                if (visit(line) == LineVisit::stop) {
                    return TextRead::whole;
                }
                line.clear();
                open = false;
                continue;
            }
            open = true;
            if (line.size() < maxLineBytes) {
                line += c;
            }
        }
    }
    if (in.bad()) {
        return TextRead::failed;
    }
    // At the cap, a byte more tells a file of exactly that size from a longer one.
    const bool cut = left == 0 && in.peek() != std::char_traits<char>::eof();
    // A line the cap cuts is not handed over: its head alone could read as a
    // different setting ("COMPORT=12" as "COMPORT=1").
    if (open && !cut) {
        visit(line);
    }
    return cut ? TextRead::part : TextRead::whole;
}
