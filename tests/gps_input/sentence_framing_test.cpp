#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gps_input/sentence_framing.h"
#include "support/case_name.h"
#include "support/nmea_builder.h"

namespace {

const std::string kGga = nmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
const std::string kGsa = nmea("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
const std::string kRmc = nmea("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
const std::string kVtg = nmea("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K");  // as long as kGll
const std::string kGll = nmea("GPGLL,4916.4,N,12311.12,W,225444,A,,A");
const std::string kLong = std::string(SentenceFraming::kCapacity + 904, 'x');

struct FramingCase {
    const char* legend;
    std::vector<std::string> deliveries;
    std::vector<std::string> sentences;  // in the order given
    std::string rest;                    // what waits afterwards
};

void PrintTo(const FramingCase& c, std::ostream* os) { *os << c.legend; }

const FramingCase kCases[] = {
    {"one whole sentence waits for the next $", {kGga}, {}, kGga},
    {"end of one, two whole, start of a fourth",
     {kRmc.substr(20), kGga + kGsa.substr(0, 9), kGsa.substr(9) + kRmc.substr(0, 12)},
     {kRmc.substr(20), kGga, kGsa},
     kRmc.substr(0, 12)},
    {"two of the same length are never joined", {kVtg + kGll + kGga + "$GP"}, {kVtg, kGll, kGga}, "$GP"},
    {"two $ in a row", {"$$GPGGA,1"}, {"$"}, "$GPGGA,1"},
    {"a $ only at the first position", {"$GPGSV,3,1,11"}, {}, "$GPGSV,3,1,11"},
    {"text before the first $ is a sentence of its own", {"38.4,M,,*4F\r\n", kGga}, {"38.4,M,,*4F\r\n"}, kGga},
    {"line ends and checksums play no part", {"$A*00\r\n\r\n$B\n$C"}, {"$A*00\r\n\r\n", "$B\n"}, "$C"},
    {"nothing at all", {""}, {}, ""},
    {"at the bound nothing is lost", {std::string(SentenceFraming::kCapacity, 'x')}, {},
     std::string(SentenceFraming::kCapacity, 'x')},
    {"endless text keeps its newest part", {"$" + kLong}, {}, kLong.substr(kLong.size() - SentenceFraming::kCapacity)},
    {"an endless sentence is cut to its newest part",
     {kGga, "$" + kLong, kGsa},
     {kGga, kLong.substr(kLong.size() - SentenceFraming::kCapacity)},
     kGsa},
    {"the sentence after an endless one is whole", {kLong + kGga + kGsa}, {std::string(SentenceFraming::kCapacity, 'x'), kGga}, kGsa},
};

// The deliveries as given, as one, and one character at a time: the cuts
// must not depend on how the text arrived.
enum class Feed { asGiven, whole, byteByByte };

std::vector<std::string> deliveries(const FramingCase& c, Feed feed) {
    std::string all;
    for (const std::string& d : c.deliveries) {
        all += d;
    }
    switch (feed) {
    case Feed::asGiven:
        return c.deliveries;
    case Feed::whole:
        return {all};
    case Feed::byteByByte:
        break;
    }
    std::vector<std::string> bytes;
    for (const char ch : all) {
        bytes.emplace_back(1, ch);
    }
    return bytes;
}

class Framing : public ::testing::TestWithParam<FramingCase> {};

TEST_P(Framing, CutsAtEveryDollarAfterTheFirstCharacter) {
    const FramingCase& c = GetParam();
    for (const Feed feed : {Feed::asGiven, Feed::whole, Feed::byteByByte}) {
        SCOPED_TRACE(feed == Feed::asGiven ? "as given" : feed == Feed::whole ? "whole" : "byte by byte");
        SentenceFraming framing;
        std::vector<std::string> cut;
        for (const std::string& d : deliveries(c, feed)) {
            framing.append(d);
            while (auto sentence = framing.nextSentence()) {
                cut.push_back(*sentence);
                EXPECT_TRUE(framing.text().starts_with('$')) << "what waits begins at the cut";
            }
            EXPECT_LE(framing.text().size(), SentenceFraming::kCapacity);
        }
        EXPECT_EQ(cut, c.sentences);
        EXPECT_EQ(framing.sentencesCut(), c.sentences.size());
        EXPECT_EQ(framing.text(), c.rest);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Framing, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return caseName(p.param.legend); });

}  // namespace
