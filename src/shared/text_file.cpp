#include "shared/text_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

std::optional<std::vector<std::string>> readTextLines(const std::string& path, std::size_t maxLineBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }

    std::vector<std::string> lines;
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
                lines.push_back(std::move(line));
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
        return std::nullopt;
    }
    if (open) {
        lines.push_back(std::move(line));
    }
    return lines;
}
