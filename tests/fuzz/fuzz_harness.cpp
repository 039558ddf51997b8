#include "fuzz/fuzz_harness.h"

#include <algorithm>
#include <cstdint>

#include "gps_input/sentence_framing.h"
#include "support/form_fixture.h"
#include "support/started_form.h"
#include "support/temp_folder.h"

namespace FuzzHarness {

namespace {

// One folder per process; every input overwrites its files.
const TempFolder& scratchFolder() {
    static const TempFolder folder;
    return folder;
}

}  // namespace

std::optional<std::string> readFiles(std::string_view bytes) {
    const TempFolder& folder = scratchFolder();
    folder.write("Maps/maps.all", bytes);
    folder.write("Orbalin.cfg", bytes);
    FormFixture fx(folder.path().string());
    fx.form.readMapIndex();
    fx.form.readConfigFile();

    const GlobalVars& vars = fx.form.vars;
    const std::size_t count = static_cast<std::size_t>(vars.mapCount);
    if (vars.mapCount < 0 || vars.mapCount > 4096) {
        return "map count " + std::to_string(vars.mapCount) + " outside 0..4096";
    }
    if (vars.maps.size() != (count == 0 ? 0 : count + 1)) {
        return "map table of " + std::to_string(vars.maps.size()) + " for " + std::to_string(count) + " maps";
    }
    return std::nullopt;
}

std::optional<std::string> receive(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const auto control = static_cast<uint8_t>(bytes.front());
    bytes.remove_prefix(1);

    StartedForm fx;
    if (!fx.form.vars.mapProblem.empty() || !fx.comm.PortOpen()) {
        return "the start-up left no map or no open port: " + fx.form.vars.mapProblem;
    }
    fx.form.vars.showSatProj = true;  // the map discs too

    // Chunk lengths from 1 up to 2^(low four bits), drawn by a small
    // generator the high four bits seed.
    const std::size_t maxChunk = std::size_t{1} << (control & 0x0F);
    uint32_t state = 0x9E3779B9u ^ (control >> 4);
    while (!bytes.empty()) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const std::size_t length = std::min(bytes.size(), 1 + state % maxChunk);
        fx.comm.pending.assign(bytes.substr(0, length));
        bytes.remove_prefix(length);
        fx.form.MSComm1_OnComm();
        const GlobalVars& vars = fx.form.vars;
        if (vars.rxBuffer.text().size() > SentenceFraming::kCapacity) {
            return "receive buffer of " + std::to_string(vars.rxBuffer.text().size());
        }
        if (vars.nmeaSentence.size() > SentenceFraming::kCapacity) {
            return "sentence of " + std::to_string(vars.nmeaSentence.size());
        }
        if (fx.form.tbIncoming.text().size() > 2048 + vars.nmeaSentence.size()) {
            return "echo of " + std::to_string(fx.form.tbIncoming.text().size());
        }
        fx.clock.now = (fx.clock.now + 1) % 86400;
        fx.form.Timer1_Timer();
    }
    return std::nullopt;
}

}  // namespace FuzzHarness
