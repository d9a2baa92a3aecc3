// Builds the amounts file from its readable source table:
//   qv_amounts_builder --from <table> --output <file> --header <description>
// The description is the file's header line without its end ("Bedragen
// QV2008"). The file is that line with CR, LF and 26, the 1232-byte record
// and its CRC-32. Any mistake in the table stops the build with the line it
// was found on, so a bad table never reaches the program.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/amounts_record.h"

namespace {

// One row of the bracket table: an income limit and two factors, the first for the first child and
// the second for every other child. Limits must rise strictly from row to row, and ParseReal keeps
// each factor within 0 to 1.
struct Bracket {
    int32_t limit = 0;
    double firstChild = 0.0;
    double otherChild = 0.0;
};

// Chooses how a scalar's text is parsed and bounded: Integer as a 32-bit whole number, Amount as a
// decimal above 0, and Factor as a decimal from 0 to 1.
enum class Shape { Integer, Amount, Factor };

struct ScalarSpec {
    const char* name;
    Shape shape;
};

// Every named amount of the table, each given exactly once.
constexpr ScalarSpec kScalars[] = {
    {"min_test_income", Shape::Integer},
    {"max_test_income", Shape::Integer},
    {"threshold_amount", Shape::Integer},
    {"max_hourly_rate_day_care", Shape::Amount},
    {"max_hourly_rate_out_of_school", Shape::Amount},
    {"uncovered_contribution_factor", Shape::Factor},
    {"top_factor_first_child", Shape::Factor},
    {"top_factor_other_child", Shape::Factor},
};

// Integer scalars are stored as double as well. FillRecord casts them back, and the round trip is
// exact because every int32 value fits in a double.
struct Table {
    std::map<std::string, double> scalars;
    std::vector<Bracket> brackets;
};

// Stops at the first fault, whether in a single line or in the finished table, and leaves its
// message in Error.
class TableReader {
public:
    explicit TableReader(std::string path) : m_path(std::move(path)) {}

    bool Read(Table& table);
    const std::string& Error() const { return m_error; }

private:
    // Always returns false, so callers can write "return Fail(...)". The checks in CheckComplete
    // run after the loop, so their messages carry the number of the last line read.
    bool Fail(const std::string& message) {
        m_error = m_path + ":" + std::to_string(m_line) + ": " + message;
        return false;
    }
    bool ParseInteger(const std::string& text, int32_t& out);
    bool ParseReal(const std::string& text, Shape shape, double& out);
    bool ReadLine(const std::vector<std::string>& words, Table& table);
    bool CheckComplete(const Table& table);

    std::string m_path;
    std::string m_error;
    int m_line = 0;
};

// A linear search over kScalars that returns null for a name not in the list, which ReadLine
// reports as unknown.
const ScalarSpec* FindScalar(const std::string& name) {
    for (const ScalarSpec& spec : kScalars) {
        if (name == spec.name) return &spec;
    }
    return nullptr;
}

bool TableReader::ParseInteger(const std::string& text, int32_t& out) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // The value is parsed into int64_t first so that a number just past the 32-bit range, such as
    // "3000000000", gets the 32-bit message below. The ptr check rejects trailing text, so "12a"
    // and "12.5" both fail.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return Fail("'" + text + "' is not a whole number");
    if (value < INT32_MIN || value > INT32_MAX) return Fail("'" + text + "' does not fit in 32 bits");
    out = static_cast<int32_t>(value);
    return true;
}

bool TableReader::ParseReal(const std::string& text, Shape shape, double& out) {
    // from_chars reads the C form whatever the locale says.
    const char* end = text.data() + text.size();
    // chars_format::fixed refuses exponent forms such as "1e3". Text such as "inf" or "nan" can
    // still parse, and isfinite then turns it away.
    const auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(out))
        return Fail("'" + text + "' is not a number with a decimal point");
    // "0.35" passes and "35" fails, which catches a percentage written where a factor belongs.
    if (shape == Shape::Factor && (out < 0.0 || out > 1.0))
        return Fail("'" + text + "' must be a factor from 0 to 1, not a percentage");
    if (shape == Shape::Amount && out <= 0.0) return Fail("'" + text + "' must be above 0");
    return true;
}

// Read calls this only with at least one word, so words[0] exists. Rows that start with "bracket"
// go to brackets, and every other line must be a name followed by one value.
bool TableReader::ReadLine(const std::vector<std::string>& words, Table& table) {
    const std::string& name = words[0];
    if (name == "bracket") {
        // For example, "bracket 20000 0.9 0.95" gives four words.
        if (words.size() != 4) return Fail("a bracket row holds a limit and two factors");
        Bracket row;
        if (!ParseInteger(words[1], row.limit) || !ParseReal(words[2], Shape::Factor, row.firstChild) ||
            !ParseReal(words[3], Shape::Factor, row.otherChild))
            return false;
        // An equal limit is refused as well, so limits rise strictly.
        if (!table.brackets.empty() && row.limit <= table.brackets.back().limit)
            return Fail("bracket limits must rise");
        // This check comes after parsing and ordering and before the push, so the first extra row
        // is reported on its own line.
        if (table.brackets.size() == CAmountsRecord::kBracketCount)
            return Fail("more than " + std::to_string(CAmountsRecord::kBracketCount) + " brackets");
        table.brackets.push_back(row);
        return true;
    }
    const ScalarSpec* spec = FindScalar(name);
    if (spec == nullptr) return Fail("unknown name '" + name + "'");
    if (words.size() != 2) return Fail("'" + name + "' takes one value");
    if (table.scalars.count(name) != 0) return Fail("'" + name + "' is given twice");
    double value = 0.0;
    if (spec->shape == Shape::Integer) {
        int32_t whole = 0;
        if (!ParseInteger(words[1], whole)) return false;
        // The whole number is kept in the double map, and FillRecord casts it back.
        value = whole;
    } else if (!ParseReal(words[1], spec->shape, value)) {
        return false;
    }
    table.scalars[name] = value;
    return true;
}

// The checks run in this order: every named scalar is present, then the bracket count is exact,
// then min and max are compared. Because presence is checked first, the at() calls cannot throw.
bool TableReader::CheckComplete(const Table& table) {
    for (const ScalarSpec& spec : kScalars) {
        if (table.scalars.count(spec.name) == 0) return Fail(std::string("'") + spec.name + "' is missing");
    }
    if (table.brackets.size() != CAmountsRecord::kBracketCount)
        return Fail("the table holds " + std::to_string(table.brackets.size()) + " brackets, not " +
                    std::to_string(CAmountsRecord::kBracketCount));
    if (table.scalars.at("min_test_income") > table.scalars.at("max_test_income"))
        return Fail("min_test_income lies above max_test_income");
    return true;
}

bool TableReader::Read(Table& table) {
    // The file is opened in binary mode, so a CRLF file keeps '\r' at the end of each line. The
    // word split below drops it, because '\r' counts as whitespace.
    std::ifstream in(m_path, std::ios::binary);
    if (!in) {
        m_error = m_path + ": cannot be read";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        ++m_line;
        // A '#' starts a comment anywhere on a line, so no value can contain one.
        const size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        std::istringstream words(line);
        std::vector<std::string> parts;
        // Words are split on runs of whitespace. Blank lines and comment-only lines yield no words
        // and are skipped.
        for (std::string word; words >> word;) parts.push_back(word);
        if (!parts.empty() && !ReadLine(parts, table)) return false;
    }
    // getline sets fail and eof at a normal end of file. Only bad means the read itself failed.
    if (in.bad()) {
        m_error = m_path + ": read error";
        return false;
    }
    return CheckComplete(table);
}

// Requires a table that passed CheckComplete. Without that, at() would throw on a missing name and
// the bracket loop would index past the end of the vector.
void FillRecord(const Table& table, CAmountsRecord& record) {
    const auto& s = table.scalars;
    record.SetMinTestIncome(static_cast<int32_t>(s.at("min_test_income")));
    record.SetMaxTestIncome(static_cast<int32_t>(s.at("max_test_income")));
    record.SetThresholdAmount(static_cast<int32_t>(s.at("threshold_amount")));
    record.SetMaxHourlyRateDayCare(s.at("max_hourly_rate_day_care"));
    record.SetMaxHourlyRateOutOfSchool(s.at("max_hourly_rate_out_of_school"));
    // Brackets go into the record in file order, which is also rising limit order.
    for (int i = 0; i < CAmountsRecord::kBracketCount; ++i) {
        const Bracket& row = table.brackets[static_cast<size_t>(i)];
        record.SetBracket(i, row.limit, row.firstChild, row.otherChild);
    }
    record.SetTopPercentageFirstChild(s.at("top_factor_first_child"));
    record.SetTopPercentageOtherChild(s.at("top_factor_other_child"));
    record.SetUncoveredContributionFactor(s.at("uncovered_contribution_factor"));
}

// Written beside the target and renamed over it, so an interrupted build
// never leaves a half file that looks current.
bool WriteFile(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The stream is closed before its state is checked, so a failure while flushing at close
        // is caught too.
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            error = temp + ": cannot be written";
            return false;
        }
    }
    // If this fails, the temporary file is removed and the target is left as it was.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = path + ": cannot be replaced";
        return false;
    }
    return true;
}

// Exit code 2 marks a wrong command line, and 1 marks a failed build.
int Usage() {
    std::fprintf(stderr, "usage: qv_amounts_builder --from <table> --output <file> --header <description>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, output, description;
    // Options may come in any order, and each one consumes the next argument. A repeated option
    // overwrites the earlier value.
    for (int i = 1; i < argc; ++i) {
        std::string* target = nullptr;
        if (std::strcmp(argv[i], "--from") == 0)
            target = &source;
        else if (std::strcmp(argv[i], "--output") == 0)
            target = &output;
        else if (std::strcmp(argv[i], "--header") == 0)
            target = &description;
        // i + 1 == argc means the option is the last argument and has no value.
        if (target == nullptr || i + 1 == argc) return Usage();
        *target = argv[++i];
    }
    if (source.empty() || output.empty() || description.empty()) return Usage();
    // "Bedragen QV2008" has 15 characters, so CR, LF and 0x1A make a 18-byte header.
    const std::string header = description + "\r\n\x1a";
    // The header is checked before the table is read, so a header that is too long fails early.
    // Nothing is written on any failure before WriteFile.
    if (header.size() > CAmountsRecord::kMaxHeader) {
        std::fprintf(stderr, "qv_amounts_builder: the header line is longer than the reader takes\n");
        return 1;
    }

    Table table;
    TableReader reader(source);
    if (!reader.Read(table)) {
        std::fprintf(stderr, "qv_amounts_builder: %s\n", reader.Error().c_str());
        return 1;
    }
    CAmountsRecord record;
    FillRecord(table, record);
    std::string error;
    if (!WriteFile(output, record.FileBytes(header), error)) {
        std::fprintf(stderr, "qv_amounts_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
