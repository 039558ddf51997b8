#include "shared/text_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

bool forEachTextLine(const std::string& path, std::size_t maxLineBytes,
                     const std::function<LineVisit(std::string_view line)>& visit) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }

    std::string line;
    bool open = false;  // a line has begun and not ended yet
    char buffer[8192];
    bool lastWasCR = false;
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const std::streamsize n = in.gcount();
        for (std::streamsize k = 0; k < n; ++k) {
            const char c = buffer[k];
            if (c == '\n' && lastWasCR) {
                lastWasCR = false;  // second half of CR LF
                continue;
            }
            lastWasCR = c == '\r';
            if (c == '\r' || c == '\n') {
                if (visit(line) == LineVisit::stop) {
                    return true;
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
        return false;
    }
    if (open) {
        visit(line);
    }
    return true;
}
