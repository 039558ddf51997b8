#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/started_form.h"
#include "shared/global_funcs.h"
#include "support/case_name.h"
#include "support/data_files.h"
#include "support/nmea_builder.h"

namespace {

using GlobalFuncs::nmeaToDegrees;
using GlobalFuncs::textToNumber;
using GlobalFuncs::toInt32;

const std::string kGga = nmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
const std::string kGsa = nmea("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
const std::string kGsv = nmea("GPGSV,1,1,02,04,30,090,40,05,45,180,38");

class ReceivePath : public ::testing::Test {
protected:
    StartedForm fx;
    mainForm& form = fx.form;
    const std::string startUp = form.tbIncoming.text();  // the start-up's line, before any echo

    void deliver(const std::string& text) {
        fx.comm.pending = text;
        form.MSComm1_OnComm();
    }
};

TEST_F(ReceivePath, ActsOnCode2Only) {
    for (const int16_t code : {1, 3, 4, 5, 6, 7, 1001, 1002, 1004, 1006, 1008, 1009, 1011, 0, -1, 8}) {
        fx.comm.event = code;
        fx.comm.reads = 0;
        deliver(kGga + kGsa);
        EXPECT_EQ(fx.comm.reads, 0) << code;
        EXPECT_EQ(form.vars.rxBuffer.text(), "") << code;
        EXPECT_EQ(form.tbIncoming.text(), startUp) << code;
        fx.comm.pending.clear();
    }
    fx.comm.event = CommControl::kEvReceive;
    deliver(kGga + kGsa);
    EXPECT_EQ(fx.comm.reads, 1);
    EXPECT_EQ(form.tbIncoming.text(), startUp + kGga);
}

TEST_F(ReceivePath, EverySentenceIsEchoedAndInterpretedInTheSameEvent) {
    // The end of one sentence, three whole ones and the start of a fifth.
    deliver("9,M,,*47\r\n" + kGsv + kGga + kGsa + "$GPRMC,12");
    EXPECT_EQ(form.tbIncoming.text(), startUp + "9,M,,*47\r\n" + kGsv + kGga + kGsa);
    EXPECT_EQ(form.tbIncoming.selStart, form.tbIncoming.text().size());
    EXPECT_EQ(form.vars.nmeaSentence, kGsa);
    EXPECT_EQ(form.vars.rxBuffer.text(), "$GPRMC,12");
    EXPECT_EQ(form.vars.satsInView, 2);
    EXPECT_EQ(form.lblSatNum[1].caption, "5");
    EXPECT_TRUE(form.vars.hasFix);
    EXPECT_NEAR(form.vars.curLat, 48.1173, 5e-7);
    EXPECT_EQ(form.vars.usedSats, "|4||5||9||12||24|");
}

TEST_F(ReceivePath, ASentenceWaitsForTheNextDollar) {
    deliver(kGga);
    EXPECT_EQ(form.tbIncoming.text(), startUp);
    EXPECT_FALSE(form.vars.hasFix);
    EXPECT_EQ(form.vars.nmeaSentence, "");
    deliver("$");
    EXPECT_EQ(form.tbIncoming.text(), startUp + kGga);
    EXPECT_TRUE(form.vars.hasFix);
    deliver("$");  // two in a row: the first is a sentence of its own
    EXPECT_EQ(form.tbIncoming.text(), startUp + kGga + "$");
    EXPECT_EQ(form.vars.nmeaSentence, "$");
    EXPECT_EQ(form.vars.rxBuffer.text(), "$");
}

TEST_F(ReceivePath, TheEchoKeepsTheLast2048CharactersBeforeEachAppend) {
    const std::string kept(2048, 'x');
    const struct {
        const char* legend;
        std::string box;
        std::string expected;
        std::size_t cut;  // as the box tells the window
    } cases[] = {
        {"2048: nothing is cut", kept, kept + kGga, 0},
        {"2049: the first character goes", "y" + kept, kept + kGga, 1},
        {"much more: the newest 2048 stay", std::string(5000, 'y') + kept, kept + kGga, 5000},
        {"empty", "", kGga, 0},
    };
    for (const auto& c : cases) {
        StartedForm f;
        f.form.tbIncoming.setText(c.box);
        f.form.tbIncoming.takeEdit();
        f.comm.pending = kGga + "$";
        f.form.MSComm1_OnComm();
        EXPECT_EQ(f.form.tbIncoming.text(), c.expected) << c.legend;
        EXPECT_EQ(f.form.tbIncoming.selStart, c.expected.size()) << c.legend;
        EXPECT_EQ(f.form.tbIncoming.takeEdit(), (TextEdit{.cut = c.cut, .appended = kGga.size()})) << c.legend;
    }
    // Held at 2048 plus the newest sentence, sentence after sentence.
    for (int i = 0; i < 100; ++i) {
        deliver(kGsa);
        EXPECT_LE(form.tbIncoming.text().size(), 2048 + kGsa.size());
    }
    EXPECT_EQ(form.tbIncoming.text().substr(form.tbIncoming.text().size() - kGsa.size()), kGsa);
}

TEST_F(ReceivePath, TextFromBeforeStopJoinsTextAfterListen) {
    form.bStart_Click();
    deliver(kGsv + "$GPGGA,123519,48");
    form.bStop_Click();
    form.bStart_Click();
    deliver("07.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n$GPGSA");
    EXPECT_EQ(form.vars.nmeaSentence, "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    EXPECT_EQ(form.tbIncoming.text(), startUp + kGsv + form.vars.nmeaSentence);
    EXPECT_TRUE(form.vars.hasFix);
    EXPECT_NEAR(form.vars.curLong, 11.516667, 5e-7);
}

TEST_F(ReceivePath, TextWithoutADollarStaysBounded) {
    for (int i = 0; i < 300; ++i) {
        deliver(std::string(97, static_cast<char>('a' + i % 26)));
        EXPECT_LE(form.vars.rxBuffer.text().size(), SentenceFraming::kCapacity);
    }
    EXPECT_EQ(form.tbIncoming.text(), startUp);
    deliver(kGga + "$");  // the newest part of the noise, then real sentences again
    EXPECT_EQ(form.vars.nmeaSentence, kGga);
    EXPECT_TRUE(form.vars.hasFix);
}

TEST_F(ReceivePath, AnyTextLeavesTheFormSound) {
    // Pieces of the three sentences, numbers of every kind and stray bytes.
    const std::string pieces[] = {"$GPGSV,", "$GPGGA,", "$GPGSA,", "$",    ",",    "*",     "\r\n", "1",
                                  "2",       "3",       "12",      "13",   "-1",   "-2147483649", "99999999999",
                                  "4807.038", "N",      "S",       "W",    "E",    ".",     "A",    "0.5",
                                  "1e300",   "-1e300",  "nan",     "inf",  " ",    "\t",    std::string(1, '\0'),
                                  "\xFF"};
    std::mt19937 random(20270101);
    std::string text;
    for (int i = 0; i < 40000; ++i) {
        text += pieces[random() % std::size(pieces)];
    }
    form.vars.showSatProj = true;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = std::min<std::size_t>(1 + random() % 300, text.size() - at);
        fx.comm.pending = text.substr(at, size);
        at += size;
        ASSERT_NO_THROW(form.MSComm1_OnComm()) << "after " << at;
        ASSERT_LE(form.vars.rxBuffer.text().size(), SentenceFraming::kCapacity);
        ASSERT_LE(form.tbIncoming.text().size(), 2048 + SentenceFraming::kCapacity);
    }
    EXPECT_GT(form.tbIncoming.text().size(), 0u);
}

// --- Real receivers, replayed through the receive path.

std::string readCapture(const std::string& name) { return contentsOf(std::string(ORBALIN_TEST_DATA) + "/nmea/" + name); }

// The receiver's text: the capture without its "#" lines.
std::string receiverText(const std::string& capture) {
    std::string text;
    std::size_t start = 0;
    while (start < capture.size()) {
        std::size_t end = capture.find('\n', start);
        end = end == std::string::npos ? capture.size() : end + 1;
        if (capture[start] != '#') {
            text.append(capture, start, end - start);
        }
        start = end;
    }
    return text;
}

// Fields of a sentence the way a reader of the standard splits them: after
// the id, up to the checksum.
std::vector<std::string> fieldsOf(const std::string& sentence) {
    std::string body = sentence.substr(0, sentence.find('*'));
    std::vector<std::string> fields;
    std::size_t start = body.find(',');
    while (start != std::string::npos) {
        const std::size_t next = body.find(',', start + 1);
        fields.push_back(body.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1));
        start = next;
    }
    return fields;
}

std::string field(const std::vector<std::string>& fields, std::size_t n) {
    return n >= 1 && n <= fields.size() ? fields[n - 1] : std::string();
}

int32_t number(const std::vector<std::string>& fields, std::size_t n) { return toInt32(textToNumber(field(fields, n))); }

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

struct Slot {
    bool touched = false;
    bool shown = false;
    int32_t prn = 0;
    int32_t snr = 0;
};

// What the sentences cut so far say: the last position with a fix, and
// per slot the last $GPGSV that filled or emptied it.
struct Expected {
    std::optional<std::pair<double, double>> position;
    std::optional<int32_t> inView;
    std::array<Slot, 12> slots{};
    int fixes = 0;

    void take(const std::string& sentence) {
        const std::vector<std::string> f = fieldsOf(sentence);
        if (startsWith(sentence, "$GPGGA,") && (field(f, 6) == "1" || field(f, 6) == "2")) {
            position = {nmeaToDegrees(field(f, 3), field(f, 2)), nmeaToDegrees(field(f, 5), field(f, 4))};
            ++fixes;
        } else if (startsWith(sentence, "$GPGSV,")) {
            inView = number(f, 3);
            for (int32_t i = std::max(*inView, 0); i < 12; ++i) {
                slots[static_cast<std::size_t>(i)] = Slot{true};
            }
            for (int32_t j = 1; j <= 4; ++j) {
                const int32_t slot = toInt32((textToNumber(field(f, 2)) - 1) * 4 + j - 1);
                if (slot >= 0 && slot < 12 && slot < *inView) {
                    const auto n = static_cast<std::size_t>(4 * j);
                    slots[static_cast<std::size_t>(slot)] = Slot{true, true, number(f, n), number(f, n + 3)};
                }
            }
        }
    }
};

class Replay : public ::testing::TestWithParam<const char*> {};

TEST_P(Replay, UnevenChunksDriveTheDisplaysAsTheSentencesSay) {
    const std::string text = receiverText(readCapture(GetParam()));
    ASSERT_GT(text.size(), 400u);

    StartedForm fx;
    mainForm& form = fx.form;
    form.vars.showSatProj = true;
    const std::size_t sizes[] = {1, 7, 64, 3, 200, 13, 1, 1, 5, 512, 29, 2};
    Expected expected;
    std::size_t handedOn = 0;  // characters of text cut into sentences so far
    std::size_t delivered = 0;
    std::size_t longest = 0;
    for (std::size_t k = 0; delivered < text.size(); ++k) {
        const std::size_t size = std::min(sizes[k % std::size(sizes)], text.size() - delivered);
        fx.comm.pending = text.substr(delivered, size);
        delivered += size;
        ASSERT_NO_THROW(form.MSComm1_OnComm());

        // Every "$" after the first character of what has come cuts a sentence.
        for (std::size_t cut; (cut = text.find('$', handedOn + 1)) < delivered; handedOn = cut) {
            const std::string sentence = text.substr(handedOn, cut - handedOn);
            expected.take(sentence);
            longest = std::max(longest, sentence.size());
        }
        ASSERT_EQ(form.vars.rxBuffer.text(), text.substr(handedOn, delivered - handedOn)) << "after " << delivered;
        if (expected.position) {
            ASSERT_DOUBLE_EQ(form.vars.curLat, expected.position->first) << "after " << delivered;
            ASSERT_DOUBLE_EQ(form.vars.curLong, expected.position->second) << "after " << delivered;
        }
        ASSERT_LE(form.tbIncoming.text().size(), 2048 + longest);
    }
    EXPECT_EQ(form.tbIncoming.text().substr(form.tbIncoming.text().size() - form.vars.nmeaSentence.size()),
              form.vars.nmeaSentence);

    ASSERT_TRUE(expected.inView);
    EXPECT_EQ(form.vars.satsInView, *expected.inView);
    for (std::size_t i = 0; i < 12; ++i) {
        const Slot& s = expected.slots[i];
        if (!s.touched) {
            continue;
        }
        EXPECT_EQ(form.Satellite[i].visible, s.shown) << "slot " << i;
        EXPECT_EQ(form.lblSatNum[i].caption, s.prn > 0 ? std::to_string(s.prn) : "") << "slot " << i;
        EXPECT_EQ(form.lblSigStrength[i].caption, std::to_string(s.snr)) << "slot " << i;
        if (s.shown) {
            EXPECT_EQ(form.Satellite[i].Caption(), std::to_string(s.prn)) << "slot " << i;
        }
    }
    EXPECT_GT(expected.fixes, 0);  // the position was checked
}

INSTANTIATE_TEST_SUITE_P(Captures, Replay,
                         ::testing::Values("bt-q818.log", "garmin25lp.log", "quectel.log",
                                           "gp-320fw-2019-04-07-coldboot.log", "isync.log", "tcp-test.log"),
                         [](const auto& p) {
                             const std::string_view file = p.param;
                             return caseName(file.substr(0, file.find('.')));
                         });

}  // namespace
