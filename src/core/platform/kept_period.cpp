// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/kept_period.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "core/model/float_chars.h"
#include "core/model/stored_names.h"
#include "core/platform/kept_period_fields.h"
#include "core/platform/transcript_text.h"

namespace vendoria {
namespace {

using namespace kept;

// The first line names the file and its version; a file of another version is not read.
constexpr std::string_view kHeader = "Vendoria Periodo 1";
// The last line of both kinds of file. Nothing may follow it.
constexpr std::string_view kEnd = "End";
// An ended period's lines, after the same header: its score, then the name once confirmed.
constexpr std::string_view kEnded = "Ended";
constexpr std::string_view kName = "Name";

// Indexed by DayWeather's value, both when a day's line is written and when it is read back.
constexpr const char* kWeatherWords[] = {"sunny", "cloudy", "foggy", "rain"};

// Receives visitFields' calls and appends one "key value" line per field to the caller's string.
// The ranges are ignored here and are only checked by Reader.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  template <typename T>
  void whole(const std::string& key, T value, std::int64_t, std::int64_t) {
    line(key, std::to_string(value));
  }
  void money(const std::string& key, Currency value, Currency, Currency) {
    // The amount is written with four decimals, and Reader::money expects that same text.
    line(key, fourDecimals(value));
  }
  void single(const std::string& key, float value) { line(key, shortestText(value)); }
  void text(const std::string& key, const std::string& value, std::size_t) {
    line(key, vendoria::quoted(value));
  }
  void flag(const std::string& key, bool value, const char* yes, const char* no) {
    line(key, value ? yes : no);
  }
  void line(const std::string& key, const std::string& value) {
    out_ += key;
    out_ += ' ';
    out_ += value;
    out_ += '\n';
  }

 private:
  std::string& out_;
};

// Reads the lines in order. Every value must be written exactly as the writer writes it, so
// that one file holds one period only; the first failure stops the reading.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}
  bool ok() const { return ok_; }
  void fail() { ok_ = false; }

  // Each typed value goes through a 64-bit read with the field's range, so a narrower field cannot
  // be overflowed by the file.
  template <typename T>
  void whole(const std::string& key, T& value, std::int64_t least, std::int64_t most) {
    std::int64_t read = 0;
    if (!wholeValue(take(key), read, least, most)) return fail();
    value = static_cast<T>(read);
  }
  void money(const std::string& key, Currency& value, Currency least, Currency most) {
    const auto read = readFourDecimals(take(key));
    if (!read || *read < least || *read > most) return fail();
    value = *read;
  }
  void single(const std::string& key, float& value) {
    const std::string_view word = take(key);
    double read = 0;
    const auto result = readFloating(word.data(), word.data() + word.size(), read);
    const auto narrow = static_cast<float>(read);
    // The text must be the shortest form of the float it parses to. This keeps one spelling per
    // value, and the value must lie between kLeastStock and kMostCount. Example: "2.50" parses but
    // is rejected because its shortest form is "2.5".
    if (result.ec != std::errc() || result.ptr != word.data() + word.size() ||
        !std::isfinite(read) || narrow < kLeastStock || narrow > kMostCount ||
        shortestText(narrow) != word)
      return fail();
    value = narrow;
  }
  void text(const std::string& key, std::string& value, std::size_t most) {
    std::string_view rest = take(key);
    auto read = takeQuoted(rest);
    // The quoted text must fill the rest of the line, and its length may not exceed `most`.
    if (!read || !rest.empty() || read->size() > most) return fail();
    value = std::move(*read);
  }
  void flag(const std::string& key, bool& value, const char* yes, const char* no) {
    const std::string_view word = take(key);
    if (word != yes && word != no) return fail();
    value = word == yes;
  }

  // The next line if it begins with `key` and a space: the rest of it, which is then taken.
  std::optional<std::string_view> peek(std::string_view key) const {
    if (!ok_) return std::nullopt;
    const std::string_view line = rest_.substr(0, rest_.find('\n'));
    // The key must be followed by a space. "Name x" matches key "Name", while "Names x" and a bare
    // "Name" do not. An empty value after the space is allowed.
    if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ' ')
      return std::nullopt;
    return line.substr(key.size() + 1);
  }
  std::string_view take(std::string_view key) {
    const auto value = peek(key);
    if (!value) {
      fail();
      return {};
    }
    // Only a line that matched is consumed. After a failure, peek answers nothing, so every later
    // read fails as well.
    takeLine();
    return *value;
  }
  // The next line whole, which must be `line`.
  void expect(std::string_view line) {
    if (!ok_ || rest_.substr(0, rest_.find('\n')) != line) return fail();
    takeLine();
  }
  bool atEnd() const { return ok_ && rest_.empty(); }

  // Accepts only the number's canonical text: "007" parses to 7 but does not equal to_string(7),
  // so it is rejected, and so is "-0". The value must also lie within [least, most].
  static bool wholeValue(std::string_view word, std::int64_t& value, std::int64_t least,
                         std::int64_t most) {
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() &&
           std::to_string(value) == word && value >= least && value <= most;
  }

 private:
  void takeLine() {
    const auto newline = rest_.find('\n');
    // A last line without its newline fails, so a cut-off file is not read.
    if (newline == std::string_view::npos) return fail();  // every line ends with one
    rest_.remove_prefix(newline + 1);
  }
  std::string_view rest_;
  bool ok_ = true;
};

// One line per played day: number, weather word, temperature, three counts, three amounts with
// four decimals, score and the quoted notice. readDay reads them in this order.
std::string dayLine(const DayRecord& d) {
  return std::to_string(d.Day) + " " + kWeatherWords[static_cast<int>(d.Weather)] + " " +
         std::to_string(d.Temperature) + " " + std::to_string(d.CupsMade) + " " +
         std::to_string(d.CupsSold) + " " + std::to_string(d.SnacksSold) + " " +
         fourDecimals(d.Takings) + " " + fourDecimals(d.Costs) + " " + fourDecimals(d.Cash) + " " +
         std::to_string(d.Score) + " " + vendoria::quoted(d.Notice);
}

// The next space-separated word of `line`, taken off it.
std::string_view word(std::string_view& line) {
  // With no space left, the whole remainder is the word and line becomes empty.
  const auto space = line.find(' ');
  const std::string_view first = line.substr(0, space);
  line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
  return first;
}

std::optional<DayRecord> readDay(std::string_view line) {
  DayRecord d;
  std::int64_t n[6] = {};
  const auto whole = [&](int i, std::int64_t least, std::int64_t most) {
    return Reader::wholeValue(word(line), n[i], least, most);
  };
  const auto money = [&](Currency& value, Currency least) {
    const auto read = readFourDecimals(word(line));
    if (!read || *read < least || *read > kMostAmount) return false;
    value = *read;
    return true;
  };
  // The operands of || run left to right, and each takes the next word off line. Their order must
  // therefore match dayLine's order of words.
  if (!whole(0, 1, 120)) return std::nullopt;
  const std::string_view weather = word(line);
  int kind = 0;
  while (kind < 4 && weather != kWeatherWords[kind]) ++kind;
  if (kind == 4 || !whole(1, kLeastForecast, kMostForecast) || !whole(2, 0, kMostCount) ||
      !whole(3, 0, kMostCount) || !whole(4, 0, kMostCount) || !money(d.Takings, -kMostAmount) ||
      !money(d.Costs, -kMostAmount) || !money(d.Cash, -kMostAmount) ||
      !whole(5, kLeastScore, kMostScore))
    return std::nullopt;
  // The notice must be the last thing on the line.
  auto notice = takeQuoted(line);
  if (!notice || !line.empty() || notice->size() > kMostText) return std::nullopt;
  d.Day = static_cast<int>(n[0]);
  d.Weather = static_cast<DayWeather>(kind);
  d.Temperature = static_cast<int>(n[1]);
  d.CupsMade = static_cast<std::int32_t>(n[2]);
  d.CupsSold = static_cast<std::int32_t>(n[3]);
  d.SnacksSold = static_cast<std::int32_t>(n[4]);
  d.Score = static_cast<std::int32_t>(n[5]);
  d.Notice = std::move(*notice);
  return d;
}

// True when picture names one element of the control array within [first, last]. Example:
// "Image2(3)" matches array "Image2" for 0..MostEmployees when that is at least 3.
bool isPicture(const std::string& picture, const char* array, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (picture == std::string(array) + "(" + std::to_string(i) + ")") return true;
  return false;
}

// What the lines cannot say one by one: the period runs, the values agree with each other.
bool runningAndWhole(const KeptPeriod& p) {
  const auto days = p.Settings.PeriodDays;
  const auto level = p.Settings.Difficulty;
  const StandState& s = p.State;
  // A hold flag is either off or exactly kHeld.
  for (const auto hold : {s.HoldBuySugar, s.HoldBuyLemon, s.HoldBuyWater, s.HoldBuySnacks,
                          std::int16_t{s.HoldProduce}})
    if (hold != 0 && hold != kHeld) return false;
  std::int64_t day = 0;
  // The day counter is the day about to be played. Example: counter "5" needs exactly four
  // records, numbered 1 to 4 in order, which the loop below checks. Only the three known period
  // lengths and difficulty levels pass.
  if ((days != 60 && days != 90 && days != 120) ||
      (level != DifficultyLevel::Easy && level != DifficultyLevel::Hard &&
       level != DifficultyLevel::Sandbox) ||
      !Reader::wholeValue(p.Displays.Day, day, 1, days) ||
      p.Days.size() != static_cast<std::size_t>(day - 1) || !p.Displays.NextDayEnabled ||
      p.Displays.ScoreboardCaption != "Placar" || p.Displays.Report.size() > kMostReportLines ||
      !isPicture(p.Displays.StaffPicture, "Image2", 0, StandFacts::MostEmployees) ||
      !isPicture(p.Displays.WeatherPicture, "Image6", 1, 4))
    return false;
  for (std::size_t i = 0; i < p.Days.size(); ++i)
    if (p.Days[i].Day != static_cast<int>(i + 1)) return false;
  return true;
}

}  // namespace

int KeptPeriod::day() const {
  std::int64_t value = 0;
  // from_chars leaves value untouched when the text holds no number at all, so such a counter
  // gives 0.
  Reader::wholeValue(Displays.Day, value, 0, 1000);
  return static_cast<int>(value);
}

std::string keptPeriodText(const KeptPeriod& period) {
  // visitFields takes a non-const period, so the writer walks a copy.
  KeptPeriod copy = period;
  std::string out;
  Writer writer(out);
  // The order here is the order readKeptPeriodText expects: header, optional NextSeed, the fixed
  // fields, the report lines, the day lines, then End.
  out += std::string(kHeader) + "\n";
  if (period.NextSeed) writer.line("NextSeed", std::to_string(*period.NextSeed));
  visitFields(copy, writer);
  for (const auto& line : period.Displays.Report) writer.line("PicOutPut", vendoria::quoted(line));
  for (const auto& day : period.Days) writer.line("Day", dayLine(day));
  out += std::string(kEnd) + "\n";
  return out;
}

std::optional<KeptPeriod> readKeptPeriodText(std::string_view text) {
  if (text.size() > kMostKeptPeriodBytes) return std::nullopt;
  KeptPeriod period;
  Reader reader(text);
  reader.expect(kHeader);
  if (const auto seed = reader.peek("NextSeed")) {
    std::uint64_t value = 0;
    const auto result = std::from_chars(seed->data(), seed->data() + seed->size(), value);
    // The seed must be the canonical decimal text of an unsigned 64-bit number, as it is written.
    if (result.ec != std::errc() || result.ptr != seed->data() + seed->size() ||
        std::to_string(value) != *seed)
      return std::nullopt;
    period.NextSeed = value;
    reader.take("NextSeed");
  }
  visitFields(period, reader);
  // The loop can read one line past kMostReportLines. runningAndWhole then rejects such a report,
  // and any further report line makes the End check fail.
  while (reader.peek("PicOutPut") && period.Displays.Report.size() <= kMostReportLines) {
    std::string line;
    reader.text("PicOutPut", line, kMostText);
    period.Displays.Report.push_back(std::move(line));
  }
  while (const auto line = reader.peek("Day")) {
    const auto day = readDay(*line);
    // A period has at most 120 days, so a 121st day line rejects the file.
    if (!day || period.Days.size() >= 120) return std::nullopt;
    period.Days.push_back(*day);
    reader.take("Day");
  }
  reader.expect(kEnd);
  // Nothing may follow End, and the fields must also agree with each other as a running period.
  if (!reader.atEnd() || !runningAndWhole(period)) return std::nullopt;
  return period;
}

std::string endedPeriodText(const EndedPeriod& period) {
  std::string out = std::string(kHeader) + "\n";
  Writer writer(out);
  // Its second line is "Ended", unlike a running period's, so a reader of the one kind refuses a
  // file of the other.
  writer.line(std::string(kEnded), std::to_string(period.Score));
  if (period.Name) writer.text(std::string(kName), *period.Name, kMostText);
  return out + std::string(kEnd) + "\n";
}

std::optional<EndedPeriod> readEndedPeriodText(std::string_view text) {
  if (text.size() > kMostKeptPeriodBytes) return std::nullopt;
  EndedPeriod period;
  Reader reader(text);
  reader.expect(kHeader);
  // A running period's file has the same header but a different second line, so it is refused
  // here.
  if (!reader.peek(kEnded)) return std::nullopt;
  reader.whole(std::string(kEnded), period.Score, kLeastScore, kMostScore);
  if (reader.peek(kName)) {
    std::string name;
    reader.text(std::string(kName), name, kMostText);
    period.Name = std::move(name);
  }
  reader.expect(kEnd);
  if (!reader.atEnd()) return std::nullopt;
  return period;
}

std::string keptPeriodPlace(const std::string& tableFile) {
  if (tableFile.empty()) return {};
  // The file sits in the same folder as the table. Example: "/d/Lemons.dat" gives
  // "/d/Periodo.txt", and a bare "Lemons.dat" gives a relative "Periodo.txt".
  return (std::filesystem::path(tableFile).parent_path() / StoredNames::KeptPeriodFile).string();
}

}  // namespace vendoria
