#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the fuzz targets run on each input and the regression test replays.
// Each returns the bound an input broke, or nothing; a crash, a leak or
// undefined behaviour is for the sanitizers to report.
namespace FuzzHarness {

/// Writes the bytes as both the map index and the configuration file of a
/// program folder and reads them with a fresh form.
std::optional<std::string> readFiles(std::string_view bytes);

/// Hands the bytes to the receive path of a fresh, started form: the first
/// byte picks how the rest is cut into chunks, and each chunk arrives as one
/// serial event followed by a watchdog tick one second later.
std::optional<std::string> receive(std::string_view bytes);

}  // namespace FuzzHarness
