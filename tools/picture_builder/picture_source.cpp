/*
 * Parses the line-based picture source language into a Picture, drawing as it goes. SourceReader
 * splits the text into lines and dispatches each line that is not blank or a comment by its first
 * word. Setup commands set the size, bit depth, palette length and the key-to-index map. Drawing
 * commands resolve a key through that map and call the raster functions on the picture at once. A
 * rows command consumes the lines that follow it by advancing the shared cursor m_at. The first
 * failure records a line and a reason and stops, leaving the picture partly drawn.
 */
#include "tools/picture_builder/picture_source.h"

#include <cctype>
#include <map>
#include <sstream>
#include <vector>

#include "tools/picture_builder/raster.h"

namespace {

constexpr int kMaxSide = 4096;

// A trailing CR is stripped, so CRLF sources parse like LF ones; a last line without a newline is
// still kept, and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A line is a comment when its first non-space character is '#', so "  # note" is skipped but
// "fill a # note" is not.
bool IsBlankOrComment(const std::string& line) {
    for (char c : line) {
        if (c == '#') return true;
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Accepts only a word that stoi consumes completely: "12" gives 12, while "12px" fails because
// used stops at 2; non-numeric or out-of-range words fail through the caught exception.
bool ParseInt(const std::string& word, int& value) {
    if (word.empty()) return false;
    size_t used = 0;
    try {
        value = std::stoi(word, &used);
    } catch (...) {
        return false;
    }
    return used == word.size();
}

// Example: "#FF8000" passes the hex check and gives value 0xFF8000; the uint8_t casts keep the low
// byte of each shift, giving red 255, green 128 and blue 0.
bool ParseColour(const std::string& word, PictureColour& colour) {
    if (word.size() != 7 || word[0] != '#') return false;
    for (size_t i = 1; i < 7; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(word[i]))) return false;
    }
    const unsigned long value = std::stoul(word.substr(1), nullptr, 16);
    colour.red = static_cast<uint8_t>(value >> 16);
    colour.green = static_cast<uint8_t>(value >> 8);
    colour.blue = static_cast<uint8_t>(value);
    return true;
}

class SourceReader {
public:
    SourceReader(Picture& picture, PictureSourceError& error) : m_picture(picture), m_error(error) {}

    // After the last line, size and at least one colour are required. For 8-bit output, a palette
    // length below the colour count, including the default 0, is raised so that every colour gets
    // an entry.
    bool Read(const std::string& text) {
        m_lines = SplitLines(text);
        // m_at is a member so that ReadRows can move it forward; this loop's ++m_at then steps
        // past the block's "end" line.
        for (m_at = 0; m_at < m_lines.size(); ++m_at) {
            const std::string& line = m_lines[m_at];
            if (IsBlankOrComment(line)) continue;
            if (!ReadCommand(line)) return false;
        }
        if (!m_sized) return Fail(LastLine(), "size missing");
        if (m_picture.colours.empty()) return Fail(LastLine(), "no colour lines: the palette is missing");
        if (m_picture.bitsPerPixel == 8 && m_picture.paletteSize < static_cast<int>(m_picture.colours.size()))
            m_picture.paletteSize = static_cast<int>(m_picture.colours.size());
        return true;
    }

private:
    int LineNumber() const { return static_cast<int>(m_at) + 1; }
    int LastLine() const { return m_lines.empty() ? 1 : static_cast<int>(m_lines.size()); }

    bool Fail(int line, const std::string& reason) {
        m_error.line = line;
        m_error.reason = reason;
        return false;
    }
    bool Fail(const std::string& reason) { return Fail(LineNumber(), reason); }

    // Collects every remaining word of the line; a count of 0 accepts any number, and the caller
    // then checks the count itself.
    bool Numbers(std::istringstream& in, std::vector<int>& numbers, size_t count) {
        numbers.clear();
        std::string word;
        while (in >> word) {
            int value = 0;
            if (!ParseInt(word, value)) return Fail("\"" + word + "\" is not a whole number");
            numbers.push_back(value);
        }
        if (count != 0 && numbers.size() != count)
            return Fail("expected " + std::to_string(count) + " numbers, found " + std::to_string(numbers.size()));
        return true;
    }

    // Checking for colours before the key means a drawing command ahead of every colour line
    // reports the missing palette, not an unknown key; a missing key word reads as empty and fails
    // the length check.
    bool Key(std::istringstream& in, uint8_t& index) {
        std::string key;
        in >> key;
        if (m_picture.colours.empty()) return Fail("no colour lines: the palette is missing");
        if (key.size() != 1) return Fail("a colour key is one character, not \"" + key + "\"");
        return Index(key[0], index);
    }

    // The index is the one ReadColourLine assigned to the key, which is the order of the colour
    // lines.
    bool Index(char key, uint8_t& index) {
        auto found = m_keys.find(key);
        if (found == m_keys.end()) return Fail(std::string("unknown colour key '") + key + "'");
        index = found->second;
        return true;
    }

    bool ReadCommand(const std::string& line) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "size") return ReadSize(in);
        // Only size may come first, since it allocates the pixel buffer that drawing writes into;
        // the remaining commands are dispatched with no further ordering check.
        if (!m_sized) return Fail("the first line must be \"size <width> <height>\"");
        if (command == "bits") return ReadBits(in);
        if (command == "palette") return ReadPaletteSize(in);
        if (command == "colour") return ReadColourLine(in);
        if (command == "rows") return ReadRows(in);
        if (command == "text") return ReadText(in);
        uint8_t index = 0;
        std::vector<int> n;
        if (command == "fill") {
            if (!Key(in, index) || !Numbers(in, n, 0)) return false;
            // Numbers with count 0 gathers any extra words, so anything after the key is rejected.
            if (!n.empty()) return Fail("fill takes only a colour key");
            FillRect(m_picture, index, 0, 0, m_picture.width, m_picture.height);
            return true;
        }
        if (command == "rect" || command == "ellipse") {
            if (!Key(in, index) || !Numbers(in, n, 4)) return false;
            if (command == "rect")
                FillRect(m_picture, index, n[0], n[1], n[2], n[3]);
            else
                FillEllipse(m_picture, index, n[0], n[1], n[2], n[3]);
            return true;
        }
        if (command == "polygon") {
            if (!Key(in, index) || !Numbers(in, n, 0)) return false;
            // Six or more numbers in pairs means at least three corners; an odd count such as 7
            // would leave an x without its y.
            if (n.size() < 6 || n.size() % 2 != 0) return Fail("a polygon needs at least three x y pairs");
            std::vector<PicturePoint> points;
            for (size_t i = 0; i < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
            FillPolygon(m_picture, index, points);
            return true;
        }
        if (command == "line") {
            if (!Key(in, index) || !Numbers(in, n, 5)) return false;
            if (n[0] < 1) return Fail("a line is at least 1 pixel wide");
            DrawLine(m_picture, index, n[0], {n[1], n[2]}, {n[3], n[4]});
            return true;
        }
        return Fail("unknown command \"" + command + "\"");
    }

    bool ReadSize(std::istringstream& in) {
        if (m_sized) return Fail("size given twice");
        std::vector<int> n;
        if (!Numbers(in, n, 2)) return false;
        // The side limit keeps the buffer at most 4096 × 4096 = 16,777,216 pixels.
        if (n[0] < 1 || n[1] < 1 || n[0] > kMaxSide || n[1] > kMaxSide)
            return Fail("a side has 1 to " + std::to_string(kMaxSide) + " pixels");
        m_picture.width = n[0];
        m_picture.height = n[1];
        // Every pixel starts at index 0, which is the colour of the first colour line.
        m_picture.pixels.assign(static_cast<size_t>(n[0]) * n[1], 0);
        m_sized = true;
        return true;
    }

    bool ReadBits(std::istringstream& in) {
        std::vector<int> n;
        if (!Numbers(in, n, 1)) return false;
        if (n[0] != 8 && n[0] != 24) return Fail("bits is 8 or 24");
        m_picture.bitsPerPixel = n[0];
        return true;
    }

    bool ReadPaletteSize(std::istringstream& in) {
        std::vector<int> n;
        if (!Numbers(in, n, 1)) return false;
        if (n[0] < 1 || n[0] > 256) return Fail("a palette has 1 to 256 entries");
        m_picture.paletteSize = n[0];
        return true;
    }

    bool ReadColourLine(std::istringstream& in) {
        std::string key, value, rest;
        in >> key >> value;
        if (key.size() != 1 || !std::isgraph(static_cast<unsigned char>(key[0])))
            return Fail("a colour key is one printable character");
        PictureColour colour;
        if (!ParseColour(value, colour)) return Fail("a colour is written #RRGGBB, not \"" + value + "\"");
        // A third word, such as a comment, makes the colour line fail.
        if (in >> rest) return Fail("unexpected \"" + rest + "\" after the colour");
        if (m_keys.count(key[0])) return Fail(std::string("colour key '") + key + "' given twice");
        // An 8-bit index can address 256 colours; a declared palette length is checked only
        // against colour lines that come after it.
        if (m_picture.colours.size() == 256) return Fail("more than 256 colours");
        if (m_picture.paletteSize > 0 && static_cast<int>(m_picture.colours.size()) == m_picture.paletteSize)
            return Fail("more colours than the palette has entries");
        // Indices follow the order of the colour lines, so the first colour gets 0.
        m_keys[key[0]] = static_cast<uint8_t>(m_picture.colours.size());
        m_picture.colours.push_back(colour);
        return true;
    }

    // x, y and scale are read word by word rather than with Numbers, because Numbers would also
    // swallow the text.
    bool ReadText(std::istringstream& in) {
        uint8_t index = 0;
        if (!Key(in, index)) return false;
        int n[3] = {0, 0, 0};
        for (int& value : n) {
            std::string word;
            in >> word;
            if (!ParseInt(word, value)) return Fail("text needs x, y and scale before the text");
        }
        if (n[2] < 1) return Fail("a text scale is at least 1");
        std::string text;
        std::getline(in, text);
        // Only the one separating space is removed, so "text k 2 3 1  Hi" draws " Hi" with its
        // extra space kept.
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        if (text.empty()) return Fail("text without characters");
        char missing = 0;
        // DrawText checks every glyph before drawing, so an unknown character leaves the picture
        // untouched.
        if (!DrawText(m_picture, index, n[0], n[1], n[2], text, missing))
            return Fail(std::string("the built-in font has no character '") + missing + "'");
        return true;
    }

    // Example: "rows 2 5" followed by "ab", "ab" and "end" sets (2,5), (3,5), (2,6) and (3,6).
    // Lines inside the block are taken literally, so comments are not skipped and every character
    // must be a key. The first row fixes the width for the rest.
    bool ReadRows(std::istringstream& in) {
        std::vector<int> n;
        if (!Numbers(in, n, 2)) return false;
        if (m_picture.colours.empty()) return Fail("no colour lines: the palette is missing");
        const int blockLine = LineNumber();
        size_t width = std::string::npos;
        int y = n[1];
        for (++m_at; m_at < m_lines.size(); ++m_at, ++y) {
            const std::string& row = m_lines[m_at];
            if (row == "end") {
                if (width == std::string::npos) return Fail("a pixel block without rows");
                return true;
            }
            if (width == std::string::npos) width = row.size();
            if (row.size() != width)
                return Fail("ragged rows: this row has " + std::to_string(row.size()) + " pixels, the first " +
                            std::to_string(width));
            // Each whole row is bounds-checked before any of its pixels is set.
            if (n[0] < 0 || y < 0 || n[0] + static_cast<int>(width) > m_picture.width || y >= m_picture.height)
                return Fail("the row lies outside the picture");
            for (size_t x = 0; x < width; ++x) {
                uint8_t index = 0;
                if (!Index(row[x], index)) return false;
                m_picture.Set(n[0] + static_cast<int>(x), y, index);
            }
        }
        // Reported at the rows line, since m_at has already run past the last line.
        return Fail(blockLine, "pixel block without \"end\"");
    }

    Picture& m_picture;
    PictureSourceError& m_error;
    std::vector<std::string> m_lines;
    size_t m_at = 0;
    bool m_sized = false;
    std::map<char, uint8_t> m_keys;
};

}  // namespace

// The picture is reset first so that no size, colours or pixels from an earlier parse remain.
bool ParsePictureSource(const std::string& text, Picture& picture, PictureSourceError& error) {
    picture = Picture();
    return SourceReader(picture, error).Read(text);
}
