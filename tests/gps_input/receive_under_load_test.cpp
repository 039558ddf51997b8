#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/started_form.h"
#include "support/data_files.h"

namespace {

constexpr std::size_t kEchoKept = 2048;

std::vector<std::filesystem::path> captures() { return filesIn(ORBALIN_TEST_DATA "/nmea", ".log"); }

// Everything the receive path can change, one item a line.
std::string snapshot(const mainForm& form) {
    std::ostringstream out;
    const GlobalVars& v = form.vars;
    out << "rxBuffer " << v.rxBuffer.text() << "\nsentence " << v.nmeaSentence << "\nGSV time "
        << v.lastGSVTime.value_or(-1) << "\nin view " << v.satsInView << "\nfix " << v.hasFix << "\nused "
        << v.usedSats << "\nposition " << v.curLat << " " << v.curLong << "\necho " << form.tbIncoming.text()
        << "\ncaret " << form.tbIncoming.selStart << "\n";
    for (std::size_t i = 0; i < 12; ++i) {
        const auto& sky = form.Satellite[i];
        const auto& onMap = form.projSatellite[i];
        out << "slot " << i << ": " << form.lblSatNum[i].caption << " " << form.lblSigStrength[i].caption << " "
            << form.barSignalStrength[i].width << " " << form.barSignalStrength[i].fillColor << " | sky "
            << sky.visible << " " << sky.left << " " << sky.top << " " << sky.Caption() << " " << sky.FillColor()
            << " | map " << onMap.visible << " " << onMap.left << " " << onMap.top << " " << onMap.FillColor() << "\n";
    }
    for (std::size_t i = 0; i < form.MDLat.size(); ++i) {
        out << form.MDLat[i].value() << "|";
    }
    for (std::size_t i = 0; i < form.MDLong.size(); ++i) {
        out << form.MDLong[i].value() << "|";
    }
    out << "\ncrosshair " << form.GPSPointer1.visible << " " << form.GPSPointer1.left << " " << form.GPSPointer1.top
        << "\nmap " << form.imgMap.left << " " << form.imgMap.top << "\nicons " << form.imgNOFIX.visible
        << form.img2D.visible << form.img3D.visible << form.imgDGPSFix.visible << form.imgGPSFIX.visible
        << form.imgAUTO.visible << "\n";
    return out.str();
}

// Delivers the text in pieces of the given sizes, in turn, and checks the
// bounds after each event.
std::string replay(const std::string& text, const std::vector<std::size_t>& sizes, const std::string& legend) {
    StartedForm fx;
    mainForm& form = fx.form;
    form.vars.showSatProj = true;
    for (std::size_t at = 0, k = 0; at < text.size(); ++k) {
        const std::size_t size = std::min(sizes[k % sizes.size()], text.size() - at);
        fx.comm.pending = text.substr(at, size);
        at += size;
        form.MSComm1_OnComm();
        EXPECT_LE(form.vars.rxBuffer.text().size(), SentenceFraming::kCapacity) << legend << " after " << at;
        EXPECT_LE(form.tbIncoming.text().size(), kEchoKept + form.vars.nmeaSentence.size()) << legend << " after " << at;
    }
    return snapshot(form);
}

TEST(CaptureReplay, EveryCaptureLeavesTheSameFormHoweverItArrives) {
    const auto files = captures();
    ASSERT_EQ(files.size(), 21u);
    for (const auto& file : files) {
        // The whole file as a receiver would never send it: the "#" lines
        // too, and the stray bytes some captures hold.
        const std::string text = contentsOf(file);
        const std::string name = file.filename().string();
        const std::string whole = replay(text, {text.size()}, name + " whole");
        EXPECT_EQ(replay(text, {1, 7, 64, 3, 200, 13, 1, 1, 5, 512, 29, 2}, name + " uneven"), whole) << name;
        EXPECT_EQ(replay(text, {1}, name + " by the character"), whole) << name;
    }
}

// --- Memory stays flat: 100 MB of hostile input in big deliveries.

constexpr std::size_t kChunk = 1 << 20;
constexpr std::size_t kTotal = 100 * kChunk;

// A megabyte of random bytes; the tests rotate it between deliveries, so
// every delivery differs from the one before.
std::string noise(unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(kChunk, '\0');
    for (std::size_t i = 0; i < kChunk; i += sizeof(uint32_t)) {
        const uint32_t word = random();
        std::memcpy(bytes.data() + i, &word, sizeof word);
    }
    return bytes;
}

// Feeds chunks made by next() until kTotal bytes have gone in, checking the
// bounds after every event; returns the longest sentence cut.
template <class Next>
std::size_t feedBounded(StartedForm& fx, Next next, const char* legend) {
    mainForm& form = fx.form;
    std::size_t longest = 0;
    for (std::size_t fed = 0; fed < kTotal; fed += kChunk) {
        fx.comm.pending = next();
        form.MSComm1_OnComm();
        longest = std::max(longest, form.vars.nmeaSentence.size());
        const std::size_t buffered = form.vars.rxBuffer.text().size();
        const std::size_t echoed = form.tbIncoming.text().size();
        if (buffered > SentenceFraming::kCapacity || echoed > kEchoKept + form.vars.nmeaSentence.size() ||
            form.vars.nmeaSentence.size() > SentenceFraming::kCapacity) {
            ADD_FAILURE() << legend << " after " << fed + kChunk << " bytes: buffer " << buffered << ", echo " << echoed
                          << ", sentence " << form.vars.nmeaSentence.size();
            break;
        }
    }
    return longest;
}

TEST(ReceiveBounds, TextWithoutADollarKeepsOnlyItsNewestPart) {
    StartedForm fx;
    const std::string startUp = fx.form.tbIncoming.text();
    std::string chunk = noise(1);
    std::replace(chunk.begin(), chunk.end(), '$', '#');
    feedBounded(fx, [&] {
        std::rotate(chunk.begin(), chunk.begin() + 4099, chunk.end());
        return chunk;
    }, "no dollar");
    EXPECT_EQ(fx.form.vars.rxBuffer.text().size(), SentenceFraming::kCapacity);
    EXPECT_EQ(fx.form.vars.rxBuffer.text(), chunk.substr(kChunk - SentenceFraming::kCapacity));
    EXPECT_EQ(fx.form.tbIncoming.text(), startUp);
}

TEST(ReceiveBounds, BinaryNoiseKeepsTheBufferAndTheEchoInBounds) {
    StartedForm fx;
    fx.form.vars.showSatProj = true;
    std::string chunk = noise(2);
    const std::size_t longest = feedBounded(fx, [&] {
        std::rotate(chunk.begin(), chunk.begin() + 4099, chunk.end());
        return chunk;
    }, "noise");
    EXPECT_GT(longest, 0u);
    EXPECT_GT(fx.form.tbIncoming.text().size(), kEchoKept);
}

TEST(ReceiveBounds, EndlessSentencesAreCutAtTheBufferSize) {
    StartedForm fx;
    // One sentence that never ends, then sentences each longer than the
    // buffer: every cut keeps the newest characters before its "$".
    const std::string endless = "1," + std::string(kChunk - 2, '7');
    std::size_t k = 0;
    const std::size_t longest = feedBounded(fx, [&] {
        ++k;
        if (k == 1) {
            return "$GPGSV,3,1,12," + endless.substr(14);
        }
        return k < 50 ? endless : "$GPGGA," + endless.substr(7);
    }, "endless");
    EXPECT_EQ(longest, SentenceFraming::kCapacity);
    EXPECT_EQ(fx.form.vars.nmeaSentence, std::string(SentenceFraming::kCapacity, '7'));
}

}  // namespace
